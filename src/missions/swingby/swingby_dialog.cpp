/*
 * Drives the swing-by input window. Commands read the fields into a fresh SwingbyEingabe, pass it
 * to the shared state SwingbyDaten(), and show the outcome as charts, report text or new field
 * values. Computations that can be stopped go through lauf(); when it returns false, the command
 * ends before it draws anything new. Commands build on one another through the shared state: a
 * comparison works with a path put aside earlier, and series charts can be drawn again without a
 * new run. Restoring stored values follows a fixed order, because the flyby list depends on the
 * chosen central body.
 */
#include "missions/swingby/swingby_dialog.hpp"

#include "charts/bildfenster_window.hpp"
#include "charts/grafikauswahl.hpp"
#include "charts/grafikeinstellungen_dialog.hpp"
#include "core/dvwerte.hpp"
#include "core/keepalive.hpp"
#include "core/simulation/simulation.hpp"
#include "core/zahlenformat.hpp"
#include "missions/swingby/swingby_optimierung.hpp"
#include "missions/swingby/swingby_optimierung_dialog.hpp"
#include "missions/swingby/swingby_tabellen.hpp"
#include "missions/swingby/swingby_tabellen_dialog.hpp"
#include "platform/ini_datei.hpp"
#include "platform/ordner.hpp"
#include "shell/ausgabe/ergebnis_export.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/dveingabe_dialog.hpp"
#include "shell/rechner/menueleiste_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/settings_store_qt.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kSwingbySektion = QStringLiteral("SwingByForm");
const QString kSwingbyTitel = QStringLiteral("Gravity Assist Eingaben");
const QString kIniFilter = QStringLiteral("Ini Dateien (*.ini)");

}  // namespace

// Builds the window from the defaults of a fresh SwingbyEingabe and brings the stored inputs in
// last, over those defaults. The fields, lists and check marks have to exist by then, since
// Lesen() and the commands use these pointers without a null check.
TSwingByForm::TSwingByForm(QWidget* parent) : TRechnerDialog(parent, QStringLiteral("SwingByForm"), kSwingbyTitel)
{
    const SwingbyEingabe start;
    Startentfernung = Zahlfeld("Startentfernung", start.Startentfernung);
    Startentfernung->SetNachkommastellen(2);
    Zielentfernung = Zahlfeld("Zielentfernung", start.Zielentfernung);
    Zielentfernung->SetNachkommastellen(2);
    startgeschwindigkeit = Zahlfeld("startgeschwindigkeit", start.startgeschwindigkeit);
    winkelkorrektur = Zahlfeld("winkelkorrektur", start.winkelkorrektur);
    Masse = Zahlfeld("Masse", start.Masse);
    // Replaces the plain number with the exponent form; masse_zeigen() needs the field to exist,
    // so it follows the creation of Masse.
    masse_zeigen(start.Masse);
    Ausschnitt = Zahlfeld("Ausschnitt", start.Ausschnitt);
    Simdauer = Zahlfeld("Simdauer", start.Simdauer);
    Simdauer->SetNachkommastellen(1);
    SimMaxEntfernung = Zahlfeld("SimMaxEntfernung", start.SimMaxEntfernung);
    SimMaxEntfernung->SetNachkommastellen(1);
    Genauigkeit = Zahlfeld("Genauigkeit", start.Genauigkeit);
    Liste = Auswahl(this, "Liste", QTexte(SwingbyZentralkoerperliste()), start.Liste);
    // Starts empty because its entries depend on the central body; Listechange() fills it further
    // down.
    Mondliste = Auswahl(this, "Mondliste", {}, -1);
    Abbruchkriterium = Radiogruppe(this, "Abbruchkriterium", QStringLiteral("Abbruch:"),
                                   {"Wenn Zieldistanz errreicht", "Wenn Einflussphäre verlassen",
                                    "Wenn Zündung erfolgt", "Simdauer erreicht"},
                                   start.Abbruchkriterium);

    auto* bahn = new QGridLayout;
    Feldzeile(bahn, QStringLiteral("Startentfernung"), Startentfernung, QStringLiteral("Mill. km"));
    Feldzeile(bahn, QStringLiteral("Planetendistanz Swingby"), Zielentfernung, QStringLiteral("Mill. km"));
    Feldzeile(bahn, QStringLiteral("Startgeschwindigkeit"), startgeschwindigkeit, QStringLiteral("m/s"));
    Feldzeile(bahn, QStringLiteral("Distanzkorrektur:"), winkelkorrektur, QStringLiteral("km"));
    Feldzeile(bahn, QStringLiteral("Masse"), Masse, QStringLiteral("kg"));
    Feldzeile(bahn, QStringLiteral("Zentralkörper:"), Liste);
    Feldzeile(bahn, QStringLiteral("Vorbeiflug bei:"), Mondliste);
    auto* sim = new QGridLayout;
    Feldzeile(sim, QStringLiteral("Detailausschnitt:"), Ausschnitt, QStringLiteral("km"));
    Feldzeile(sim, QStringLiteral("Sim-Dauer:"), Simdauer, QStringLiteral("Tage"));
    Feldzeile(sim, QStringLiteral("Sim-Entfernung:"), SimMaxEntfernung, QStringLiteral("Mill. km"));
    Feldzeile(sim, QStringLiteral("Genauigkeit:"), Genauigkeit, QStringLiteral("s"));
    auto* rechts = new QVBoxLayout;
    rechts->addLayout(sim);
    rechts->addWidget(Abbruchkriterium);
    rechts->addStretch();
    auto* haupt = new QHBoxLayout(this);
    haupt->addLayout(bahn);
    haupt->addLayout(rechts);
    menues_bauen();

    // QComboBox emits activated for a choice by the user, not for setCurrentIndex(). Code that
    // sets an index therefore has to call Listechange() or masse_zeigen() itself, as the
    // constructor and mondliste_laden() do.
    connect(Liste, &QComboBox::activated, this, [this] { Listechange(); });
    connect(Mondliste, &QComboBox::activated, this, [this] { MondlisteChange(); });

    // The first start: the Sun and Jupiter.
    Listechange();
    // Has to follow Listechange(), which leaves the list with no entry chosen.
    Mondliste->setCurrentIndex(start.Mondliste);

    // These dialogs are created once and reused by the commands, so a dialog keeps its entries
    // between two calls. As children of this window they are deleted with it.
    SwingbyGrafikParameterForm = new TSwingbyGrafikParameterForm(this);
    SwingByOptEingabeForm = new TSwingByOptEingabeForm(this);
    SwingbyDVForm = new TDeltaVEingabeForm(this);
    SwingbyGrafikEinstellungen = new TGrafikeinstellungenIonenForm(this);
    // The stored inputs come back at creation.
    EinstellungenLaden();
}

