/*
 * Builds the input form of the split optimiser from a default-constructed input record and turns a
 * press of the button into one calculation. The data passes three gates in a fixed order: reading
 * the fields, checking the values and the run itself. A failure at one of them returns false
 * before any output, so the dialog stays open for a correction.
 */
#include "vehicles/staging/zorbelnkonstruktion_genau_dialog.hpp"

#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/staging/zorbelnkonstruktion_genau.hpp"
#include "shell/rechner/formular_qt.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TZorbelnberechnungModern::TZorbelnberechnungModern(QWidget* parent)
    : TStufungDialog(parent, QStringLiteral("ZorbelnberechnungModern"), QStringLiteral("Zorbelnberechnung"))
{
    const ZorbelnkonstruktionGenauEingabe vorgabe;
    auto* gruppe = StufenzahlGruppe(vorgabe.Stufenzahl);
    auto* g = new QGridLayout;
    StartZeile(g, QStringLiteral("Treibstofff Stufe 1"), vorgabe.Startmasse, vorgabe.geschwindigkeit);
    for (int i = 1; i <= 5; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        ImpulsZeile(g, i, vorgabe.impuls[k], 0);
        druck[k] = new QCheckBox(QStringLiteral("Druckförderung"), this);
        druck[k]->setObjectName(QStringLiteral("druck%1").arg(i));
        // A check box is enabled while its tag is at most the chosen item + 1. Stage 3 has tag 2,
        // so it needs item 1, which is three stages.
        MitTag(druck[k], i - 1, true);
        g->addWidget(druck[k], i, 2);
    }
    TeilerZeilen(g, vorgabe.kteiler, vorgabe.gteiler);

    Berechnungsbutton = Knopf(this, "Berechnungsbutton", QStringLiteral("Berechnen"));
    Berechnungsbutton->setDefault(true);

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(gruppe);
    haupt->addLayout(g);
    haupt->addWidget(Berechnungsbutton);
    connect(Berechnungsbutton, &QPushButton::clicked, this, [this] { BerechnungsbuttonClick(); });
}

bool TZorbelnberechnungModern::BerechnungsbuttonClick()
{
    ZorbelnkonstruktionGenauEingabe e;
    e.Stufenzahl = StufenzahlIndex();
    if (!GemeinsameFelderLesen(e.Startmasse, e.geschwindigkeit, e.impuls, e.kteiler, e.gteiler))
        return false;
    for (std::size_t k = 0; k < 5; ++k)
        e.druck[k] = druck[k]->isChecked();
    const Eingabefehler fehler = ZorbelnkonstruktionGenauPruefen(e);
    // This case must come before the general Meldung(fehler) below, which would otherwise report
    // it first: it is shown as information and puts the focus on the field to correct.
    if (fehler.Meldung == kMindestensTreibstoff) {
        Meldung(kMindestensTreibstoff, {}, Meldungsart::Information);
        Startmasse->setFocus();
        return false;
    }
    if (Meldung(fehler))
        return false;
    // Filled by reference inside the run, so it is used only after Lauf has returned true.
    StufungErgebnis r;
    // The hourglass over the program while it computes; it is back to the
    // arrow before any message or the save dialog shows.
    if (!Lauf({.sperren = {Berechnungsbutton}, .zeiger = Qt::WaitCursor, .zeiger_programmweit = true},
              [&] { r = ZorbelnkonstruktionGenauBerechnen(e); }))
        return false;
    ErgebnisAusgeben(r);
    accept();
    return true;
}
