/*
 * Builds a sweep option dialog in stages that depend on each other. The input list and the range
 * fields are made as children of the dialog first, and BereichsLayout then only arranges them,
 * adding the captions it needs. The TBereichsfelder record carries the field pointers from one
 * step to the next, while Qt's parent tree owns the widgets.
 */
#include "shell/rechner/bereichsoptionen_qt.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/rechner_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

QListWidget* BereichsAuswahlliste(QWidget* d, const std::vector<std::string>& eingaben)
{
    auto* liste = new QListWidget(d);
    liste->setObjectName(QStringLiteral("Selektionsliste"));
    for (const std::string& t : eingaben)
        liste->addItem(QText(t));
    TRechnerDialog::KeineWahl(liste);
    return liste;
}

TBereichsfelder BereichsfelderAnlegen(TRechnerDialog* d)
{
    TBereichsfelder f;
    f.Startwert = d->Zahlfeld("Startwert", 0);
    f.Endwert = d->Zahlfeld("Endwert", 0);
    f.stepwert = d->Zahlfeld("stepwert", 0);
    for (TZahlenEdit* feld : {f.Startwert, f.Endwert, f.stepwert})
        feld->SetNachkommastellen(1);
    f.Steplabel = new QLabel(QStringLiteral("Step ..."), d);
    f.Steplabel->setObjectName(QStringLiteral("Steplabel"));
    // This label travels in the record, whereas the captions of the other two fields are locals of
    // BereichsLayout.
    f.Steplabel->setBuddy(f.stepwert);
    f.Okbut = Knopf(d, "Okbut", QStringLiteral("&Ok"), false);
    f.Okbut->setDefault(true);
    return f;
}

void BereichsLayout(QWidget* d, QListWidget* auswahl, const std::function<QLayout*()>& mitte,
                    const TBereichsfelder& f)
{
    auto* links = new QVBoxLayout;
    auto* was = new QLabel(QStringLiteral("Was verändern?"), d);
    was->setBuddy(auswahl);
    links->addWidget(was);
    links->addWidget(auswahl);
    // The callback must return a layout that has no parent yet, because `haupt` adopts it below.
    QLayout* mittlere = mitte();
    auto* bereich = new QGridLayout;
    auto* von = new QLabel(QStringLiteral("Von ..."), d);
    von->setBuddy(f.Startwert);
    auto* bis = new QLabel(QStringLiteral("Bis ..."), d);
    bis->setBuddy(f.Endwert);
    bereich->addWidget(von, 0, 0);
    bereich->addWidget(f.Startwert, 0, 1);
    bereich->addWidget(bis, 1, 0);
    bereich->addWidget(f.Endwert, 1, 1);
    bereich->addWidget(f.Steplabel, 2, 0);
    bereich->addWidget(f.stepwert, 2, 1);
    auto* rechts = new QVBoxLayout;
    rechts->addLayout(bereich);
    // Takes up the spare height, which pushes the button to the bottom.
    rechts->addStretch();
    rechts->addWidget(f.Okbut, 0, Qt::AlignRight);
    // Installs itself as the layout of `d`, so `d` must not have one already.
    auto* haupt = new QHBoxLayout(d);
    haupt->addLayout(links);
    haupt->addLayout(mittlere);
    haupt->addLayout(rechts);
}
