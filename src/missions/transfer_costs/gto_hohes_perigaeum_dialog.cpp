/*
 * Connects the input fields and four command buttons with the computations of the two-part
 * transfer. Each button ends up in befehl, which reads and checks the fields through lesen, shows
 * the wait cursor and runs the computation handed to it; the results go to the table from
 * erg::ErgTab(). The combined table puts a stricter check in front. OptionClick keeps the budget
 * field in step with the chosen mode.
 */
#include "missions/transfer_costs/gto_hohes_perigaeum_dialog.hpp"

#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TGTOHighPeriForm::TGTOHighPeriForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("GTOHighPeriForm"), QStringLiteral("Bahnänderung mit dV Rest"))
{
    peristart = Zahlfeld("peristart", 200);
    apostart = Zahlfeld("apostart", 35790);
    inklstart = Zahlfeld("inklstart", 51.63);
    inklend = Zahlfeld("inklend", 0);
    // The default 51.63 needs two decimals.
    for (TZahlenEdit* f : {inklstart, inklend})
        f->SetNachkommastellen(2);
    dvAenderung = Zahlfeld("dvAenderung", 1500);
    // The order of the captions is the mode number: lesen turns index 1 into the search for the
    // least sum.
    Option = Radiogruppe(this, "Option", QStringLiteral("Berechnungsmodus:"), {"Apogäum dV", "Gesamt dV"}, 0);
    Optimze = new QCheckBox(QStringLiteral("Zündung immer am Äquator"), this);
    Optimze->setObjectName(QStringLiteral("Optimze"));
    Rechnen = Knopf(this, "Rechnen", QStringLiteral("Rechnen"), false);
    // Enter in the dialog starts the search.
    Rechnen->setDefault(true);
    TabelledV = Knopf(this, "TabelledV", QStringLiteral("Tabelle dV"), false);
    TabelleWinkel = Knopf(this, "TabelleWinkel", QStringLiteral("Tabelle Winkel"), false);
    TabelleKombi = Knopf(this, "TabelleKombi", QStringLiteral("Tabelle Kombi"), false);

    auto* links = new QGridLayout;
    Feldzeile(links, QStringLiteral("Periapsis Start:"), peristart, QStringLiteral("km"));
    Feldzeile(links, QStringLiteral("Apoapsis Start:"), apostart, QStringLiteral("km"));
    Feldzeile(links, QStringLiteral("Inklination Start:"), inklstart, QStringLiteral("Grad"));
    Feldzeile(links, QStringLiteral("Kleine simulierte Inklination"), inklend, QStringLiteral("Grad"));
    Feldzeile(links, QStringLiteral("Ziel dv für GEO"), dvAenderung, QStringLiteral("m/s"));
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(Option);
    rechts->addWidget(Optimze);
    rechts->addStretch();
    auto* oben = new QHBoxLayout;
    oben->addLayout(links);
    oben->addLayout(rechts);
    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* k : {Rechnen, TabelledV, TabelleWinkel, TabelleKombi})
        knoepfe->addWidget(k);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addLayout(knoepfe);
    // Ties the window to the size its contents ask for, so it cannot be resized by hand.
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    connect(Rechnen, &QPushButton::clicked, this, [this] { RechnenClick(); });
    connect(TabelledV, &QPushButton::clicked, this, [this] { TabelledVClick(); });
    connect(TabelleWinkel, &QPushButton::clicked, this, [this] { TabelleWinkelClick(); });
    connect(TabelleKombi, &QPushButton::clicked, this, [this] { TabelleKombiClick(); });
    BeiRadioWahl(Option, [this](int) { OptionClick(); });
    // Called once by hand so that the budget field matches the preselected mode before the first
    // click.
    OptionClick();
}

void TGTOHighPeriForm::OptionClick()
{
    dvAenderung->setEnabled(RadioIndex(Option) == 0);
}

// Returns true only when the fields hold numbers and GtoHochPruefen accepts them. Meldung answers
// true when there was an error to show, hence the negation.
bool TGTOHighPeriForm::lesen(GtoHochEingabe& e)
{
    if (!FelderLesen({{peristart, &e.peristart},
                      {apostart, &e.apostart},
                      {inklstart, &e.inklstart},
                      {inklend, &e.inklend},
                      {dvAenderung, &e.dvAenderung}}))
        return false;
    // Any index other than 1 counts as mode 0.
    e.Option = RadioIndex(Option) == 1 ? 1 : 0;
    e.Optimze = Optimze->isChecked();
    return !Meldung(GtoHochPruefen(e));
}

bool TGTOHighPeriForm::befehl(QPushButton* knopf, const std::function<void(const GtoHochEingabe&)>& rechnung)
{
    GtoHochEingabe e;
    if (!lesen(e))
        return false;
    // Set only after the input was accepted, so a message about a field does not appear under the
    // wait cursor.
    setCursor(Qt::WaitCursor);
    // The base class method has to be qualified, because the button member Rechnen hides its name
    // in this class. The button passed in decides the path, so RechnenClick must hand over Rechnen
    // itself.
    const bool ok = knopf == Rechnen ? Lauf(knopf, [&] { rechnung(e); }) : TRechnerDialog::Rechnen([&] { rechnung(e); });
    unsetCursor();
    return ok;
}

bool TGTOHighPeriForm::RechnenClick()
{
    // The result table is fetched inside the function, thus only once the input has passed.
    return befehl(Rechnen, [](const GtoHochEingabe& e) { GtoRechnen(e, erg::ErgTab()); });
}

bool TGTOHighPeriForm::TabelledVClick()
{
    return befehl(TabelledV, [](const GtoHochEingabe& e) { GtoTabelleDV(e, erg::ErgTab()); });
}

bool TGTOHighPeriForm::TabelleWinkelClick()
{
    return befehl(TabelleWinkel, [](const GtoHochEingabe& e) { GtoTabelleWinkel(e, erg::ErgTab()); });
}

// Reads the fields twice: here for the column step rules of GtoKombiPruefen, which lesen does not
// cover, and again in befehl for the run. Refused input is reported on its field before any
// computation starts.
bool TGTOHighPeriForm::TabelleKombiClick()
{
    GtoHochEingabe e;
    if (!lesen(e) || Meldung(GtoKombiPruefen(e)))
        return false;
    return befehl(TabelleKombi, [](const GtoHochEingabe& e) { GtoTabelleKombi(e, erg::ErgTab()); });
}
