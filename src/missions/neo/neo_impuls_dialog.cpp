/*
 * Builds the window for one impulse on a loaded near-Earth object and turns its buttons into
 * calculations. The calculation commands share a path: lesen copies the fields into a
 * NeoImpulsEingabe, sub-dialogs supply what else is needed, and the work runs inside NeoLauf,
 * writing to the shared result table or chart and reporting through Fortschritt. A handler returns
 * false as soon as a step is refused or cancelled, and charts and hints appear only after NeoLauf
 * has succeeded.
 */
#include "missions/neo/neo_impuls_dialog.hpp"

#include "charts/xygrafik.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/feldgruppe_qt.hpp"
#include "shell/rechner/laufanzeige_widget.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <chrono>
#include <cmath>

TNeoAenderungsForm::TNeoAenderungsForm(QWidget* parent)
    : TNeoDialog(parent, QStringLiteral("NeoAenderungsForm"), QStringLiteral("NeoAenderungDirekt"),
                 QStringLiteral("Neo Bewegung berechnen"))
{
    // The edit pointers are null until Feldgruppe has received their addresses here, so nothing
    // may touch the fields earlier. The numbers are the start values and match the defaults of
    // NeoImpulsEingabe.
    QGroupBox* gruppe =
        Feldgruppe(this, QStringLiteral("Geschwindigkeitsänderung einmalig"),
                   {{&dV, "dV", "Höhe der Änderunge:", 1.2, "m/s"},
                    {&Winkelaenderung, "Winkelaenderung", "Winkrel zur Bewegung:", 1.0, "Grad"},
                    // Millions of km, as the passage distance below.
                    {&Zuendungsentfernung, "Zuendungsentfernung", "Zündungsabstand", 0, "Mill. km"},
                    {&Erdpassage, "Erdpassage", "Erdabstand:", 149.57, "Mill. km"}});

    Button1 = Knopf(this, "Button1", QStringLiteral("Körperdatei öffen"), false);
    QFont fett = Button1->font();
    fett.setBold(true);
    Button1->setFont(fett);
    Berechnen = Knopf(this, "Berechnen", QStringLiteral("Berechnen"), false);
    Berechnen->setDefault(true);
    TabelledV = Knopf(this, "TabelledV", QStringLiteral("Tabelle Δv"), false);
    TabelleWinkel = Knopf(this, "TabelleWinkel", QStringLiteral("Tabelle Winkel"), false);
    TabelleZeitpunkt = Knopf(this, "TabelleZeitpunkt", QStringLiteral("Tabelle Distanz"), false);
    TabelleObrit = Knopf(this, "TabelleObrit", QStringLiteral("Tabelle Orbit"), false);
    Optimumfinden = Knopf(this, "Optimumfinden", QStringLiteral("Optimum finden"), false);
    Simulation = Knopf(this, "Simulation", QStringLiteral("Simulation"), false);
    Sim2 = Knopf(this, "Sim2", QStringLiteral("Langzeit Simulation"), false);
    GenaueLangzeitSim = Knopf(this, "GenaueLangzeitSim", QStringLiteral("Geneue Simulation"), false);

    auto* knoepfe = new QGridLayout;
    knoepfe->addWidget(Button1, 0, 0);
    knoepfe->addWidget(Berechnen, 0, 1);
    knoepfe->addWidget(Optimumfinden, 0, 2);
    knoepfe->addWidget(TabelledV, 1, 0);
    knoepfe->addWidget(TabelleWinkel, 1, 1);
    knoepfe->addWidget(TabelleZeitpunkt, 1, 2);
    knoepfe->addWidget(TabelleObrit, 1, 3);
    knoepfe->addWidget(Simulation, 2, 0);
    knoepfe->addWidget(Sim2, 2, 1);
    knoepfe->addWidget(GenaueLangzeitSim, 2, 2);
    // Passing this installs the layout on the window; Qt's parent ownership then covers the nested
    // grid and the widgets in it, so nothing is deleted by hand.
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(gruppe);
    haupt->addLayout(knoepfe);
    // Laufanzeige is inherited and only gets its place here.
    haupt->addWidget(Laufanzeige);

    // All ten buttons go to the base class together. A new command needs an entry here besides its
    // place in the grid and its connect call.
    Befehlsknoepfe({Button1, Berechnen, TabelledV, TabelleWinkel, TabelleZeitpunkt, TabelleObrit, Optimumfinden,
                    Simulation, Sim2, GenaueLangzeitSim});
    // The lambdas drop the bool that the handlers return; that result serves code that calls the
    // handlers directly.
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Berechnen, &QPushButton::clicked, this, [this] { BerechnenClick(); });
    connect(TabelledV, &QPushButton::clicked, this, [this] { TabelledVClick(); });
    connect(TabelleWinkel, &QPushButton::clicked, this, [this] { TabelleWinkelClick(); });
    connect(TabelleZeitpunkt, &QPushButton::clicked, this, [this] { TabelleZeitpunktClick(); });
    connect(TabelleObrit, &QPushButton::clicked, this, [this] { TabelleObritClick(); });
    connect(Optimumfinden, &QPushButton::clicked, this, [this] { OptimumfindenClick(); });
    connect(Simulation, &QPushButton::clicked, this, [this] { SimulationClick(); });
    connect(Sim2, &QPushButton::clicked, this, [this] { Sim2Click(); });
    connect(GenaueLangzeitSim, &QPushButton::clicked, this, [this] { GenaueLangzeitSimClick(); });
}