TSwingByForm::~TSwingByForm() = default;

// Restores what depends on the loaded fields: the flyby list belongs to the central body just
// loaded, and the mass needs its exponent display again.
void TSwingByForm::NachDemLaden()
{
    mondliste_laden(IniDateiPfadQt());
    masse_zeigen(Masse->Value());
}

void TSwingByForm::mondliste_laden(const QString& datei)
{
    const TIniDatei ini(datei.toStdString());
    // Read before Listechange(), because the fallback is the present index and refilling the list
    // resets that to -1.
    const int gewaehlt = ini.ReadInteger(kSwingbySektion.toStdString(), "MondlisteI", Mondliste->currentIndex());
    Listechange();
    // A stored index is accepted if the refilled list has such an entry. With four entries, 3 is
    // selected, while 4 or -1 leaves nothing chosen.
    if (gewaehlt >= 0 && gewaehlt < Mondliste->count())
        Mondliste->setCurrentIndex(gewaehlt);
}

// Gives the field the number and its formatted text separately, so the shortened display does not
// have to stand in for the value.
void TSwingByForm::masse_zeigen(double kg) { Masse->SetValueAnzeige(kg, QText(zahlen::FormatExp(kg, 5))); }

// Uses the same section name as Speichern1Click() and Laden1Click(), which keeps the settings and
// the input files interchangeable.
void TSwingByForm::werte_speichern() { SaveFormValues(this, IniDateiPfadQt(), kSwingbySektion); }

void TSwingByForm::titel(const std::string& text) { setWindowTitle(QText(text)); }

// ---------------------------------------------------------------------------
// Menus

