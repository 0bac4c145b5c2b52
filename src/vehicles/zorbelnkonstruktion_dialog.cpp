/*
 * Lays out the form of the split optimiser that works with given full/empty ratios, and runs the
 * calculation. Stage and divider fields carry tags, which the radio group of the base class uses
 * to enable those in use. A press of the button collects the fields into one input record, checks
 * it as a whole, calculates, and closes the dialog only after the result has been output.
 */
#include "vehicles/zorbelnkonstruktion_dialog.hpp"

#include "shell/zahlen_edit_widget.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TZorbelnberechnung::TZorbelnberechnung(QWidget* parent)
    : TStufungDialog(parent, QStringLiteral("Zorbelnberechnung"), QStringLiteral("Zorbelnberechnung"))
{
    const ZorbelnkonstruktionEingabe vorgabe;
    // -1 leaves the stage count unchosen, so StufenzahlIndex() gives -1 until the user picks one.
    auto* gruppe = StufenzahlGruppe(-1);
    Startmasse = Zahlfeld("Startmasse", vorgabe.Startmasse);
    geschwindigkeit = Zahlfeld("geschwindigkeit", vorgabe.geschwindigkeit);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Startgewicht Stufe 1"), this), 0, 0);
    g->addWidget(Startmasse, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Zielgeschwindigkeit:"), this), 0, 2);
    g->addWidget(geschwindigkeit, 0, 3);
    // Row 0 holds start mass and target velocity; the stages take rows 1 to 5.
    const int erste = 1;
    for (int i = 1; i <= 5; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        // Two stages are the minimum, so stages 1 and 2 share tag 0. Stage 3 gets tag 1 and stage
        // 5 tag 3, matching the items 0 (two stages) to 3 (five stages).
        const int tag = i <= 2 ? 0 : i - 2;
        // The name is a temporary string, so its pointer is valid only during this call.
        verhaeltnis[k] = Zahlfeld(("verhaeltnis" + std::to_string(i)).c_str(), vorgabe.verhaeltnis[k]);
        ZweiNachkommastellen(verhaeltnis[k]);
        impuls[k] = Zahlfeld(("impuls" + std::to_string(i)).c_str(), vorgabe.impuls[k]);
        MitTag(verhaeltnis[k], tag);
        MitTag(impuls[k], tag);
        const int zeile = erste + i - 1;
        g->addWidget(new QLabel(QStringLiteral("Voll/Leerverhältnis Stufe %1").arg(i), this), zeile, 0);
        g->addWidget(verhaeltnis[k], zeile, 1);
        g->addWidget(new QLabel(i < 5 ? QStringLiteral("Spez Impuls Stufe %1:").arg(i)
                                      : QStringLiteral("Spez Impuls Stufe 5\n:"),
                                this),
                     zeile, 2);
        g->addWidget(impuls[k], zeile, 3);
    }
    for (int j = 1; j <= 4; ++j) {
        const auto k = static_cast<std::size_t>(j - 1);
        kteiler[k] = Zahlfeld(("kteiler" + std::to_string(j)).c_str(), vorgabe.kteiler[k]);
        gteiler[k] = Zahlfeld(("gteiler" + std::to_string(j)).c_str(), vorgabe.gteiler[k]);
        ZweiNachkommastellen(kteiler[k]);
        ZweiNachkommastellen(gteiler[k]);
        // Divider j lies between stages j and j + 1. With three stages (item 1) the tags 0 and 1
        // are enabled, which are the dividers 1/2 and 2/3.
        MitTag(kteiler[k], j - 1);
        MitTag(gteiler[k], j - 1);
        // Continues below the stages: divider 1 is in row 6, divider 4 in row 9.
        const int zeile = erste + 5 + j - 1;
        g->addWidget(new QLabel(QStringLiteral("Kleinster Teiler Stufe %1/%2").arg(j).arg(j + 1), this), zeile, 0);
        g->addWidget(kteiler[k], zeile, 1);
        g->addWidget(new QLabel(QStringLiteral("Größter Teiler Stufe %1/%2").arg(j).arg(j + 1), this), zeile, 2);
        g->addWidget(gteiler[k], zeile, 3);
    }

    BitBtn1 = new QPushButton(QStringLiteral("Berechnen"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(gruppe);
    haupt->addLayout(g);
    haupt->addWidget(BitBtn1);
    // The returned bool is dropped here; it serves callers that invoke the method directly.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

bool TZorbelnberechnung::BitBtn1Click()
{
    ZorbelnkonstruktionEingabe e;
    e.Stufenzahl = StufenzahlIndex();
    // Every field is read, also those of unused stages.
    if (!FelderLesen({{Startmasse, &e.Startmasse}, {geschwindigkeit, &e.geschwindigkeit}}))
        return false;
    for (std::size_t k = 0; k < 5; ++k)
        if (!FelderLesen({{verhaeltnis[k], &e.verhaeltnis[k]}, {impuls[k], &e.impuls[k]}}))
            return false;
    for (std::size_t k = 0; k < 4; ++k)
        if (!FelderLesen({{kteiler[k], &e.kteiler[k]}, {gteiler[k], &e.gteiler[k]}}))
            return false;
    // Runs after all fields are read, because the check takes the complete record.
    if (Meldung(ZorbelnkonstruktionPruefen(e)))
        return false;
    // Declared outside the lambda, which fills it by reference; when Lauf returns false it is not
    // used.
    StufungErgebnis r;
    if (!Lauf(BitBtn1, [&] { r = ZorbelnkonstruktionBerechnen(e); }))
        return false;
    ErgebnisAusgeben(r);
    accept();
    return true;
}
