/*
 * Drives the insertion window: it builds fields and menus, turns the fields into a ManoeverEingabe
 * and hands that to the calculations, whose results go to the shared table erg::ErgTab(), to
 * charts and back into the fields. A calculation command starts with Lesen(), which also copies
 * the burn dialog into the global dVWerte; further checks, the work inside lauf() and any charts
 * or field updates follow in that order. The angle and ignition commands overwrite dVWerte
 * candidate by candidate, so the burn dialog holds the lasting copy of the burn, and Lesen()
 * writes it back before the next calculation.
 */
#include "missions/insertion/einschwenken_dialog.hpp"

#include "charts/bildfenster_window.hpp"
#include "charts/grafikauswahl.hpp"
#include "charts/grafikeinstellungen_dialog.hpp"
#include "core/dvwerte.hpp"
#include "core/keepalive.hpp"
#include "core/planetentabelle.hpp"
#include "core/transferuebergabe.hpp"
#include "core/zahlenformat.hpp"
#include "platform/ini_datei.hpp"
#include "shell/ausgabe/ergebnis_export.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/dveingabe_dialog.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/menueleiste_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/settings_store_qt.hpp"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QVariant>

namespace {

const QString kSektion = QStringLiteral("EinschwenkenForm");
// Laden1Click() looks up the two parts of an input file by this name and the next one, so after a
// change to either, files saved earlier would no longer be matched.
const QString kDateiSektion = QStringLiteral("DV Manoever");
const QString kDVSektion = QStringLiteral("DV Eingaben");
const QString kFenstertitel = QStringLiteral("Einschwenken in Planetenumlaufbahn");
const QString kIniFilter = QStringLiteral("Ini Dateien (*.ini)");

}  // namespace

// The order matters: the widgets and menus must exist before LoadFormValues() fills them, and the
// burn dialog before any command can call Lesen(), which uses DVEingabe without a null check.
TEinschwenkenForm::TEinschwenkenForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("EinschwenkenForm"), kFenstertitel, Einstellungen::Position)
{
    // A default-constructed input record supplies the first field values, so the defaults are kept
    // in one place, in ManoeverEingabe. Stored settings replace them further down.
    const ManoeverEingabe start;
    Startentfernung = Zahlfeld("Startentfernung", start.Startentfernung);
    Startentfernung->SetNachkommastellen(2);
    Zielentfernung = Zahlfeld("Zielentfernung", start.Zielentfernung);
    Zielentfernung->SetNachkommastellen(2);
    startgeschwindigkeit = Zahlfeld("startgeschwindigkeit", start.startgeschwindigkeit);
    startgeschwindigkeit->SetNachkommastellen(2);
    Masse = Zahlfeld("Masse", start.Masse);
    masse_zeigen(start.Masse);
    Liste = Auswahl(this, "Liste", QTexte(EinschwenkPlanetenliste()), start.Liste);
    MinEntfernungohneBurn = Zahlfeld("MinEntfernungohneBurn", start.MinEntfernungohneBurn);
    offsetstart = Zahlfeld("offsetstart", start.offsetstart);
    // Created ahead of the fields that take it as their parent. Of the two offsets only the end
    // value sits in this box, although both together form the range for the offset table and the
    // offset search.
    Simulationseinstellungen = new QGroupBox(QStringLiteral("Simulationseinstellungen"), this);
    Simulationseinstellungen->setObjectName(QStringLiteral("Simulationseinstellungen"));
    offsetende = Zahlfeld("offsetende", start.offsetende, Simulationseinstellungen);
    simdauer = Zahlfeld("simdauer", start.simdauer, Simulationseinstellungen);
    Genauigkeit = Zahlfeld("Genauigkeit", start.Genauigkeit, Simulationseinstellungen);
    Ausschnitt = Zahlfeld("Ausschnitt", start.Ausschnitt, Simulationseinstellungen);
    Grafikenanzeigen = new QCheckBox(QStringLiteral("Grafiken anzeigen"), Simulationseinstellungen);
    Grafikenanzeigen->setObjectName(QStringLiteral("Grafikenanzeigen"));

    auto* bahn = new QGridLayout;
    Feldzeile(bahn, QStringLiteral("Startentfernung"), Startentfernung, QStringLiteral("Mill. km"));
    Feldzeile(bahn, QStringLiteral("Entfernung des Planeten:"), Zielentfernung, QStringLiteral("Mill. km"));
    Feldzeile(bahn, QStringLiteral("Startgeschwindigkeit"), startgeschwindigkeit, QStringLiteral("m/s"));
    Feldzeile(bahn, QStringLiteral("Masse"), Masse, QStringLiteral("kg"));
    Feldzeile(bahn, QStringLiteral("Objekt:"), Liste);
    Feldzeile(bahn, QStringLiteral("Minimalentfernung vor Zündung:"), MinEntfernungohneBurn, QStringLiteral("km"));
    Feldzeile(bahn, QStringLiteral("Distanzoffset Start:"), offsetstart, QStringLiteral("km"));
    auto* sim = new QGridLayout(Simulationseinstellungen);
    Feldzeile(sim, QStringLiteral("Distanzoffset Ende:"), offsetende, QStringLiteral("km"));
    Feldzeile(sim, QStringLiteral("Simulationsdauer:"), simdauer, QStringLiteral("Tage"));
    Feldzeile(sim, QStringLiteral("Genauigkeit:"), Genauigkeit, QStringLiteral("s"));
    Feldzeile(sim, QStringLiteral("Detailausschnitt:"), Ausschnitt, QStringLiteral("km"));
    // rowCount() is one past the last row in use, which puts the check box below the four fields,
    // across three columns.
    sim->addWidget(Grafikenanzeigen, sim->rowCount(), 0, 1, 3);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(Simulationseinstellungen);
    rechts->addStretch();
    auto* haupt = new QHBoxLayout(this);
    haupt->addLayout(bahn);
    haupt->addLayout(rechts);
    menues_bauen();

    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex().
    // Code that changes the index itself must therefore set the mass too, as the end of this
    // constructor does by calling Listechange().
    connect(Liste, &QComboBox::activated, this, [this] { Listechange(); });

    // The burn dialog takes the stored burn into dVWerte; the plot options
    // the runs read come from their file.
    DVEingabe = new TDeltaVEingabeForm(this);
    GrafikeinstellungenLaden();
    // The stored inputs come back at creation; the planet's table mass then
    // replaces the stored mass.
    LoadFormValues(this, IniDateiPfadQt(), kSektion);
    Listechange();
}