void TSwingByForm::menues_bauen()
{
    // The quoted names given to the commands below are object names; Aktion() finds a command by
    // them, so renaming one breaks such lookups.
    MainMenu1 = Menueleiste(this);
    const auto menue = [this](const QString& titel) { return Menue(MainMenu1, titel); };
    QMenu* datei = menue(QStringLiteral("&Datei"));
    Menuebefehl(datei, "Laden1", QStringLiteral("&Laden"), [this] { Laden1Click(); });
    Menuebefehl(datei, "Speichern1", QStringLiteral("&Speichern"), [this] { Speichern1Click(); });
    datei->addSeparator();
    Menuebefehl(datei, "Beenden1", QStringLiteral("&Beenden"), [this] { close(); });

    QMenu* bearbeiten = menue(QStringLiteral("&Bearbeiten"));
    Menuebefehl(bearbeiten, "KopiereinZwischenablage1", QStringLiteral("&Kopiere in Zwischenablage"),
                [this] { KopiereinZwischenablage1Click(); });
    Menuebefehl(bearbeiten, "SpeicherealsHTML1", QStringLiteral("Speichere als HTML"),
                [this] { SpeicherealsHTML1Click(); });
    Menuebefehl(bearbeiten, "ErrechneStartgeschwindigekit1", QStringLiteral("Errechne Startgeschwindigekit"),
                [this] { ErrechneStartgeschwindigekit1Click(); });

    QMenu* rechnung = menue(QStringLiteral("&Calculation"));
    Menuebefehl(rechnung, "Berechnen", QStringLiteral("&Berechnen"), [this] { BerechnenButton(); });
    Menuebefehl(rechnung, "Tabelle", QStringLiteral("&Tabelle"), [this] { TabelleClick(); });
    // Commands of the menu that have no action are shown disabled.
    Menuebefehl(rechnung, "Tabelleanzeigen", QStringLiteral("Tabelle anzeigen"), [] {})->setEnabled(false);
    Menuebefehl(rechnung, "Grafiken", QStringLiteral("&Grafiken berechnen"), [this] { GrafikenClick(); });
    Menuebefehl(rechnung, "Grafikendarstellen1", QStringLiteral("Grafiken darstellen"),
                [this] { Grafikendarstellen1Click(); });
    Menuebefehl(rechnung, "N3DGrafik1", QStringLiteral("&3D-Grafik"), [] {})->setEnabled(false);
    Menuebefehl(rechnung, "Optimieren", QStringLiteral("&Optimieren"), [this] { OptimierenClick(); });
    rechnung->addSeparator();
    Menuebefehl(rechnung, "SichereBahnfrVergleich1", QStringLiteral("Sichere Bahn für Vergleich"),
                [this] { SichereBahnfrVergleich1Click(); });
    Menuebefehl(rechnung, "VergleicheBahnen1", QStringLiteral("Vergleiche Bahnen"),
                [this] { VergleicheBahnen1Click(); });

    QMenu* vorgaben = menue(QStringLiteral("&Vorgaben"));
    Menuebefehl(vorgaben, "Minimalvorgabe", QStringLiteral("&Minimalwerte"), [this] { MinimalvorgabeClick(); });
    Menuebefehl(vorgaben, "BenutzeEingaben1", QStringLiteral("Benutze Eingaben"), [] {})->setEnabled(false);
    Menuebefehl(vorgaben, "Bahnkopieren1", QStringLiteral("&Bahn speichern"), [this] { Bahnkopieren1Click(); });
    Menuebefehl(vorgaben, "wertvorgabe", QStringLiteral("&Bahn laden"), [this] { wertvorgabeClick(); });
    Menuebefehl(vorgaben, "Vorgabe1", QStringLiteral("&Δ Vorgabe ..."), [this] { Vorgabe1Click(); });
    vorgaben->addSeparator();
    // The check marks are stored nowhere else in this class: Lesen() asks this action for its
    // state, and BerechnenButton() and grafiken() ask the two chart options below.
    HohmannTypIIBahn = Menueoption(vorgaben, "HohmannTypIIBahn", QStringLiteral("Hohmann Typ II Bahn"));
    Menuebefehl(vorgaben, "GrafikVorgaben1", QStringLiteral("Grafik-Vorgaben"), [this] { GrafikVorgaben1Click(); });
    Detailgrafik = Menueoption(vorgaben, "Detailgrafik", QStringLiteral("Detail-Grafik erstellen"));
    FlugbahnGrafik = Menueoption(vorgaben, "FlugbahnGrafik", QStringLiteral("Flugbahn-Grafik erstellen"));

    // Sits directly in the menu bar and is kept in a member, because lauf() has to name it as the
    // command that stays usable during a run.
    Abbrechen2 = Leistenbefehl(MainMenu1, "Abbrechen2", QStringLiteral("Abbrechen"), [this] { Abbrechen2Click(); });
}

