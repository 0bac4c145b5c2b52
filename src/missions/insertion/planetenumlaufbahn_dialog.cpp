/*
 * Turns the input fields of a planet-orbit window into calls of the computations and sends their
 * results to the shared result table and chart windows. The report buttons follow one path: lesen
 * fills and checks an input record, anfangsbahn orders it and computes, and the final-orbit button
 * runs that whole path first because it builds on its result. Werte holds the orbit computed last
 * and mitradius_letzte_ the way its distances were counted, so both are replaced together. The
 * planet list drives the moon lists through Listechange, and a choice there fills a distance
 * field. Two other windows are opened through menu commands and exchange values with this one as
 * properties set on it.
 */
#include "missions/insertion/planetenumlaufbahn_dialog.hpp"

#include "charts/bildfenster_window.hpp"
#include "core/planetentabelle.hpp"
#include "core/transferuebergabe.hpp"
#include "missions/insertion/einschwenken.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/menu_registry.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVariant>
#include <QVBoxLayout>

namespace {

// The names stand in table order, so an index in the planet list is also the row in
// Planetentabelle; the rest of the class uses currentIndex() as that row without converting it.
std::vector<QString> planetennamen()
{
    std::vector<QString> namen;
    for (int i = 0; i < kPlanetenumlaufPlaneten; ++i)
        namen.push_back(QText(std::string(Planetentabelle[i].Name)));
    return namen;
}

}  // namespace