TEinschwenkenForm::~TEinschwenkenForm() = default;

// Left empty: the two places here that load values, the constructor and Laden1Click(), refresh the
// mass display themselves afterwards.
void TEinschwenkenForm::NachDemLaden() {}

// The number and its text are handed over separately, so the field can show the exponent form
// while Value() supplies the number.
void TEinschwenkenForm::masse_zeigen(double kg) { Masse->SetValueAnzeige(kg, QText(zahlen::FormatExp(kg, 5))); }

void TEinschwenkenForm::titel(const std::string& text) { setWindowTitle(QText(text)); }

// The returned function captures this window, so it must not outlive it. The callers here use it
// only inside lauf(), while the window is still open.
EinschwenkTitel TEinschwenkenForm::titelgeber()
{
    return [this](const std::string& t) { titel(t); };
}

void TEinschwenkenForm::Listechange()
{
    // The list row serves directly as the index into Planetentabelle, so both must keep the same
    // order. With no selection (-1) or a row at or beyond kEinschwenkPlaneten the mass stays as it
    // is.
    const int p = Liste->currentIndex();
    if (p >= 0 && p < kEinschwenkPlaneten)
        masse_zeigen(Planetentabelle[p].Masse);
}

// ---------------------------------------------------------------------------
// Menus