// findChild() searches all descendants and returns null for an unknown name, so the caller has to
// check the result unless the name is certain.
QAction* TSwingByForm::Aktion(const QString& name) const { return findChild<QAction*>(name); }

bool TSwingByForm::lauf(const std::function<void()>& schleife)
{
    // Both lists are handed over for locking: a change of the central body during a run would
    // refill the flyby list and could overwrite the mass.
    return Lauf(MenueLauf(MainMenu1, Abbrechen2, {Liste, Mondliste}), schleife);
}

void TSwingByForm::keyPressEvent(QKeyEvent* e)
{
    // Esc stops a run; it does not close the window.
    if (!EscHaeltEigenenLaufAn(*this, e))
        TRechnerDialog::keyPressEvent(e);
}

// ---------------------------------------------------------------------------
// Fields and lists

bool TSwingByForm::Lesen(SwingbyEingabe& e)
{
    // Reads the number fields as pairs of field and target. If one is refused, the lists and check
    // marks are not read, so the caller must not use e after a false.
    if (!FelderLesen({{Startentfernung, &e.Startentfernung},
                      {Zielentfernung, &e.Zielentfernung},
                      {startgeschwindigkeit, &e.startgeschwindigkeit},
                      {winkelkorrektur, &e.winkelkorrektur},
                      {Masse, &e.Masse},
                      {Ausschnitt, &e.Ausschnitt},
                      {Simdauer, &e.Simdauer},
                      {SimMaxEntfernung, &e.SimMaxEntfernung},
                      {Genauigkeit, &e.Genauigkeit}}))
        return false;
    // Both list indices may be -1 when nothing is chosen; they are passed on as they are, and the
    // check at the end judges the complete record.
    e.Liste = Liste->currentIndex();
    e.Mondliste = Mondliste->currentIndex();
    e.Abbruchkriterium = RadioIndex(Abbruchkriterium);
    e.HohmannTypIIBahn = HohmannTypIIBahn->isChecked();
    // Meldung() returns true when there was an error to show, hence the negation: true from
    // Lesen() means that e passed the check.
    return !Meldung(SwingbyEingabePruefen(e));
}

void TSwingByForm::Listechange()
{
    Mondliste->clear();
    for (const SwingbyKoerper& k : SwingbyVorbeiflugliste(Liste->currentIndex()))
        Mondliste->addItem(QText(k.Name));
    // QComboBox selects the first item added to an empty list by itself. Without this reset a body
    // would appear chosen although its mass was not taken over.
    Mondliste->setCurrentIndex(-1);
}

void TSwingByForm::MondlisteChange()
{
    // Fetches the list by the same central body that Listechange() used, so an index in the box is
    // also the index of the body here. The range check below covers -1, when nothing is chosen.
    const auto liste = SwingbyVorbeiflugliste(Liste->currentIndex());
    const int i = Mondliste->currentIndex();
    if (i >= 0 && i < static_cast<int>(liste.size()))
        masse_zeigen(liste[i].Masse);
}

// ---------------------------------------------------------------------------
// Run and charts

void TSwingByForm::grafiken(const TMesswerte& weg1, const TMesswerte& weg2)
{
    // Serves two callers: after a run both paths are the same, while a comparison passes the
    // current path and the one put aside. With neither chart option ticked, the window is merely
    // activated.
    TSwingby& s = SwingbyDaten();
    if (FlugbahnGrafik->isChecked()) {
        s.HeliozentrischeGrafik();
        BildfensterGezeichnetNeu();
    }
    // The detail chart is attempted only when ticked, and the chart window is told of a new
    // drawing only if DetailGrafik() reports success.
    if (Detailgrafik->isChecked() && s.DetailGrafik(weg1, weg2))
        BildfensterGezeichnetNeu();
    activateWindow();
}

