/*
 * Builds the input form of the swing-by optimisation and turns its fields into a
 * SwingbyOptVorgabe. The constructor creates the fields, wires the buttons and loads the stored
 * values at the end; the destructor stores them again. "&Ok" reads the fields through Werte,
 * passes them to SwingbyOptPruefen and closes the dialog only when neither objects. The radio
 * groups drive freigeben, which opens or locks the two target fields, while SetMode decides which
 * rows are visible.
 */
#include "missions/swingby/swingby_optimierung_dialog.hpp"

#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/settings_store_qt.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kOptimierungSektion = QStringLiteral("SwingByOptEingabeForm");
}

TSwingByOptEingabeForm::TSwingByOptEingabeForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("SwingByOptEingabeForm"), QStringLiteral("Optimiern des Vorbeiflugs"),
                     Einstellungen::Position)
{
    XAchse = Radiogruppe(this, "XAchse", QStringLiteral("Verändern:"),
                         {"Offset-Distanz", "Startgeschwindigkeit", "ΔV- Änderungswinkel", "ΔV- Änderung-V",
                          "ΔV- Änderungsdistanz"},
                         -1);
    Art = Radiogruppe(this, "Art", QStringLiteral("Optimierung auf"), {"Minimum", "Maximum", "Nahe bei ..."}, -1);
    Auswahl = Radiogruppe(this, "Auswahl", QStringLiteral("Auswahl"),
                          {"Planetennächster Punkt", "Perihel", "Aphel", "Halbachse", "Aphel-Perihel",
                           "Zielentfernung (Reisedauer konstant)", "Reisedauer (Zielentfernung konstant)",
                           "Endgeschwindigkeit (Zielentfernung konstant)", "Maximalgeschwindigkeit bei Annäherung",
                           "Differenz zur Fluchtgeschwindigkeit", "Geschwindigkeitsdifferenz am Zielpunkt",
                           "Geschwindigkeit Zielpunkt", "Eintrittswinkel", "Austrittswinkel",
                           "Differenz solare Kreisbahn", "Geschwindigkeitsdifferenz Vorgabebahn"},
                          -1, 2);
    start = Zahlfeld("start", 0);
    ende = Zahlfeld("ende", 1);
    intervall = Zahlfeld("intervall", 1);
    Zielwert = Zahlfeld("Zielwert", 0);
    Zielwert->SetNachkommastellen(2);
    Zielwert2 = Zahlfeld("Zielwert2", 0);
    Zielwert2->SetNachkommastellen(2);
    auto* felder = new QGridLayout;
    Feldzeile(felder, QStringLiteral("Startdistanz:"), start);
    Feldzeile(felder, QStringLiteral("Enddistanz:"), ende);
    Feldzeile(felder, QStringLiteral("Schrittweite:"), intervall);
    Feldzeile(felder, QStringLiteral("Zielwert:"), Zielwert);
    Feldzeile(felder, QStringLiteral("Aphel-Zielwert:"), Zielwert2);
    // Row 3 is the "Zielwert:" line, the fourth Feldzeile call on this grid, so a row inserted
    // above it has to move this index. SetMode uses the pointer without a null check.
    Zielwertlabel = qobject_cast<QLabel*>(felder->itemAtPosition(3, 0)->widget());

    // The speed rows sit in a widget of their own, so that SetMode hides the fields and their
    // labels with one call.
    speedzeilen_ = new QWidget(this);
    startv = Zahlfeld("startv", 0, speedzeilen_);
    Endv = Zahlfeld("Endv", 1, speedzeilen_);
    intervall2 = Zahlfeld("intervall2", 1, speedzeilen_);
    auto* speed = new QGridLayout(speedzeilen_);
    Feldzeile(speed, QStringLiteral("Start-V:"), startv);
    Feldzeile(speed, QStringLiteral("End-V"), Endv);
    Feldzeile(speed, QStringLiteral("Schrittweite:"), intervall2);

    auto* links = new QVBoxLayout;
    links->addWidget(XAchse);
    links->addWidget(Art);
    links->addLayout(felder);
    links->addWidget(speedzeilen_);
    links->addStretch();
    auto* oben = new QHBoxLayout;
    oben->addLayout(links);
    oben->addWidget(Auswahl);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    Button1 = Knopf(this, "Button1", QStringLiteral("&Ok"));
    Button2 = Knopf(this, "Button2", QStringLiteral("&Abbrechen"));
    Knopfzeile(haupt, {Button1, Button2});
    connect(Button1, &QPushButton::clicked, this, [this] {
        SwingbyOptVorgabe o;
        if (Werte(o) && !Meldung(SwingbyOptPruefen(o)))
            accept();
    });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    BeiRadioWahl(Art, [this](int) { freigeben(); });
    BeiRadioWahl(Auswahl, [this](int) { freigeben(); });
    // Choosing "Aphel-Perihel" or the given orbit aims at targets.
    BeiRadioKlick(Auswahl, [this](int i) {
        if (i == 4 || i == 15)
            RadioSetzen(Art, 2);
    });
    // With no choice made yet this locks both target fields.
    freigeben();
    // Loading comes last because the stored values need the finished fields to go into.
    LoadFormValues(this, IniDateiPfadQt(), kOptimierungSektion);
}

TSwingByOptEingabeForm::~TSwingByOptEingabeForm()
{
    // The fields still exist here: Qt deletes child widgets in the base class destructor, which
    // runs after this body.
    SaveFormValues(this, IniDateiPfadQt(), kOptimierungSektion);
}

void TSwingByOptEingabeForm::freigeben()
{
    // The first target depends on the kind of optimum, the second on the result: with Art 0 and
    // result 4 only Zielwert2 is open.
    Zielwert->setEnabled(RadioIndex(Art) == 2);
    const int a = RadioIndex(Auswahl);
    Zielwert2->setEnabled(a == 4 || a == 15);
}

void TSwingByOptEingabeForm::SetMode(bool Modus)
{
    speedzeilen_->setVisible(!Modus);
    for (QWidget* w : std::initializer_list<QWidget*>{XAchse, Art, Zielwertlabel, Zielwert})
        w->setVisible(Modus);
}

bool TSwingByOptEingabeForm::Werte(SwingbyOptVorgabe& o)
{
    // Only the varied input gets a default. Art and Auswahl keep the -1 of an empty group, so the
    // check sees that a choice is missing.
    o.XAchse = std::max(0, RadioIndex(XAchse));
    o.Art = RadioIndex(Art);
    o.Auswahl = RadioIndex(Auswahl);
    // The step field is not read, since the scan derives its step from the range.
    return FelderLesen({{start, &o.start}, {ende, &o.ende}, {Zielwert, &o.Zielwert}, {Zielwert2, &o.Zielwert2}});
}
