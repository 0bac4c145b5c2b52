/*
 * Builds the form of the simple split optimiser and runs the search from it. The constructor fills
 * the fields from the defaults of ZorbelnkonstruktionEingabe, while BitBtn1Click goes the other
 * way: read, check, calculate, output, close. Each step that fails returns early, so the dialog is
 * accepted only after the result has been handed on.
 */
#include "vehicles/staging/zorbelnkonstruktion_dialog.hpp"

#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner/formular_qt.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TZorbelnberechnung::TZorbelnberechnung(QWidget* parent)
    : TStufungDialog(parent, QStringLiteral("Zorbelnberechnung"), QStringLiteral("Zorbelnberechnung"))
{
    const ZorbelnkonstruktionEingabe vorgabe;
    // -1 is the input struct's value for no choice; ZorbelnkonstruktionPruefen refuses it until a
    // stage count is picked.
    auto* gruppe = StufenzahlGruppe(-1);
    auto* g = new QGridLayout;
    StartZeile(g, QStringLiteral("Startgewicht Stufe 1"), vorgabe.Startmasse, vorgabe.geschwindigkeit);
    for (int i = 1; i <= 5; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        verhaeltnis[k] = Zahlfeld(("verhaeltnis" + std::to_string(i)).c_str(), vorgabe.verhaeltnis[k]);
        verhaeltnis[k]->SetNachkommastellen(2);
        // The tag is the lowest Stufenzahl index that uses the stage: 0 for stages 1 and 2, which
        // every vehicle has, then 1, 2 and 3 for stages 3, 4 and 5.
        MitTag(verhaeltnis[k], i <= 2 ? 0 : i - 2);
        g->addWidget(new QLabel(QStringLiteral("Voll/Leerverhältnis Stufe %1").arg(i), this), i, 0);
        g->addWidget(verhaeltnis[k], i, 1);
        ImpulsZeile(g, i, vorgabe.impuls[k], 2);
    }
    TeilerZeilen(g, vorgabe.kteiler, vorgabe.gteiler);

    BitBtn1 = Knopf(this, "BitBtn1", QStringLiteral("Berechnen"));
    BitBtn1->setDefault(true);

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(gruppe);
    haupt->addLayout(g);
    haupt->addWidget(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

bool TZorbelnberechnung::BitBtn1Click()
{
    ZorbelnkonstruktionEingabe e;
    e.Stufenzahl = StufenzahlIndex();
    // Every field is read, also those of unused stages.
    if (!GemeinsameFelderLesen(e.Startmasse, e.geschwindigkeit, e.impuls, e.kteiler, e.gteiler))
        return false;
    for (std::size_t k = 0; k < 5; ++k)
        if (!FelderLesen({{verhaeltnis[k], &e.verhaeltnis[k]}}))
            return false;
    if (Meldung(ZorbelnkonstruktionPruefen(e)))
        return false;
    // Declared outside the lambda so that the result outlives the run; it is used only if Lauf
    // reports success.
    StufungErgebnis r;
    if (!Lauf(BitBtn1, [&] { r = ZorbelnkonstruktionBerechnen(e); }))
        return false;
    ErgebnisAusgeben(r);
    accept();
    return true;
}