// Reads and checks the fields, stores them, runs the simulation, then draws the ticked charts and
// shows the run's closing note. Inputs that fail the check are not stored, so the settings keep
// the last accepted set.
bool TSwingByForm::BerechnenButton()
{
    SwingbyEingabe e;
    if (!Lesen(e))
        return false;
    werte_speichern();
    TSwingby& s = SwingbyDaten();
    BildfensterAlleFreigeben();
    // Evaluated before the run, which is told through this flag whether a chart will want the
    // path; one ticked option is enough.
    const bool wege = Detailgrafik->isChecked() || FlugbahnGrafik->isChecked();
    std::string hinweis;
    if (!lauf([&] {
            s.SimulationVorbereiten(e, dVWerte);
            s.SwingbyRechnen(wege, &erg::ErgTab(), Wegepunktintervall);
            // Taken inside the run but shown after the charts. If lauf() returns false, the note
            // is dropped along with them.
            hinweis = SwingbyLaufHinweis(s);
        }))
        return false;
    // There is no second path to compare here, so the same one is passed twice.
    const TMesswerte weg = s.RelativerWeg();
    grafiken(weg, weg);
    Hinweis(this, hinweis);
    return true;
}

void TSwingByForm::Abbrechen2Click() { EigenenLaufAnhalten(*this); }

// ---------------------------------------------------------------------------
// Presets

bool TSwingByForm::ErrechneStartgeschwindigekit1Click()
{
    // Reads just the two distances, so an invalid entry in some other field does not block the
    // command. The rest of e keeps its defaults apart from the central body.
    SwingbyEingabe e;
    if (!FelderLesen({{Startentfernung, &e.Startentfernung}, {Zielentfernung, &e.Zielentfernung}}))
        return false;
    e.Liste = Liste->currentIndex();
    if (Meldung(SwingbyDistanzenPruefen(e)))
        return false;
    startgeschwindigkeit->SetValue(SwingbyDaten().Startgeschwindigkeit(e));
    return true;
}

// Needs a complete valid form, because the minimum values are derived from all inputs read. The
// three results overwrite their fields and are not stored until the next calculation.
bool TSwingByForm::MinimalvorgabeClick()
{
    SwingbyEingabe e;
    if (!Lesen(e))
        return false;
    const SwingbyMinimalwerte m = SwingbyDaten().Minimalwerte(e);
    SimMaxEntfernung->SetValue(m.SimMaxEntfernung);
    Simdauer->SetValue(m.Simdauer);
    startgeschwindigkeit->SetValue(m.startgeschwindigkeit);
    return true;
}

void TSwingByForm::Bahnkopieren1Click() { SwingbyDaten().BahnSpeichern(); }

bool TSwingByForm::wertvorgabeClick()
{
    // Takes a start point from a saved path: the user picks perihelion, aphelion or target point,
    // and BahnLaden() delivers the matching distance and speed. Only the target distance and the
    // central body are taken from the form.
    SwingbyEingabe e;
    if (!FelderLesen({{Zielentfernung, &e.Zielentfernung}}))
        return false;
    e.Liste = Liste->currentIndex();
    QMessageBox frage(this);
    frage.setWindowTitle(QStringLiteral("Zorbel"));
    frage.setText(QStringLiteral("<b>Startpunkt der Simulation festelgen</b>"));
    frage.setInformativeText(QStringLiteral("Startpunkt am Perihel, Aphel, Zielpunkt?"));
    frage.setIcon(QMessageBox::NoIcon);
    // All three buttons share one role, so the choice is told apart by comparing clickedButton()
    // with these pointers, not by the result of exec().
    QAbstractButton* perihel = frage.addButton(QStringLiteral("Perihel"), QMessageBox::AcceptRole);
    QAbstractButton* aphel = frage.addButton(QStringLiteral("Aphel"), QMessageBox::AcceptRole);
    QAbstractButton* zielpunkt = frage.addButton(QStringLiteral("Zielpunkt"), QMessageBox::AcceptRole);
    frage.exec();
    // Left without a value on purpose of the branches below: each one either assigns it or leaves
    // the method.
    SwingbyStartpunkt wo;
    if (frage.clickedButton() == perihel)
        wo = SwingbyStartpunkt::Perihel;
    else if (frage.clickedButton() == aphel)
        wo = SwingbyStartpunkt::Aphel;
    else if (frage.clickedButton() == zielpunkt)
        wo = SwingbyStartpunkt::Zielpunkt;
    else
        return false;
    double entfernung = 0, v = 0;
    // A non-empty text is the error message. Both fields are written after this check, so a failed
    // load leaves the old pair together.
    if (const std::string f = SwingbyDaten().BahnLaden(wo, e, entfernung, v); !f.empty()) {
        Meldung(f);
        return false;
    }
    startgeschwindigkeit->SetValue(v);
    Startentfernung->SetValue(entfernung);
    return true;
}

