/*
 * Builds the plot-options dialog in code and moves its state between the widgets, the settings
 * file and the program-wide plot switches. The constructor creates the widgets with their
 * defaults, lets stored values replace them and copies the result to the switches. Ok writes the
 * widgets to the file first and then to the switches. The widgets are Qt children of the dialog
 * and are destroyed with it, so the member pointers do not own them.
 */
#include "charts/grafikeinstellungen_dialog.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "charts/grafikauswahl.hpp"
#include "shell/settings_store_qt.hpp"

namespace {
// Also the section name that GrafikeinstellungenLaden passes as its own literal; changing only one
// of them would make the two use different sections.
const QString kSektion = QStringLiteral("GrafikeinstellungenIonenForm");
}

TGrafikeinstellungenIonenForm::TGrafikeinstellungenIonenForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(kSektion);
    setWindowTitle(QStringLiteral("Grafikeinstellungen"));
    auto* lay = new QVBoxLayout(this);
    auto check = [&](const char* name, const char* text) {
        auto* c = new QCheckBox(QString::fromUtf8(text), this);
        c->setObjectName(QString::fromLatin1(name));
        lay->addWidget(c);
        return c;
    };
    anfangsbahnCheck = check("anfangsbahnCheck", "Zeichne Anfangsbahn");
    EndbahnCheck = check("EndbahnCheck", "Zeichne Endbahn");
    StartkreisCheck = check("StartkreisCheck", "Zeichne Start-Keisbahn");
    Endkreischeck = check("Endkreischeck", "Zeichne Enddist-Kreisbahn");
    FreiflugCheck = check("FreiflugCheck", "Zeichne Freiflugbahn");
    ZeichneZielbahn = check("ZeichneZielbahn", "Zeichne Ziel-Kreisbahn");
    ZwischenbahnCheck = check("ZwischenbahnCheck", "Zeichne Zwischenbahnen");
    ZeichneHimmelskoerper = check("ZeichneHimmelskoerper", "Zeichne Himmelskörper");
    ZeichneWegepunkte = check("ZeichneWegepunkte", "Zeichne Wegepunkte");
    ZeichneEinfangen = check("ZeichneEinfangen", "Zeichne nach Einfangen");

    auto* grid = new QGridLayout;
    int zeile = 0;
    auto zahl = [&](const char* name, const char* vor, const char* nach, int wert) {
        auto* s = new QSpinBox(this);
        s->setObjectName(QString::fromLatin1(name));
        // at least 1: the charts step through time by these intervals
        s->setRange(1, 100000000);
        // Must follow setRange: a new QSpinBox ends at 99, so the default of 1000 would be cut to
        // 99.
        s->setValue(wert);
        grid->addWidget(new QLabel(QString::fromUtf8(vor), this), zeile, 0);
        grid->addWidget(s, zeile, 1);
        if (nach && *nach) grid->addWidget(new QLabel(QString::fromUtf8(nach), this), zeile, 2);
        ++zeile;
        return s;
    };
    AnzahlZwischenbahn = zahl("AnzahlZwischenbahn", "Zwischenbahnen alle", "Tage", 10);
    Wegepunktintervall = zahl("Wegepunktintervall", "Wegepunkte alle", "Stunden", 10);
    Swingbyseconds = zahl("Swingbyseconds", "Swingbypunkte alle ... Sekunden:", "", 1000);
    lay->addLayout(grid);

    OkButton = new QPushButton(QStringLiteral("&Ok"), this);
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &TGrafikeinstellungenIonenForm::OkClick);
    lay->addWidget(OkButton, 0, Qt::AlignRight);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Runs once the widgets exist with their object names and defaults, so that stored values
    // replace the defaults and not the reverse.
    LoadFormValues(this, QString::fromStdString(GrafikeinstellungenPfad()), kSektion);
    SetValues();
}

// The leading :: is required: members such as ZeichneZielbahn and Wegepunktintervall are widget
// pointers that hide the globals of the same name.
void TGrafikeinstellungenIonenForm::SetValues()
{
    ::ZeichneAnfangsbahn = anfangsbahnCheck->isChecked();
    ::ZeichneEndbahn = EndbahnCheck->isChecked();
    ::ZeichneStartkreisbahn = StartkreisCheck->isChecked();
    ::ZeichneEndkreisbahn = Endkreischeck->isChecked();
    ::ZeichneFreiflugbahn = FreiflugCheck->isChecked();
    ::ZeichneZielbahn = ZeichneZielbahn->isChecked();
    ::ZeichneZwischenbahnen = ZwischenbahnCheck->isChecked();
    ::ZeichneHimmelskoerper = ZeichneHimmelskoerper->isChecked();
    ::ZeichneWegepunkte = ZeichneWegepunkte->isChecked();
    ::ZeichneNachEinfangen = ZeichneEinfangen->isChecked();
    ::AnzahlZwischenbahnen = AnzahlZwischenbahn->value();
    ::Wegepunktintervall = Wegepunktintervall->value();
    ::SwingbySekunden = Swingbyseconds->value();
}

void TGrafikeinstellungenIonenForm::OkClick()
{
    // Closing the dialog without Ok skips both steps, so the switches keep what the constructor or
    // the last Ok applied.
    SaveFormValues(this, QString::fromStdString(GrafikeinstellungenPfad()), kSektion);
    SetValues();
    accept();
}