void TEinschwenkenForm::menues_bauen()
{
    MainMenu1 = Menueleiste(this);
    const auto menue = [this](const QString& titel) { return Menue(MainMenu1, titel); };
    QMenu* datei = menue(QStringLiteral("&Datei"));
    // The second argument is the object name by which Aktion() finds a command; renaming one
    // breaks lookups by the old name without a compile error.
    Menuebefehl(datei, "Speichern1", QStringLiteral("Speichern"), [this] { Speichern1Click(); });
    Menuebefehl(datei, "Laden1", QStringLiteral("Laden"), [this] { Laden1Click(); });
    Menuebefehl(datei, "Bilderschlieen1", QStringLiteral("Bilder schließen"), [] { BildfensterAlleSchliessen(); });
    datei->addSeparator();
    Menuebefehl(datei, "Beenden1", QStringLiteral("&Beenden"), [this] { close(); });

    QMenu* bearbeiten = menue(QStringLiteral("&Bearbeiten"));
    Menuebefehl(bearbeiten, "KopiereinZwischenablage1", QStringLiteral("&Kopiere in Zwischenablage"),
                [this] { KopiereinZwischenablage1Click(); });

    QMenu* rechnung = menue(QStringLiteral("&Calculation"));
    Menuebefehl(rechnung, "Berechnen", QStringLiteral("&Berechnen"), [this] { BerechnenClick(); })
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+B")));
    Menuebefehl(rechnung, "CalcMinWithBurn", QStringLiteral("Berechne Offset bei gegebener Burn-Distanz"),
                [this] { CalcMinWithBurn(); });
    Menuebefehl(rechnung, "BerechneMaximalentfernungohneBurn1", QStringLiteral("Passe Zündabstand an"),
                [this] { BerechneMaximalentfernungohneBurn1Click(); });
    Menuebefehl(rechnung, "FindekrzesteUmlaufdauer1", QStringLiteral("Finde kürzeste Umlaufdauer"),
                [this] { FindekrzesteUmlaufdauer1Click(); });
    Menuebefehl(rechnung, "FindemaximalesolareDistanz1", QStringLiteral("Finde maximale solare Distanz"),
                [this] { FindemaximalesolareDistanz1Click(); });
    rechnung->addSeparator();
    Menuebefehl(rechnung, "BerechnenmitVorgabebahn1", QStringLiteral("Berechnen mit Bshn aus Swingby"),
                [this] { BerechnenmitVorgabebahn1Click(); });

    QMenu* tabellen = menue(QStringLiteral("&Tabellen"));
    Menuebefehl(tabellen, "BerechneVektoren", QStringLiteral("Berechnen alle Winkel - Planetar"),
                [this] { WinkelTabelleClick(EinschwenkWinkelBahn::Planetar); });
    Menuebefehl(tabellen, "BerechnenalleWinkelSolar1", QStringLiteral("Berechnen alle Winkel - Solar"),
                [this] { WinkelTabelleClick(EinschwenkWinkelBahn::Solar); });
    Menuebefehl(tabellen, "TabelleOffset1", QStringLiteral("Tabelle Offset"), [this] { TabelleOffset1Click(); })
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
    Menuebefehl(tabellen, "TabelleZnddistanz1", QStringLiteral("Tabelle Zünddistanz"),
                [this] { TabelleZnddistanz1Click(); });

    QMenu* vorgaben = menue(QStringLiteral("&Vorgaben"));
    // Commands without an action are shown disabled.
    Menuebefehl(vorgaben, "Bahnspeichern1", QStringLiteral("&Bahn speichern"), [] {})->setEnabled(false);
    Menuebefehl(vorgaben, "Bahnbernehmen1", QStringLiteral("&Bahn übernehmen"), [] {})->setEnabled(false);
    Menuebefehl(vorgaben, "Vorgabe1", QStringLiteral("&Δ Vorgabe ..."), [this] { Vorgabe1Click(); });
    Menuebefehl(vorgaben, "Grafikeinstellungen1", QStringLiteral("Grafikeinstellungen"),
                [this] { Grafikeinstellungen1Click(); });
    vorgaben->addSeparator();
    HohmqannTypIIBahn = Menueoption(vorgaben, "HohmqannTypIIBahn", QStringLiteral("Hohmqann Typ II Bahn"));

    // Placed on the menu bar itself instead of in a menu, and kept as a member because lauf() has
    // to hand it to MenueLauf() as the stop command.
    Abbrechen1 = Leistenbefehl(MainMenu1, "Abbrechen1", QStringLiteral("Abbrechen"), [this] { Abbrechen1Click(); });
}

// Searches the window's children at all depths and returns null when no action has that name.
QAction* TEinschwenkenForm::Aktion(const QString& name) const { return findChild<QAction*>(name); }