void TSwingByForm::Vorgabe1Click()
{
    SwingbyDVForm->exec();
    // Closed by its close box too: the fields count.
    SwingbyDVForm->SetdVWerte();
}

void TSwingByForm::GrafikVorgaben1Click()
{
    // The result of exec() is not looked at, so SetValues() takes over the entries however the
    // dialog was closed.
    SwingbyGrafikEinstellungen->exec();
    SwingbyGrafikEinstellungen->SetValues();
}

// ---------------------------------------------------------------------------
// Comparison, clipboard and files

void TSwingByForm::SichereBahnfrVergleich1Click() { SwingbyDaten().SichereBahnfuerVergleich(); }

bool TSwingByForm::VergleicheBahnen1Click()
{
    TSwingby& s = SwingbyDaten();
    // Comes before the chart windows are released, so a refused comparison leaves the existing
    // charts in place.
    if (!s.VergleicheBahnen(erg::ErgTab())) {
        Meldung(kSwingbyKeinVergleich, {}, Meldungsart::Information);
        return false;
    }
    BildfensterAlleFreigeben();
    // The current path goes first and the one put aside second; the chart options decide here too
    // what is drawn.
    grafiken(s.RelativerWeg(), s.SaveWegepunkte);
    return true;
}

void TSwingByForm::KopiereinZwischenablage1Click()
{
    QGuiApplication::clipboard()->setText(QText(erg::ExportZwischenablageText(erg::ErgTab())));
}

bool TSwingByForm::SpeicherealsHTML1Click()
{
    const QString pfad =
        DateiSpeichernWaehlen(this, QStringLiteral("HTML (*.htm *.html *.shtm *.shtml)"), QStringLiteral("html"));
    // An empty path means that the file dialog was cancelled, which is not reported as an error.
    if (pfad.isEmpty())
        return false;
    if (const std::string f = erg::ExportHtmlDatei(erg::ErgTab(), pfad.toStdString()); !f.empty()) {
        Meldung(f, {}, Meldungsart::Fehler);
        return false;
    }
    return true;
}

bool TSwingByForm::Speichern1Click()
{
    const QString pfad = DateiSpeichernWaehlen(this, kIniFilter, QStringLiteral("ini"));
    return !pfad.isEmpty() && SaveFormValues(this, pfad, kSwingbySektion);
}

bool TSwingByForm::Laden1Click()
{
    const QString pfad = DateiOeffnenWaehlen(this, kIniFilter);
    if (pfad.isEmpty())
        return false;
    // The result is kept until the end because the steps below run either way. They come after
    // loading, since the flyby list has to be filled for the central body from the file.
    const bool da = LoadFormValues(this, pfad, kSwingbySektion);
    mondliste_laden(pfad);
    masse_zeigen(Masse->Value());
    return da;
}

// ---------------------------------------------------------------------------
// Tables, series charts and optimisation

bool TSwingByForm::parameter_abfragen(SwingbyParameter& p, SwingbyEingabe& e)
{
    // Set anew on each call, because Grafikendarstellen1Click() puts a looser check into the same
    // dialog.
    SwingbyGrafikParameterForm->Pruefung = SwingbyParameterPruefen;
    // The order counts: the form is not read until the dialog was accepted and its values were
    // taken, so cancelling brings up no message about a field.
    return SwingbyGrafikParameterForm->exec() == QDialog::Accepted && SwingbyGrafikParameterForm->Werte(p) &&
           Lesen(e);
}

bool TSwingByForm::TabelleClick()
{
    SwingbyParameter p;
    SwingbyEingabe e;
    if (!parameter_abfragen(p, e))
        return false;
    TSwingby& s = SwingbyDaten();
    SwingbySchleife l;
    if (!lauf([&] {
            // The callback writes progress into the window title while the table is being
            // computed.
            l = SwingbyTabelle(s, e, dVWerte, p, erg::ErgTab(), [this](const std::string& t) { titel(t); },
                               Wegepunktintervall);
        }))
        return false;
    // Reached only after the table has run through; a stopped one returns above and closes no
    // chart window here.
    BildfensterAlleSchliessen();
    BildfensterGezeichnetNeu();
    activateWindow();
    Hinweis(this, l.Hinweis);
    return true;
}