bool TNeoAenderungsForm::lesen(NeoImpulsEingabe& e, bool pruefen)
{
    if (!Geladen())
        return false;
    if (!FelderLesen({{dV, &e.dV},
                      {Winkelaenderung, &e.Winkelaenderung},
                      {Zuendungsentfernung, &e.Zuendungsentfernung},
                      {Erdpassage, &e.Erdpassage}}))
        return false;
    // With pruefen false the range checks are left to the calculation, which knows which distance
    // it varies or finds. NeoImpulsPruefen would insist on both distances and so refuse input that
    // those commands can work with.
    return !pruefen || !Meldung(NeoImpulsPruefen(Objekt, e));
}

bool TNeoAenderungsForm::Button1Click() { return Laden(NeoHorizonsDateien()); }

void TNeoAenderungsForm::ObjektGeladen()
{
    // Suggests the next whole million km beyond the perihelion: 112.45 gives 113, and exactly 112
    // also gives 113, so the value never sits on the perihelion itself.
    Zuendungsentfernung->SetValue(std::floor(NeoBahn(Objekt.Koerper).Peri / 1e9) + 1);
}

bool TNeoAenderungsForm::BerechnenClick()
{
    NeoImpulsEingabe e;
    if (!lesen(e))
        return false;
    // The lambda refers to the local e, which works because NeoLauf has finished with it by the
    // time it returns. The other handlers rely on this too when they read results straight
    // afterwards.
    return NeoLauf(Berechnen, [&] { NeoImpulsBerechnen(Objekt, e, erg::ErgTab()); });
}

bool TNeoAenderungsForm::bereich(double& start, double& ende, bool mit_bahn)
{
    anwendung::TTabelleneingabe d(this);
    if (mit_bahn) {
        // Perihelion and aphelion, rounded inwards to the field's two decimals
        // so both ends lie on the orbit.
        const TOrbitalelements bahn = NeoBahn(Objekt.Koerper);
        // A perihelion of 112.456 becomes 112.46 and an aphelion of 190.347 becomes 190.34;
        // ordinary rounding could put an end just outside the orbit.
        d.start->SetValue(std::ceil(bahn.Peri / 1e9 * 100) / 100);
        d.ende->SetValue(std::floor(bahn.apo / 1e9 * 100) / 100);
    }
    // On cancel start and ende keep the caller's values.
    if (d.exec() != QDialog::Accepted)
        return false;
    const eingabe::Bereich b = d.Werte();
    start = b.start;
    ende = b.ende;
    return true;
}

bool TNeoAenderungsForm::TabelledVClick()
{
    NeoImpulsEingabe e;
    double start = 0, ende = 0;
    // The order matters: the range dialog opens only once the fields have been accepted.
    if (!lesen(e) || !bereich(start, ende, false))
        return false;
    if (!NeoLauf(TabelledV, [&] { NeoTabelleDv(Objekt, e, start, ende, &Fortschritt); }))
        return false;
    GrafikZeigen(false);
    return true;
}

bool TNeoAenderungsForm::TabelleWinkelClick()
{
    NeoImpulsEingabe e;
    if (!lesen(e))
        return false;
    if (!NeoLauf(TabelleWinkel, [&] { NeoTabelleWinkel(Objekt, e, &Fortschritt); }))
        return false;
    GrafikZeigen(false);
    return true;
}

bool TNeoAenderungsForm::TabelleZeitpunktClick()
{
    NeoImpulsEingabe e;
    double start = 0, ende = 0;
    // The ignition distance is what the table varies.
    if (!lesen(e, false))
        return false;
    // With mit_bahn set, bereich reads the loaded object's orbit, so lesen must have confirmed
    // first that there is one.
    if (!bereich(start, ende, true))
        return false;
    if (!NeoLauf(TabelleZeitpunkt, [&] { NeoTabelleDistanz(Objekt, e, start, ende, &Fortschritt); }))
        return false;
    GrafikZeigen(false);
    return true;
}