// A search that was stopped still returns normally from `schleife`, with Angehalten set in its
// result. The search commands therefore test that flag as well as this return value.
bool TEinschwenkenForm::lauf(const std::function<void()>& schleife)
{
    return Lauf(MenueLauf(MainMenu1, Abbrechen1, {Liste}), schleife);
}

bool TEinschwenkenForm::burn_frei() { return KeinLaufAktiv(); }

void TEinschwenkenForm::keyPressEvent(QKeyEvent* e)
{
    // Esc stops a run; it does not close the window.
    if (!EscHaeltEigenenLaufAn(*this, e))
        TRechnerDialog::keyPressEvent(e);
}

// Stopping is not immediate: the tables and searches look at the stop flag after each evaluation.
// A table keeps the rows finished so far and drops the one that was interrupted.
void TEinschwenkenForm::Abbrechen1Click() { EigenenLaufAnhalten(*this); }

// ---------------------------------------------------------------------------
// Fields and checks

bool TEinschwenkenForm::Lesen(ManoeverEingabe& e)
{
    // Every command reads the burn into dVWerte: not while another window
    // runs with it.
    if (!burn_frei())
        return false;
    // Each pair ties a field to its place in the record. A new number field needs an entry here as
    // well; otherwise the calculations run with the default from ManoeverEingabe, whatever the
    // window shows.
    if (!FelderLesen({{Startentfernung, &e.Startentfernung},
                      {Zielentfernung, &e.Zielentfernung},
                      {startgeschwindigkeit, &e.startgeschwindigkeit},
                      {Masse, &e.Masse},
                      {MinEntfernungohneBurn, &e.MinEntfernungohneBurn},
                      {offsetstart, &e.offsetstart},
                      {offsetende, &e.offsetende},
                      {simdauer, &e.simdauer},
                      {Genauigkeit, &e.Genauigkeit},
                      {Ausschnitt, &e.Ausschnitt}}))
        return false;
    e.Liste = Liste->currentIndex();
    e.Grafikenanzeigen = Grafikenanzeigen->isChecked();
    e.HohmqannTypIIBahn = HohmqannTypIIBahn->isChecked();
    // The burn of the dialog (its numbers checked) goes into dVWerte.
    return !Meldung(EinschwenkEingabePruefen(e)) && DVEingabe->SetdVWerte();
}

bool TEinschwenkenForm::EingabenPruefen(const ManoeverEingabe& e)
{
    // The callers run Lesen() first, so the stored values have passed the field checks. Saving
    // comes before the speed check, which means an input refused for its start speed is still
    // stored.
    SaveFormValues(this, IniDateiPfadQt(), kSektion);
    SimulationAbbruchZuruecksetzen();
    // An empty text means that the speed is accepted.
    if (const std::string f = EinschwenkGeschwindigkeitPruefen(e); !f.empty()) {
        Meldung(f, "startgeschwindigkeit", Meldungsart::Fehler);
        return false;
    }
    return true;
}

void TEinschwenkenForm::felder_setzen(const ManoeverEingabe& e)
{
    // Ausschnitt and the two check marks are not written back, so those keep what the window
    // shows.
    Startentfernung->SetValue(e.Startentfernung);
    Zielentfernung->SetValue(e.Zielentfernung);
    startgeschwindigkeit->SetValue(e.startgeschwindigkeit);
    masse_zeigen(e.Masse);
    {
        // The planet without its change event: the mass stays as given.
        const QSignalBlocker still(Liste);
        Liste->setCurrentIndex(e.Liste);
    }
    MinEntfernungohneBurn->SetValue(e.MinEntfernungohneBurn);
    offsetstart->SetValue(e.offsetstart);
    offsetende->SetValue(e.offsetende);
    simdauer->SetValue(e.simdauer);
    Genauigkeit->SetValue(e.Genauigkeit);
}

// ---------------------------------------------------------------------------
// Computation and charts

void TEinschwenkenForm::grafiken(bool helio)
{
    // The charts draw from the shared insertion state and take no inputs of their own, so this
    // must follow a finished calculation.
    TEinschwenken& d = EinschwenkDaten();
    if (helio) {
        d.HeliozentrischeGrafik();
        BildfensterGezeichnetNeu();
    }
    if (Grafikenanzeigen->isChecked()) {
        d.PlanetozentrischeGrafik();
        BildfensterGezeichnetNeu();
    }
    // Brings the dialog back to the front after the chart windows have been drawn.
    activateWindow();
}