bool TSwingByForm::GrafikenClick()
{
    SwingbyParameter p;
    SwingbyEingabe e;
    if (!parameter_abfragen(p, e))
        return false;
    BildfensterAlleFreigeben();
    TSwingby& s = SwingbyDaten();
    SwingbySchleife l;
    // Computing and drawing are separate steps, which lets Grafikendarstellen1Click() repeat the
    // drawing with other choices and without a new run.
    if (!lauf([&] {
            l = SwingbyGrafikenBerechnen(s, e, dVWerte, p, [this](const std::string& t) { titel(t); });
        }))
        return false;
    // Replaces the progress text that the callback left in the title.
    titel("Swing-By Berechnungen");
    if (SwingbyGrafikenDarstellen(s, p))
        BildfensterGezeichnetNeu();
    Hinweis(this, l.Hinweis);
    return true;
}

bool TSwingByForm::Grafikendarstellen1Click()
{
    // Nothing is computed here, so the X axis parameter is the sole demand: -1, no choice, is
    // refused with the name of the field, and 0 or more passes.
    SwingbyGrafikParameterForm->Pruefung = [](const SwingbyParameter& p) -> Eingabefehler {
        if (p.xliste < 0)
            return {"Bitte wählen Sie den Parameter der X-Achse.", "xliste"};
        return {};
    };
    if (SwingbyGrafikParameterForm->exec() != QDialog::Accepted)
        return false;
    SwingbyParameter p;
    if (!SwingbyGrafikParameterForm->Werte(p))
        return false;
    BildfensterAlleFreigeben();
    if (!SwingbyGrafikenDarstellen(SwingbyDaten(), p))
        return false;
    titel("Swing-By Berechnungen");
    BildfensterGezeichnetNeu();
    return true;
}

bool TSwingByForm::OptimierenClick()
{
    TSwingByOptEingabeForm* d = SwingByOptEingabeForm;
    d->SetMode(true);
    // Preselects the first option if none is set; an earlier choice stays.
    if (RadioIndex(d->XAchse) < 0)
        RadioSetzen(d->XAchse, 0);
    if (d->exec() != QDialog::Accepted)
        return false;
    SwingbyOptVorgabe o;
    SwingbyEingabe e;
    if (!d->Werte(o) || !Lesen(e))
        return false;
    TSwingby& s = SwingbyDaten();
    SwingbyOptErgebnis r;
    // Kept apart from the result of lauf(), since a scan can run through without finding a usable
    // value.
    bool geschrieben = false;
    if (!lauf([&] {
            r = SwingbyOptimieren(s, e, dVWerte, o, [this](const std::string& t) { titel(t); });
            if (!r.Gefunden)
                return;
            // The best value into its field; the closing run repeats it with
            // the report.
            if (o.XAchse == 0) {
                // The field and the record are both updated: the closing run works from e, and the
                // field shows the user the value behind that report.
                winkelkorrektur->SetValue(r.Bestx);
                e.winkelkorrektur = r.Bestx;
            } else {
                startgeschwindigkeit->SetValue(r.Bestx);
                e.startgeschwindigkeit = r.Bestx;
            }
            geschrieben = true;
            titel("Swing-By Berechnungen");
            // A stopped scan still yields its best value so far. The stop flag has to be cleared
            // first, or the closing run for that value would count as stopped too.
            SimulationAbbruchZuruecksetzen();
            s.SimulationVorbereiten(e, dVWerte);
            s.SwingbyRechnen(true, &erg::ErgTab(), Wegepunktintervall);
            // How the closing run ended, as after "&Berechnen".
            if (const std::string h = SwingbyLaufHinweis(s); !h.empty())
                r.Hinweis += (r.Hinweis.empty() ? "" : "\n") + h;
        }))
        return false;
    // Draws the scan's collected runs, not the closing run; without a best value there is no
    // chart, but the note below still says why.
    if (geschrieben) {
        SwingbyOptimierungGrafik(s, o);
        BildfensterGezeichnetNeu();
        activateWindow();
    }
    Hinweis(this, r.Hinweis);
    return geschrieben;
}