bool TNeoAenderungsForm::TabelleObritClick()
{
    NeoImpulsEingabe e;
    // The passage distance is what the table varies.
    if (!lesen(e, false))
        return false;
    if (!NeoLauf(TabelleObrit, [&] { NeoTabelleOrbit(Objekt, e, &Fortschritt); }))
        return false;
    GrafikZeigen(false);
    return true;
}

bool TNeoAenderungsForm::OptimumfindenClick()
{
    NeoImpulsEingabe e;
    // The ignition distance is a result of this search, so the field may hold a value outside the
    // orbit; NeoOptimumFinden checks the passage distance itself.
    if (!lesen(e, false))
        return false;
    return NeoLauf(Optimumfinden, [&] { NeoOptimumFinden(Objekt, e, erg::ErgTab(), &Fortschritt); });
}

bool TNeoAenderungsForm::SimulationClick()
{
    NeoImpulsEingabe e;
    if (!lesen(e))
        return false;
    NeoVorbeiflug v;
    if (!NeoLauf(Simulation, [&] {
            Fortschritt.text = "Vorbeiflug";
            v = NeoVorbeiflugBerechnen(Objekt, e, erg::ErgTab(), &Fortschritt);
        }))
        return false;
    // Taken over only after success, so a failed or stopped run leaves the previous path in place.
    werte = v.werte;
    // A run may finish without any recorded points; the table is then the only output and the
    // command still counts as done.
    if (GrafikAnzahlSerien() >= 1)
        GrafikZeigen(true);
    return true;
}

bool TNeoAenderungsForm::Sim2Click()
{
    NeoImpulsEingabe e;
    if (!lesen(e))
        return false;
    const std::optional<QString> text =
        TextAbfragen(this, QStringLiteral("Simulationsdauer angeben"), QStringLiteral("Dauer in Jahren"),
                     QStringLiteral("10"));
    if (!text)
        return false;
    // The points of an earlier fly-by are not this run's.
    werte.clear();
    std::string hinweis;
    if (!NeoLauf(Sim2, [&] {
            // The duration is parsed inside the lambda because NeoJahreLesen throws on zero or
            // negative years, and this way NeoLauf deals with it like any other calculation error.
            // The raw text goes along for the chart title.
            const double jahre = NeoJahreLesen(text->toStdString());
            hinweis = NeoLangzeitSimulation(Objekt, e, jahre, text->toStdString(), erg::ErgTab(), &Fortschritt);
        }))
        return false;
    GrafikZeigen(false);
    Hinweis(this, hinweis);
    return true;
}

bool TNeoAenderungsForm::GenaueLangzeitSimClick()
{
    NeoImpulsEingabe e;
    if (!lesen(e, false))
        return false;
    // One preset record serves both file dialogs; only its title and label change between them.
    DateiOeffnenVorgabe v = NeoHorizonsDateien();
    v.titel = QStringLiteral("Koordinaten Erde auswählen");
    v.namenslabel = QStringLiteral("Datei mit Erdkoordinaten auswählen");
    const QString erde = DateiMitVorgabeWaehlen(this, v);
    if (erde.isEmpty())
        return false;
    v.titel = QStringLiteral("Koordinaten anderer Planeten auswählen");
    v.namenslabel = QStringLiteral("Weitere Planeten:");
    const QStringList planeten = DateienMitVorgabeWaehlen(this, v);
    // Covers a cancelled dialog too. At least one further body is required here, although the
    // simulation itself would accept object, Earth and Sun.
    if (planeten.isEmpty())
        return false;
    Koerperarray koerper;
    // The files are read before the duration is asked for, so an unreadable one ends the command
    // early and the body table is already visible behind the question.
    if (!Rechnen([&] {
            std::vector<std::string> pfade;
            for (const QString& p : planeten)
                pfade.push_back(p.toStdString());
            koerper = NeoGenaueKoerper(Objekt.Dateiname, erde.toStdString(), pfade);
            NeoKoerpertabelle(koerper, erg::ErgTab());
        }))
        return false;
    const std::optional<QString> text =
        TextAbfragen(this, QStringLiteral("Simulationsdauer angeben"), QStringLiteral("Dauer in Jahren)"),
                     QStringLiteral("10"));
    if (!text)
        return false;
    // Cleared only after the duration is confirmed; cancelling leaves the body table standing.
    erg::ClearGrid(erg::ErgTab());
    // The current day in UTC. It is day zero for the calendar dates of the fly-bys in the result.
    const auto heute = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    std::string hinweis;
    if (!NeoLauf(GenaueLangzeitSim, [&] {
            const double jahre = NeoJahreLesen(text->toStdString());
            Fortschritt.text = "Simulation";
            // koerper is passed by value, so the run works on its own copy of the bodies.
            hinweis = NeoGenaueSimulation(koerper, e, jahre, heute, erg::ErgTab(), &Fortschritt);
        }))
        return false;
    Hinweis(this, hinweis);
    return true;
}