bool TEinschwenkenForm::berichten(const ManoeverEingabe& e)
{
    // Set from inside the run and read only after lauf() has returned true; the order of the two
    // operands of && below is what makes this work.
    bool gerechnet = false;
    return lauf([&] {
               titel(kEinschwenkBerechnenTitel);
               BildfensterAlleSchliessen();
               gerechnet = EinschwenkDaten().EinschwenkenBerichten(e, erg::ErgTab());
           }) &&
           gerechnet;
}

void TEinschwenkenForm::suchgrafiken(const EinschwenkSuchergebnis& r)
{
    if (!Grafikenanzeigen->isChecked())
        return;
    // Few points are a normal case. An offset range of 10 km or less skips the narrowing and
    // yields none, and the ignition search records only distances that end in capture with a high
    // enough periapsis. The chart sorts its own copy, since later passes go back over part of the
    // range.
    if (r.Punkte.size() > 4) {
        EinschwenkOffsetGrafik(r.Punkte);
        BildfensterGezeichnetNeu();
    }
    grafiken(true);
}

bool TEinschwenkenForm::BerechnenClick()
{
    ManoeverEingabe e;
    // The order counts: EingabenPruefen() needs the record that Lesen() fills, and is skipped when
    // Lesen() fails.
    if (!Lesen(e) || !EingabenPruefen(e))
        return false;
    if (!berichten(e))
        return false;
    if (Grafikenanzeigen->isChecked())
        grafiken(true);
    return true;
}

bool TEinschwenkenForm::BerechnenmitVorgabebahn1Click()
{
    ManoeverEingabe e;
    if (!Lesen(e))
        return false;
    // Reads the settings file anew, so the values are those last saved under "SwingByForm".
    // Lesen() has filled the record beforehand, so whatever that section does not supply comes
    // from this window.
    const TIniDatei ini(IniDateiPfadQt().toStdString());
    if (const std::string f = EingabeAusSwingby(ini, "SwingByForm", e); !f.empty()) {
        Meldung(f, {}, Meldungsart::Information);
        return false;
    }
    // Shown before they are checked, so that a message about a bad value refers to what the user
    // now sees.
    felder_setzen(e);
    // Lesen() checked the values the window had before; the ones taken over need their own check.
    // Meldung() returns true when there was an error to show.
    if (Meldung(EinschwenkEingabePruefen(e)))
        return false;
    if (!berichten(e))
        return false;
    // The heliocentric chart always follows; the planetocentric one as
    // "Grafiken anzeigen" says.
    grafiken(true);
    return true;
}

bool TEinschwenkenForm::CalcMinWithBurn()
{
    ManoeverEingabe e;
    if (!Lesen(e) || !EingabenPruefen(e))
        return false;
    EinschwenkSuchergebnis r;
    // Narrowing example: offsets 0 and 1000 km are tried in steps of 100. If 300 is best, 200 to
    // 400 follows in steps of 20, then 280 to 320 in steps of 4. The next step would be 0.8, below
    // 1, so the search ends after 3 passes and 33 evaluations.
    if (!lauf([&] {
            BildfensterAlleSchliessen();
            r = EinschwenkOffsetSuche(EinschwenkDaten(), e, erg::ErgTab(), titelgeber());
        }) ||
        r.Angehalten)
        return false;
    // Both offsets now hold the best value when the range was wider than 10 km, so repeating the
    // command skips the search and only writes the report again. After a stop this point is not
    // reached and the fields keep the user's range.
    offsetstart->SetValue(e.offsetstart);
    offsetende->SetValue(e.offsetende);
    // The closest distance without burn at the chosen offset, or the old value if no offset was
    // accepted.
    MinEntfernungohneBurn->SetValue(e.MinEntfernungohneBurn);
    suchgrafiken(r);
    return true;
}