TPlanetenUmlaufbahnForm::TPlanetenUmlaufbahnForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("Planetenumlaufbahnform"), QStringLiteral("Umlaufbahn um einen Planet"))
{
    MittigUeberDemBesitzer();
    liste = Auswahl(this, "liste", planetennamen(), 4);
    annaeherung = Zahlfeld("annaeherung", 2500);
    annaeherung->SetNachkommastellen(1);
    nah = Zahlfeld("nah", 1000);
    fern = Zahlfeld("fern", 20000000);
    EnddistPeri = Zahlfeld("EnddistPeri", 10000);
    EnddistApo = Zahlfeld("EnddistApo", 10000);
    for (TZahlenEdit* f : {nah, fern, EnddistPeri, EnddistApo})
        f->SetNachkommastellen(4);
    MitRadius = new QCheckBox(QStringLiteral("Entfernung von der Oberfläche aus"), this);
    MitRadius->setObjectName(QStringLiteral("MitRadius"));
    Grafikanzeigen = new QCheckBox(QStringLiteral("Grafik anzeigen"), this);
    Grafikanzeigen->setObjectName(QStringLiteral("Grafikanzeigen"));
    // The captions must keep the order of Annaeherungsart, because lesen casts the index of the
    // chosen button straight to that enum: the third caption has index 2 and becomes V200km.
    AnnaeherungGroup = Radiogruppe(this, "AnnaeherungGroup", QStringLiteral("Annäherung"),
                                   {"Geschwindigkeit (m/s)", "c3 (km²/s²)", "v in 200 km Distanz", "v in Minimaldistanz",
                                    "Überschuss zu Fluchtgeschwindigkeit"},
                                   -1, 2);
    // The four moon lists start empty and get their entries in Listechange, since these depend on
    // the planet.
    ComboPeri = Auswahl(this, "ComboPeri", {}, -1);
    ComboApo = Auswahl(this, "ComboApo", {}, -1);
    ComboKreis = Auswahl(this, "ComboKreis", {}, -1);
    ComboBoxEndApo = Auswahl(this, "ComboBoxEndApo", {}, -1);
    Beschrift = new QLabel(this);
    Beschrift->setObjectName(QStringLiteral("Beschrift"));

    Berechnen = Knopf(this, "Berechnen", QStringLiteral("Anfangsbahn"), false);
    Berechnen->setDefault(true);
    CalcKreisbahn = Knopf(this, "CalcKreisbahn", QStringLiteral("Endbahn"), false);
    TableButton = Knopf(this, "TableButton", QStringLiteral("Tabelle Annäherung-v"), false);
    Tabelleminimaldistanz = Knopf(this, "Tabelleminimaldistanz", QStringLiteral("Tabelle Minimaldistanz"), false);
    Tabellemaximaldistanz = Knopf(this, "Tabellemaximaldistanz", QStringLiteral("Tabelle Maximaldistanz"), false);
    CalcAnnaerungsV = Knopf(this, "CalcAnnaerungsV", QStringLiteral("Berechne \nAnnäherung-v"), false);
    Simulationsbutton = Knopf(this, "Simulationsbutton", QStringLiteral("Simulation"), false);
    Button1 = Knopf(this, "Button1", QStringLiteral("&Schließen"), false);
    // The transfer and insertion windows are reached through menu commands
    // when they are there.
    CalcAnnaerungsV->setEnabled(menu::IstRegistriert(kPlanetentransferModal));
    Simulationsbutton->setEnabled(menu::IstRegistriert(kEinschwenkenModal));

    auto* felder = new QGridLayout;
    felder->addWidget(new QLabel(QStringLiteral("Planet:"), this), 0, 0);
    felder->addWidget(liste, 0, 1);
    felder->addWidget(new QLabel(QStringLiteral("Annäherung (siehe Kasten)"), this), 1, 0);
    felder->addWidget(annaeherung, 1, 1);
    // Each distance field shares its row with the moon list that can fill it. The same pairing is
    // repeated in the placeholder connections, in Listechange and through the tags of ComboChange,
    // so a change here has to be made there too.
    const std::pair<const char*, std::pair<TZahlenEdit*, QComboBox*>> zeilen[] = {
        {"Periastris Anfangsbahn [km]", {nah, ComboPeri}},
        {"Apoastris Anfangsbahn [km]", {fern, ComboApo}},
        {"Endbahn Periastris", {EnddistPeri, ComboKreis}},
        {"Endbahn ApoAstris", {EnddistApo, ComboBoxEndApo}},
    };
    // Rows 0 and 1 are taken by planet and approach value. The four distance rows fill 2 to 5,
    // which leaves r at 6 for the first checkbox and 7 for the second.
    int r = 2;
    for (const auto& [text, paar] : zeilen) {
        felder->addWidget(new QLabel(QString::fromUtf8(text), this), r, 0);
        felder->addWidget(paar.first, r, 1);
        felder->addWidget(paar.second, r, 2);
        ++r;
    }
    felder->addWidget(MitRadius, r++, 0, 1, 3);
    felder->addWidget(Grafikanzeigen, r++, 0, 1, 3);

    auto* knoepfe = new QGridLayout;
    knoepfe->addWidget(Berechnen, 0, 0);
    knoepfe->addWidget(CalcKreisbahn, 0, 1);
    knoepfe->addWidget(TableButton, 1, 0);
    knoepfe->addWidget(Tabelleminimaldistanz, 1, 1);
    knoepfe->addWidget(Tabellemaximaldistanz, 2, 0);
    knoepfe->addWidget(CalcAnnaerungsV, 2, 1);
    knoepfe->addWidget(Simulationsbutton, 3, 0);
    knoepfe->addWidget(Button1, 3, 1);

    auto* oben = new QHBoxLayout;
    oben->addLayout(felder);
    oben->addLayout(knoepfe);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addWidget(AnnaeherungGroup);
    haupt->addWidget(Beschrift);
    // The window follows the size hint of its layout and can't be resized by hand, so it adapts
    // when another planet brings a longer description.
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    // currentIndexChanged also fires when code sets the index, so any setCurrentIndex on this list
    // rebuilds the moon lists unless signals are blocked.
    connect(liste, &QComboBox::currentIndexChanged, this, [this] { Listechange(); });
    // A moon list with nothing chosen shows the distance of its field.
    const std::pair<QComboBox*, TZahlenEdit*> anzeigen[] = {
        {ComboPeri, nah}, {ComboApo, fern}, {ComboKreis, EnddistPeri}, {ComboBoxEndApo, EnddistApo}};
    for (const auto& [combo, feld] : anzeigen)
        connect(feld, &QLineEdit::textChanged, combo,
                [combo = combo](const QString& t) { combo->setPlaceholderText(t); });
    const std::pair<QComboBox*, int> combos[] = {{ComboPeri, 1}, {ComboApo, 2}, {ComboKreis, 3}, {ComboBoxEndApo, 4}};
    // activated fires only on a choice by the user. Clearing and refilling the lists in
    // Listechange therefore never overwrites a distance field.
    for (const auto& [combo, tag] : combos)
        connect(combo, &QComboBox::activated, this, [this, tag = tag](int index) { ComboChange(tag, index); });
    connect(Berechnen, &QPushButton::clicked, this, [this] { Berechnenclick(); });
    connect(CalcKreisbahn, &QPushButton::clicked, this, [this] { CalcKreisbahnClick(); });
    connect(TableButton, &QPushButton::clicked, this, [this] { TabelleClick(PlanetenTabelle::Annaeherung); });
    connect(Tabelleminimaldistanz, &QPushButton::clicked, this,
            [this] { TabelleClick(PlanetenTabelle::Minimaldistanz); });
    connect(Tabellemaximaldistanz, &QPushButton::clicked, this,
            [this] { TabelleClick(PlanetenTabelle::Maximaldistanz); });
    connect(CalcAnnaerungsV, &QPushButton::clicked, this, [this] { CalcAnnaerungsVClick(); });
    connect(Simulationsbutton, &QPushButton::clicked, this, [this] { SimulationsbuttonClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { close(); });
}

// The constructor chooses the first planet before the list's signal is connected, so its
// description and moon lists have to be filled by this direct call.
void TPlanetenUmlaufbahnForm::NachDemLaden() { Listechange(); }

// Uses the flag stored with the last computation, not the checkbox, which may have been switched
// since. A height of 1000 above a radius of 6000 gives 7000; a value entered as a centre distance
// comes back unchanged.
double TPlanetenUmlaufbahnForm::ZentrumPeri() const
{
    const int p = liste->currentIndex();
    return Werte.Distanzperi + (mitradius_letzte_ && p >= 0 ? Planetentabelle[p].Radius : 0.0);
}

double TPlanetenUmlaufbahnForm::ZentrumApo() const
{
    const int p = liste->currentIndex();
    return Werte.Distanzapo + (mitradius_letzte_ && p >= 0 ? Planetentabelle[p].Radius : 0.0);
}

void TPlanetenUmlaufbahnForm::Listechange()
{
    const int p = liste->currentIndex();
    // An empty selection gives -1, which would index outside the planet table.
    if (p < 0 || p >= kPlanetenumlaufPlaneten)
        return;
    Beschrift->setText(QText(PlanetBeschreibung(p)).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    // Kept as a member because ComboChange looks up the chosen moon by its position; the entries
    // added below must stay in the same order as monde_.
    monde_ = MondeDesPlaneten(p);
    const std::pair<QComboBox*, TZahlenEdit*> combos[] = {
        {ComboPeri, nah}, {ComboApo, fern}, {ComboKreis, EnddistPeri}, {ComboBoxEndApo, EnddistApo}};
    for (const auto& [combo, feld] : combos) {
        combo->clear();
        for (int m : monde_)
            combo->addItem(QText(std::string(Mondtabelle[m].Bezeich)));
        // Filling an empty box can select its first entry by itself. Resetting to -1 keeps it
        // unselected, and only then is the placeholder with the field's distance visible.
        combo->setCurrentIndex(-1);
        combo->setPlaceholderText(feld->text());
    }
}

void TPlanetenUmlaufbahnForm::ComboChange(int tag, int index)
{
    const int p = liste->currentIndex();
    if (index < 0 || index >= static_cast<int>(monde_.size()) || p < 0)
        return;
    TZahlenEdit* felder[] = {nah, fern, EnddistPeri, EnddistApo};
    if (tag < 1 || tag > 4)
        return;
    // Tags count from 1 and the array from 0, so tag 3 reaches felders[2], EnddistPeri. The
    // checkbox is read at this moment; switching it later doesn't convert the distance already
    // written.
    felder[tag - 1]->SetValue(MondlistenDistanz(p, monde_[index], MitRadius->isChecked()));
}

// The check of the values runs only once all five fields have been read as numbers, because &&
// stops at the first failure. On false the record may be partly filled and must not be used.
bool TPlanetenUmlaufbahnForm::lesen(PlanetenUmlaufEingabe& e)
{
    e.Planet = liste->currentIndex();
    e.Art = static_cast<Annaeherungsart>(RadioIndex(AnnaeherungGroup));
    e.MitRadius = MitRadius->isChecked();
    return FelderLesen({{annaeherung, &e.annaeherung},
                        {nah, &e.nah},
                        {fern, &e.fern},
                        {EnddistPeri, &e.EnddistPeri},
                        {EnddistApo, &e.EnddistApo}}) &&
           !Meldung(PlanetenUmlaufPruefen(e));
}

bool TPlanetenUmlaufbahnForm::anfangsbahn(PlanetenUmlaufEingabe& e)
{
    if (!lesen(e))
        return false;
    // Swapped distances go back into the fields, so the window shows what is computed and a later
    // lesen gets them in order: nah 20000 and fern 1000 become 1000 and 20000.
    if (EingabenOrdnen(e)) {
        nah->SetValue(e.nah);
        fern->SetValue(e.fern);
        EnddistPeri->SetValue(e.EnddistPeri);
        EnddistApo->SetValue(e.EnddistApo);
    }
    return Rechnen([&] {
        // Without a kind of approach value nothing is computed: the report
        // shows the values of the last computation.
        if (e.Art != Annaeherungsart::Keine) {
            Werte = PlanetenumlaufBerechnung(e.Planet, e.MitRadius, AnnaeherungAlsVunendlich(e), e.nah, e.fern);
            // Must change together with Werte, otherwise ZentrumPeri and ZentrumApo would add or
            // omit the radius wrongly.
            mitradius_letzte_ = e.MitRadius;
        }
        AnfangsbahnBerichten(e.annaeherung, Werte, erg::ErgTab(), e.Art);
    });
}

bool TPlanetenUmlaufbahnForm::Berechnenclick()
{
    PlanetenUmlaufEingabe e;
    if (!anfangsbahn(e))
        return false;
    if (Grafikanzeigen->isChecked()) {
        BildfensterAlleSchliessen();
        AnfangsbahnGrafik(e, Werte);
        BildfensterGezeichnetNeu();
    }
    return true;
}

bool TPlanetenUmlaufbahnForm::CalcKreisbahnClick()
{
    PlanetenUmlaufEingabe e;
    // Runs first because the final-orbit rows are appended to the report it writes and start from
    // the Werte it leaves.
    if (!Berechnenclick())
        return false;
    // Berechnenclick keeps its input record to itself, so the fields are read again, now in the
    // order it may have written back.
    return lesen(e) && Rechnen([&] { EndbahnBerichten(e, Werte, erg::ErgTab()); });
}

bool TPlanetenUmlaufbahnForm::TabelleClick(PlanetenTabelle t)
{
    PlanetenUmlaufEingabe e;
    if (!lesen(e))
        return false;
    const PlanetenTabellenVorgabe v = PlanetenTabellenvorgabe(e, t);
    eingabe::Bereich b;
    {
        // The range dialog lives only in this block; its values are copied to b and it is gone
        // before the computation starts. Cancelling returns before Werte or the table is touched.
        anwendung::TTabelleneingabe d(this);
        if (!v.Label1.empty())
            d.Label1->setText(QText(v.Label1));
        if (!v.Label2.empty())
            d.Label2->setText(QText(v.Label2));
        d.Digits_2();
        d.start->SetValue(v.start);
        d.ende->SetValue(v.ende);
        d.intervall->SetValue(v.intervall);
        if (d.exec() != QDialog::Accepted)
            return false;
        b = d.Werte();
    }
    const bool grafik = Grafikanzeigen->isChecked();
    // Every row computes an orbit: the last one is the orbit computed last,
    // which a caller reads after a modal showing.
    if (!Rechnen([&] {
            // Without a single row the result is empty, and the previous orbit stays the last one
            // computed.
            if (const auto letzte = PlanetenTabelleRechnen(e, t, b.start, b.ende, b.intervall, grafik, erg::ErgTab())) {
                Werte = *letzte;
                mitradius_letzte_ = e.MitRadius;
            }
        }))
        return false;
    if (grafik) {
        BildfensterAlleSchliessen();
        BildfensterNeu(false);
    }
    return true;
}

bool TPlanetenUmlaufbahnForm::CalcAnnaerungsVClick()
{
    const menu::Fabrik* transfer = menu::MenuBefehl(kPlanetentransferModal);
    if (!transfer)
        return false;
    setProperty(kUebergabePlanet, liste->currentIndex());
    setProperty(kUebergabeVBrems, QVariant());
    (*transfer)(this);
    bool ok = false;
    const double v = property(kUebergabeVBrems).toDouble(&ok);
    if (ok)
        annaeherung->SetValue(v);
    const int p = property(kUebergabePlanet).toInt(&ok);
    if (ok && p >= 0 && p < liste->count()) {
        // The planet comes back as it is; the moon lists stay.
        const QSignalBlocker still(liste);
        liste->setCurrentIndex(p);
    }
    return true;
}

bool TPlanetenUmlaufbahnForm::SimulationsbuttonClick()
{
    const menu::Fabrik* einschwenken = menu::MenuBefehl(kEinschwenkenModal);
    const int p = liste->currentIndex();
    if (!einschwenken || p < 0 || p >= kPlanetenumlaufPlaneten)
        return false;
    double minimal = 0;
    // Only the periapsis field is read, so unreadable text in the other fields doesn't stop the
    // simulation.
    if (!FelderLesen({{nah, &minimal}}))
        return false;
    setProperty(kUebergabePlanet, p);
    // Handed over in millions of the table's unit: 150000000 becomes 150.
    setProperty(kUebergabeZielentfernung, Planetentabelle[p].Abstand / 1e6);
    setProperty(kUebergabeMasse, Planetentabelle[p].Masse);
    setProperty(kUebergabeMinEntfernung, minimal);
    (*einschwenken)(this);
    return true;
}