bool TEinschwenkenForm::BerechneMaximalentfernungohneBurn1Click()
{
    ManoeverEingabe e;
    // The last check requires a minimum distance above 0, because the search runs from that
    // distance to three times it: 200000 km gives 200000 to 600000 in steps of 40000.
    if (!Lesen(e) || !EingabenPruefen(e) || Meldung(EinschwenkZuenddistanzSuchePruefen(e)))
        return false;
    EinschwenkSuchergebnis r;
    if (!lauf([&] {
            BildfensterAlleSchliessen();
            r = EinschwenkZuenddistanzSuche(EinschwenkDaten(), e, erg::ErgTab(), titelgeber());
        }) ||
        r.Angehalten)
        return false;
    // The result is the accepted distance plus 20 km. It must go into the burn dialog and not only
    // into dVWerte, because the next Lesen() copies the dialog over dVWerte and would bring the
    // old distance back.
    DVEingabe->distanz->SetValue(r.Bester);
    DVEingabe->SetdVWerte();
    suchgrafiken(r);
    return true;
}

bool TEinschwenkenForm::winkelsuche(EinschwenkWinkelZiel ziel)
{
    ManoeverEingabe e;
    if (!Lesen(e))
        return false;
    EinschwenkSuchergebnis r;
    // The first pass makes 11 evaluations and the second 21. If 72 degrees wins the first, the
    // second covers 36 to 108; if 0 wins, it covers -36 to 36, so the angle written below can be
    // negative.
    if (!lauf([&] {
            BildfensterAlleSchliessen();
            r = EinschwenkWinkelSuche(EinschwenkDaten(), e, ziel, erg::ErgTab(), titelgeber());
        }) ||
        r.Angehalten)
        return false;
    // The best angle with the direction "Mit vorgegebenem Winkel".
    DVEingabe->Winkel->SetValue(r.Bester);
    // The search set this direction mode in dVWerte itself. The dialog has to match, or the next
    // Lesen() would restore the former mode and the angle found would no longer be the one in use.
    RadioSetzen(DVEingabe->bahnvwahl, winkelvorgabe);
    DVEingabe->SetdVWerte();
    return true;
}

bool TEinschwenkenForm::FindekrzesteUmlaufdauer1Click() { return winkelsuche(EinschwenkWinkelZiel::KuerzestePeriode); }

bool TEinschwenkenForm::FindemaximalesolareDistanz1Click()
{
    return winkelsuche(EinschwenkWinkelZiel::MaximaleSolareDistanz);
}

// ---------------------------------------------------------------------------
// Tables

bool TEinschwenkenForm::WinkelTabelleClick(EinschwenkWinkelBahn bahn)
{
    ManoeverEingabe e;
    if (!Lesen(e))
        return false;
    // Fills 37 rows, from 0 to 360 degrees in steps of 10. The row count the table function
    // returns is dropped, so true tells that the run went through, not that rows were added.
    return lauf([&] { EinschwenkWinkelTabelle(EinschwenkDaten(), e, bahn, erg::ErgTab(), titelgeber()); });
}

bool TEinschwenkenForm::TabelleOffset1Click()
{
    ManoeverEingabe e;
    if (!Lesen(e))
        return false;
    // The offsets must lie at least 10 km apart. The range is cut into 20 steps: 0 to 1000 km
    // gives 21 rows, 50 km apart.
    if (Meldung(EinschwenkOffsetTabellePruefen(e), Meldungsart::Fehler))
        return false;
    return lauf([&] { EinschwenkOffsetTabelle(EinschwenkDaten(), e, erg::ErgTab(), titelgeber()); });
}

bool TEinschwenkenForm::TabelleZnddistanz1Click()
{
    ManoeverEingabe e;
    if (!Lesen(e))
        return false;
    // Declared outside the block so that the range outlives the small dialog, which is destroyed
    // before the table starts.
    eingabe::Bereich b;
    {
        anwendung::TTabelleneingabe t(this);
        // Relies on Lesen() having just written the burn into dVWerte. An ignition distance of
        // 50000 km suggests 50000 to 100000 in steps of 5000, which makes 11 rows.
        const double d = dVWerte.AenderungsDistanz;
        t.Digits_0();
        t.start->SetValue(d);
        t.ende->SetValue(2 * d);
        t.intervall->SetValue(d / 10);
        if (t.exec() != QDialog::Accepted)
            return false;
        b = t.Werte();
    }
    // Checked here so that a bad range gives a message; the table function repeats the check and
    // throws Rechenfehler.
    if (Meldung(EinschwenkZuenddistanzBereichPruefen(b.start, b.ende, b.intervall)))
        return false;
    return lauf([&] {
        EinschwenkZuenddistanzTabelle(EinschwenkDaten(), e, b.start, b.ende, b.intervall, erg::ErgTab(),
                                      titelgeber());
    });
}

// ---------------------------------------------------------------------------
// Dialogs, clipboard and files

bool TEinschwenkenForm::Vorgabe1Click()
{
    if (!burn_frei())
        return false;
    DVEingabe->exec();
    // Closed by its close box too: the fields count.
    return DVEingabe->SetdVWerte();
}

void TEinschwenkenForm::Grafikeinstellungen1Click()
{
    TGrafikeinstellungenIonenForm d(this);
    d.exec();
}

void TEinschwenkenForm::KopiereinZwischenablage1Click()
{
    // Carries the table in two formats, HTML and tab-separated text, and the pasting program picks
    // one. setMimeData() hands the object over to the clipboard, so it must not be deleted here.
    auto* daten = new QMimeData;
    const QString html = QText(erg::ExportZwischenablageText(erg::ErgTab()));
    daten->setHtml(html);
    daten->setText(QText(erg::ExportTabulatorText(erg::ErgTab())));
    QGuiApplication::clipboard()->setMimeData(daten);
}

bool TEinschwenkenForm::Speichern1Click()
{
    if (!burn_frei())
        return false;
    const QString pfad = DateiSpeichernWaehlen(this, kIniFilter, QStringLiteral("ini"));
    if (pfad.isEmpty())
        return false;
    DVEingabe->SetdVWerte();
    // The burn section is written only if the window's section succeeded; true means that both are
    // in the file.
    return SaveFormValues(this, pfad, kDateiSektion) && SaveFormValues(DVEingabe, pfad, kDVSektion);
}

bool TEinschwenkenForm::Laden1Click()
{
    if (!burn_frei())
        return false;
    const QString pfad = DateiOeffnenWaehlen(this, kIniFilter);
    if (pfad.isEmpty())
        return false;
    // Two sections of one file, opened once: the backup rule runs once and a
    // damaged file is reported once.
    const TWerteDateiLesen datei(this, pfad);
    const bool werte = datei.Laden(this, kDateiSektion);
    // Loaded in a statement of its own: inside the || below, it would be skipped whenever the
    // first section had loaded. One section found is enough for success.
    const bool burn = datei.Laden(DVEingabe, kDVSektion);
    // Puts the loaded mass back into exponent form. Unlike at creation, Listechange() is not
    // called, so a mass from the file is kept even if it differs from the planet's table value.
    masse_zeigen(Masse->Value());
    // Brings dVWerte into line with the burn just loaded.
    DVEingabe->SetdVWerte();
    return werte || burn;
}

// ---------------------------------------------------------------------------
// Shown modally by the planet-orbit window

void EinschwenkenModal(QWidget* besitzer)
{
    // The constructor has already loaded the stored inputs; the properties below replace single
    // fields. Without an owner the stored inputs remain.
    TEinschwenkenForm d(besitzer);
    if (besitzer) {
        bool ok = false;
        // A property that is not set converts with ok false, and the field then keeps its value.
        // The same holds for the three numbers below.
        const int p = besitzer->property(kUebergabePlanet).toInt(&ok);
        if (ok && p >= 0 && p < d.Liste->count()) {
            const QSignalBlocker still(d.Liste);
            d.Liste->setCurrentIndex(p);
        }
        // Taken over without conversion, so the property must be in the field's own unit, millions
        // of km.
        const double z = besitzer->property(kUebergabeZielentfernung).toDouble(&ok);
        if (ok)
            d.Zielentfernung->SetValue(z);
        // Replaces the table mass that the constructor entered for the stored planet.
        const double m = besitzer->property(kUebergabeMasse).toDouble(&ok);
        if (ok)
            d.Masse->SetValueAnzeige(m, QText(zahlen::FormatExp(m, 5)));
        const double n = besitzer->property(kUebergabeMinEntfernung).toDouble(&ok);
        if (ok)
            d.MinEntfernungohneBurn->SetValue(n);
    }
    d.exec();
}
