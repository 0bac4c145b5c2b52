/*
 * Connects the input fields, menus and result grid of a window to the solar sail calculation. A
 * run and a sweep take the same path: lesen checks the fields and applies the run settings,
 * umgebung copies the environment, and ausfuehren carries out the calculation with the commands
 * locked. Results of a run go into the window's own tabelle_, from which the file and clipboard
 * exports read. The flight state, the sweep table and the run settings are program-wide, so what
 * one window computes or saves can be picked up in another.
 */
#include "lowthrust/sail/sonnensegelsim_dialog.hpp"

#include <QAction>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "charts/bildfenster_window.hpp"
#include "charts/grafikeinstellungen_dialog.hpp"
#include "core/keepalive.hpp"
#include "lowthrust/sail/sonnensegel_dialog.hpp"
#include "shell/ausgabe/ergebnis_export.hpp"
#include "shell/ausgabe/simeinstellungen.hpp"
#include "shell/ausgabe/tabellenform.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"
#include "shell/ergebnis_ansicht_widget.hpp"
#include "shell/rechner/menueleiste_qt.hpp"
#include "shell/rechner/simeinstellungen_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"
#include "shell/settings_store_qt.hpp"

namespace {
// Given to SetWerteSektion in the constructor and to SaveFormValues in Berechnen. A new name would
// leave values already stored under the old one behind.
const QString kSektion = QStringLiteral("Sonnensegelsimulation");
const QString kTitel = QStringLiteral("SonnensegelSimForm");
// The caption after a sweep, as it has always read.
const QString kTitelNachSweep = QStringLiteral("Sonnensegeldimulation");
const QString kEingabefilter = QStringLiteral("Ini Dateien (*.ini);;Alle Dateien (*)");
// Both export filters hold the same three choices; only the order differs, so that the format of
// the chosen command comes first.
const QString kHtmlfilter = QStringLiteral("HTML (*.htm *.html *.shtm *.shtml);;Texte (*.txt);;Alles (*)");
const QString kTextfilter = QStringLiteral("Texte (*.txt);;HTML (*.htm *.html *.shtm *.shtml);;Alles (*)");
}  // namespace

// Builds the window from the fields outwards: inputs, grid, menus, then stored values and helper
// dialogs. The menu lambdas capture this and read the members when triggered, so they may refer to
// dialogs that are created further down.
TSonnensegelSimForm::TSonnensegelSimForm(QWidget* parent) : TRechnerDialog(parent, QStringLiteral("SonnensegelSimForm"), kTitel)
{
    SetWerteSektion(kSektion);
    // The start values come from a default-constructed input, so a changed default belongs in
    // SegelSimEingabe and not here.
    const SegelSimEingabe start;
    const auto feld = [this](const char* name, double wert) {
        TZahlenEdit* f = Zahlfeld(name, wert);
        f->SetNachkommastellen(2);
        return f;
    };
    Startentfernung = feld("Startentfernung", start.Startentfernung);
    Zielentfernung = feld("Zielentfernung", start.Zielentfernung);
    startgeschwindigkeit = feld("startgeschwindigkeit", start.startgeschwindigkeit);
    Simdauer = feld("Simdauer", start.Simdauer);
    Segelflaeche = feld("Segelflaeche", start.Segelflaeche);
    Startgewicht = feld("Startgewicht", start.Startgewicht);
    setpvalue = feld("setpvalue", start.setpvalue);
    Reflexion = feld("Reflexion", start.Reflexion);
    // The unit given here only holds until einheiten_anzeigen replaces it at the end of the
    // constructor.
    Labelkm1 = new QLabel(QStringLiteral("Mill. km"), this);
    Labelkm1->setObjectName(QStringLiteral("Labelkm1"));
    Labelkm2 = new QLabel(QStringLiteral("Mill. km"), this);
    Labelkm2->setObjectName(QStringLiteral("Labelkm2"));
    Button1 = Knopf(this, "Button1", QStringLiteral("Startgeschw."), false);
    Button1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* felder = new QGridLayout;
    // Feldzeile adds the row first and r is taken from the row count afterwards, so unit and
    // button land beside the field just added. Another order would put them into the wrong row.
    const auto zeile = [felder, this](const QString& label, TZahlenEdit* f, QWidget* einheit, QWidget* knopf = nullptr) {
        Feldzeile(felder, label, f);
        const int r = felder->rowCount() - 1;
        felder->addWidget(einheit ? einheit : new QLabel(this), r, 2);
        if (knopf)
            felder->addWidget(knopf, r, 3);
    };
    const auto text = [this](const QString& t) { return new QLabel(t, this); };
    zeile(QStringLiteral("Startentfernung"), Startentfernung, Labelkm1);
    zeile(QStringLiteral("Zielentfernung:"), Zielentfernung, Labelkm2);
    zeile(QStringLiteral("Startgeschwindigkeit:"), startgeschwindigkeit, text(QStringLiteral("m/s")), Button1);
    zeile(QStringLiteral("Simulationsdauer:"), Simdauer, text(QStringLiteral("Tage")));
    zeile(QStringLiteral("Fläche"), Segelflaeche, text(QStringLiteral("m²")));
    zeile(QStringLiteral("Startgewicht:"), Startgewicht, text(QStringLiteral("kg")));
    zeile(QStringLiteral("Schrittweite:"), setpvalue, text(QStringLiteral("Sekunden")));
    zeile(QStringLiteral("Reflexion:"), Reflexion, text(QStringLiteral("%")));
    // Columns 0 to 3 hold label, field, unit and button; the empty column 4 takes the spare width,
    // so these stay together at the left.
    felder->setColumnStretch(4, 1);

    // The view is built on tabelle_, the same table that SegelLauf receives and the exports read.
    erg = new erg::ErgebnisAnsicht(tabelle_, this);
    erg->setObjectName(QStringLiteral("erg"));
    erg->setMinimumSize(720, 300);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(felder);
    haupt->addWidget(erg, 1);

    MainMenu1 = Menueleiste(this);
    QMenu* datei = MainMenu1->addMenu(QStringLiteral("&Datei"));
    HTMLSpeichern1 =
        Menuebefehl(datei, "HTMLSpeichern1", QStringLiteral("&HTML Speichern"), [this] { GitterSpeichern(true); });
    TextSpeichern1 =
        Menuebefehl(datei, "TextSpeichern1", QStringLiteral("Text speichern"), [this] { GitterSpeichern(false); });
    EingabenSpeichern1 = Menuebefehl(datei, "EingabenSpeichern1", QStringLiteral("Eingaben speichern"),
                                     [this] { EingabenSpeichernClick(); });
    EingabenLaden1 =
        Menuebefehl(datei, "EingabenLaden1", QStringLiteral("Eingaben laden"), [this] { EingabenLadenClick(); });
    Beenden1 = Menuebefehl(datei, "Beenden1", QStringLiteral("&Beenden"), [this] { close(); });
    QMenu* bearbeiten = MainMenu1->addMenu(QStringLiteral("&Bearbeiten"));
    AlsHTMLKopieren1 =
        Menuebefehl(bearbeiten, "AlsHTMLKopieren1", QStringLiteral("&Als HTML in die Zwischenablage kopieren"), [this] {
            // The clipboard takes ownership of this object, so it is not deleted here. The markup
            // is also set as plain text, so that a target without HTML support still receives
            // something.
            auto* daten = new QMimeData;
            const QString html = QText(erg::ExportZwischenablageText(tabelle_));
            daten->setHtml(html);
            daten->setText(html);
            QGuiApplication::clipboard()->setMimeData(daten);
        });
    AlsTextKopieren1 =
        Menuebefehl(bearbeiten, "AlsTextKopieren1", QStringLiteral("&Als Text in die Zwischenablage kopieren"),
                    [this] { QGuiApplication::clipboard()->setText(QText(erg::ExportTabulatorText(tabelle_))); });
    SichereBahndaten1 = Menuebefehl(bearbeiten, "SichereBahndaten1", QStringLiteral("Sichere Bahndaten"),
                                    [this] { SichereBahndatenClick(); });
    QMenu* berechnen = MainMenu1->addMenu(QStringLiteral("&Berechnen"));
    // The three run commands differ only in the SegelStart value they hand to Berechnen.
    Basisberechnung1 = Menuebefehl(
        berechnen, "Basisberechnung1", QStringLiteral("Basisberechnung"), [this] { Berechnen(SegelStart::Basis); },
        QKeySequence(Qt::CTRL | Qt::Key_B));
    WeiterBerechnen1 = Menuebefehl(berechnen, "WeiterBerechnen1", QStringLiteral("Weiter Berechnen"),
                                   [this] { Berechnen(SegelStart::Weiter); });
    GesichertWeiter1 =
        Menuebefehl(berechnen, "GesichertWeiter1", QStringLiteral("Mit gesicherter Bahn weiter berechnen"),
                    [this] { Berechnen(SegelStart::Gesichert); });
    Tabelleberechnen1 = Menuebefehl(
        berechnen, "Tabelleberechnen1", QStringLiteral("Tabelle berechnen"), [this] { TabelleBerechnenClick(); },
        QKeySequence(Qt::CTRL | Qt::Key_T));
    Tabelleanzeigen1 = Menuebefehl(berechnen, "Tabelleanzeigen1", QStringLiteral("Tabelle anzeigen"),
                                   [this] { TabelleAnzeigenClick(); });
    Grafikenberechnen1 = Menuebefehl(berechnen, "Grafikenberechnen1", QStringLiteral("Grafiken berechnen"),
                                     [this] { GrafikenBerechnenClick(); });
    GrafikenZeigen1 = Menuebefehl(berechnen, "GrafikenZeigen1", QStringLiteral("Grafiken anzeigen"),
                                  [this] { GrafikenZeigenClick(); });
    Optimieren1 = Menuebefehl(berechnen, "Optimieren1", QStringLiteral("Optimieren"), [] {});
    Optimieren1->setVisible(false);
    QMenu* vorgaben = MainMenu1->addMenu(QStringLiteral("&Vorgaben"));
    Simulationsvorgaben1 = Menuebefehl(
        vorgaben, "Simulationsvorgaben1", QStringLiteral("Simulationsvorgaben"), [this] { SimulationsvorgabenClick(); },
        QKeySequence(Qt::CTRL | Qt::Key_V));
    Grafikeinstellungen1 = Menuebefehl(
        vorgaben, "Grafikeinstellungen1", QStringLiteral("Grafikeinstellungen"),
        [this] {
            // Shown without blocking, so the dialog can stay open between runs; umgebung reads its
            // waypoint field anew for each command.
            SegelGrafikeinstellungen->show();
            SegelGrafikeinstellungen->raise();
        },
        QKeySequence(Qt::CTRL | Qt::Key_G));
    VorgabenSolarsegel1 = Menuebefehl(vorgaben, "VorgabenSolarsegel1", QStringLiteral("Vorgaben Solarsegel"),
                                      [this] { VorgabenSolarsegelClick(); });
    // The handler is empty because the check mark itself is the setting: Berechnen looks at it
    // after a successful run.
    Grafikenanzeigen = Menuebefehl(vorgaben, "Grafikenanzeigen", QStringLiteral("Grafiken anzeigen"), [] {});
    Grafikenanzeigen->setCheckable(true);
    Grafikenanzeigen->setChecked(false);
    Himmelskoerper1 =
        Menuebefehl(vorgaben, "Himmelskoerper1", QStringLiteral("Himmelskörper"), [this] { HimmelskoerperClick(); });
    // Sits directly on the menu bar, and ausfuehren passes it to Lauf as the stop command, apart
    // from the controls to be locked.
    Abbruch1 = MainMenu1->addAction(QStringLiteral("&Abbruch"));
    Abbruch1->setObjectName(QStringLiteral("Abbruch1"));
    // It stops this window's run; a run of another window goes on.
    connect(Abbruch1, &QAction::triggered, this, [this] { EigenenLaufAnhalten(*this); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    // Has to follow the creation of the fields, which already hold their defaults at this point,
    // so that stored inputs can replace them.
    EinstellungenLaden();
    // Belongs to this window, so each window has its own plot settings, unlike the program-wide
    // dialogs fetched below.
    SegelGrafikeinstellungen = new TGrafikeinstellungenIonenForm(this);
    // The program's dialogs: creating them applies their stored values.
    HimmelskoerperEingabeForm();
    IonentriebwerkSimSettingsForm();
    SonnenSegelOptForm();
    // Must come after HimmelskoerperEingabeForm, whose creation applies the stored central body
    // that the unit is derived from.
    einheiten_anzeigen();
}

// Both distance labels get the same unit, taken from the program-wide central body. This runs only
// at construction; HimmelskoerperClick writes the labels itself.
void TSonnensegelSimForm::einheiten_anzeigen()
{
    const QString einheit = QText(SimMasseinheit(ZentralkoerperEinheitFaktor, ZentralkoerperArt));
    Labelkm1->setText(einheit);
    Labelkm2->setText(einheit);
}

// The gate before a run or sweep. It goes from the single fields to the input as a whole, then to
// the environment and to a run already active, and ends at the first refusal. The run settings are
// applied last, so a command refused by an earlier check does not get as far as changing them. The
// caller may use e only after true.
bool TSonnensegelSimForm::lesen(SegelSimEingabe& e)
{
    if (!FelderLesen({{Startentfernung, &e.Startentfernung},
                      {Zielentfernung, &e.Zielentfernung},
                      {startgeschwindigkeit, &e.startgeschwindigkeit},
                      {Simdauer, &e.Simdauer},
                      {Segelflaeche, &e.Segelflaeche},
                      {Startgewicht, &e.Startgewicht},
                      {setpvalue, &e.setpvalue},
                      {Reflexion, &e.Reflexion}}))
        return false;
    // Meldung returns true when there was an error to report, so true means refusal here.
    if (Meldung(SegelSimPruefen(e)))
        return false;
    // The environment is program-wide and can have changed since the last command, so it is
    // checked each time and not once at construction.
    if (Meldung(SegelUmgebungPruefen(SegelUmgebung::Aktuell())))
        return false;
    // The windows share one flight state and one sweep table, which two runs at once would mix up.
    if (!KeinLaufAktiv())
        return false;
    // The run settings as the dialog shows them now.
    return IonentriebwerkSimSettingsForm()->SimWerteSetzen();
}

SegelUmgebung TSonnensegelSimForm::umgebung() const
{
    // A local copy: the interval set below counts for this command and leaves the program-wide
    // value alone.
    SegelUmgebung u = SegelUmgebung::Aktuell();
    // The waypoint interval as this window's plot dialog shows it, confirmed
    // or not, whatever another window's plot dialog last set.
    u.Wegepunktintervall = SegelGrafikeinstellungen->Wegepunktintervall->value();
    return u;
}

// Besides the menu bar it locks Button1 and the two settings dialogs, which are opened with show()
// and could otherwise still be used during a run. The callers' lambdas capture locals by
// reference, so befehl has to be finished when Lauf returns.
bool TSonnensegelSimForm::ausfuehren(const std::function<void()>& befehl, Qt::CursorShape zeiger)
{
    // Every command of the menus, their shortcuts included, except the stop.
    return Lauf({.sperren = {IonentriebwerkSimSettingsForm(), SegelGrafikeinstellungen, Button1},
                 .leisten = {MainMenu1},
                 .halt = {Abbruch1},
                 .zeiger = zeiger},
                befehl);
}

bool TSonnensegelSimForm::Berechnen(SegelStart start)
{
    SegelSimEingabe e;
    if (!lesen(e))
        return false;
    // Comes after lesen, so that this call does not store refused inputs. A sweep does not save
    // the fields.
    SaveFormValues(this, IniDateiPfadQt(), kSektion);
    BildfensterAlleFreigeben();
    // Environment and settings are copied before the run, so the run and the chart drawn after it
    // use the same values, whatever becomes of the program-wide ones meanwhile.
    const SegelUmgebung u = umgebung();
    const TIonentriebwerkSimEinstellungen settings = Simeinstellungen;
    const bool ok = ausfuehren([&] { SegelLauf(SegelZustandGlobal(), start, e, u, settings, tabelle_); });
    if (ok && Grafikenanzeigen->isChecked()) {
        SegelBahngrafik(SegelZustandGlobal(), e, u);
        BildfensterNeu(true);
        // Brings this window back to the front after the chart has been shown.
        activateWindow();
    }
    return ok;
}

// Keys that EscHaeltEigenenLaufAn does not take are passed on to the base class.
void TSonnensegelSimForm::keyPressEvent(QKeyEvent* e)
{
    // Esc stops the window's own run; it never closes the window.
    if (!EscHaeltEigenenLaufAn(*this, e))
        TRechnerDialog::keyPressEvent(e);
}

// The common part of the table and the chart command. On true, parameter and ausgaben are set and
// Segeltabelle holds the computed rows, possibly fewer than asked for after a stop.
bool TSonnensegelSimForm::sweep(int& parameter, std::vector<bool>& ausgaben)
{
    SegelSimEingabe e;
    if (!lesen(e))
        return false;
    // The options dialog is one instance for the whole program, so label and visibility are set
    // before each use and not taken as the last user left them.
    TSonnenSegelOptForm* opt = SonnenSegelOptForm();
    opt->Steplabel->setText(QStringLiteral("Step ..."));
    opt->Ausgabeparameter->setVisible(true);
    if (opt->exec() != QDialog::Accepted)
        return false;
    parameter = opt->Parameter();
    ausgaben = opt->Ausgaben();
    const double a = opt->Startwert->Value(), b = opt->Endwert->Value(), c = opt->stepwert->Value();
    // Read a second time because exec runs an event loop, so what the first check found need not
    // hold any more. The first call serves to report bad input before the options are asked for.
    if (!lesen(e))
        return false;
    const SegelUmgebung u = umgebung();
    const TIonentriebwerkSimEinstellungen settings = Simeinstellungen;
    const int item = parameter;
    // ok tells whether the command ran, fertig whether the sweep reached its end. A stopped sweep
    // gives ok without fertig: the function still returns true, but the final caption is not set.
    bool fertig = false;
    const bool ok = ausfuehren(
        [&] {
            fertig = SegelTabellenwerteBerechnen(
                SegelZustandGlobal(), e, u, settings, item, a, b, c, Segeltabelle(),
                [this](double v, double bis) { setWindowTitle(QText(SegelSweepTitel(v, bis))); });
        },
        Qt::WaitCursor);
    // A stopped or refused sweep leaves the caption at the last value it
    // started.
    if (ok && fertig)
        setWindowTitle(kTitelNachSweep);
    return ok;
}

bool TSonnensegelSimForm::TabelleBerechnenClick()
{
    // sweep replaces both values before it returns true, so neither -1 nor the empty list reaches
    // the output.
    int parameter = -1;
    std::vector<bool> ausgaben;
    if (!sweep(parameter, ausgaben))
        return false;
    // A stopped sweep still shows the rows it computed.
    SegelTabelleSchreiben(Segeltabelle(), parameter, ausgaben, erg::Tabellenform().erg);
    // The table window is shown first and the focus then taken back, so that work can go on in
    // this window.
    TabelleAnzeigenClick();
    activateWindow();
    return true;
}

bool TSonnensegelSimForm::GrafikenBerechnenClick()
{
    int parameter = -1;
    std::vector<bool> ausgaben;
    if (!sweep(parameter, ausgaben))
        return false;
    // Draws from the same sweep table as TabelleBerechnenClick, but writes no rows to the table
    // window.
    SegelSweepGrafik(Segeltabelle(), parameter, ausgaben);
    BildfensterNeu(false);
    return true;
}

void TSonnensegelSimForm::TabelleAnzeigenClick()
{
    // Zeigen is a callback that may be unset; the command then does nothing.
    if (erg::Tabellenform().Zeigen)
        erg::Tabellenform().Zeigen();
}

void TSonnensegelSimForm::GrafikenZeigenClick()
{
    // Without a chart window the pointer is null and the command does nothing.
    if (ShowImageForm) {
        ShowImageForm->show();
        ShowImageForm->raise();
    }
}

void TSonnensegelSimForm::SichereBahndatenClick()
{
    SegelZustand& z = SegelZustandGlobal();
    // Gesichert takes over Gelaufen instead of simply becoming true, so saving before a first run
    // does not pass for a saved orbit.
    z.SegelsondeGesichert = z.Segelsonde;
    z.Gesichert = z.Gelaufen;
}

// Needs only the start distance, so the other fields may still be invalid. The speed field is
// overwritten only after both checks have passed.
void TSonnensegelSimForm::Button1Click()
{
    double s = 0;
    if (!FelderLesen({{Startentfernung, &s}}))
        return;
    const SegelUmgebung u = SegelUmgebung::Aktuell();
    if (Meldung(SegelKreisgeschwindigkeitPruefen(s, u)))
        return;
    startgeschwindigkeit->SetValue(SegelKreisgeschwindigkeitStart(s, u));
}

// The result of exec is not looked at: units and step width follow the current ZentralkoerperArt
// however the dialog was closed, and a step width typed by hand is replaced.
void TSonnensegelSimForm::HimmelskoerperClick()
{
    HimmelskoerperEingabeForm()->exec();
    QString einheit;
    double schritt = 0;
    switch (ZentralkoerperArt) {
        case ASonneInKM: einheit = QStringLiteral("Mill. km"); schritt = 1000; break;
        case ASonneInAE: einheit = QStringLiteral("AE"); schritt = 1000; break;
        // These cases fall through to the Earth line: with AMond the labels read km and the step
        // becomes 10 seconds, against 1000 for the Sun.
        case APlanet:
        case AMond:
        case AFreieEingabe:
        case AErde: einheit = QStringLiteral("km"); schritt = 10; break;
        // An unlisted kind leaves labels and step width as they are.
        default: return;
    }
    Labelkm1->setText(einheit);
    Labelkm2->setText(einheit);
    setpvalue->SetValue(schritt);
}

void TSonnensegelSimForm::SimulationsvorgabenClick()
{
    TIonentriebwerkSimSettingsForm* d = IonentriebwerkSimSettingsForm();
    // The dialog is shared and the central body may have changed since it was last shown, so its
    // units are refreshed first.
    d->Setmasseinheiten();
    d->show();
    d->raise();
    d->activateWindow();
}

void TSonnensegelSimForm::VorgabenSolarsegelClick()
{
    TSonnensegelform d(this);
    // The zeros keep the values defined even if TryValue writes nothing; its result is not checked
    // because the numbers only prefill the sizing dialog.
    double v = 0, h = 0, m = 0;
    startgeschwindigkeit->TryValue(v);
    Startentfernung->TryValue(h);
    Startgewicht->TryValue(m);
    d.Startv = v;
    d.Starthoehe = h;
    d.Gesamtmasse = m;
    // "&ok" without "Berechnen" leaves the area as it is.
    if (d.exec() == QDialog::Accepted && d.Berechnet)
        Segelflaeche->SetValue(d.flaeche);
}

// False covers both a cancelled file choice and a failed write.
bool TSonnensegelSimForm::EingabenSpeichernClick()
{
    const QString pfad = DateiSpeichernWaehlen(this, kEingabefilter, QStringLiteral("ini"));
    if (pfad.isEmpty())
        return false;
    return SaveFormValuesFile(this, pfad);  // a failure is shown by the store
}

// True only means that a file was chosen. The loaded values are checked by lesen when the next
// command starts.
bool TSonnensegelSimForm::EingabenLadenClick()
{
    const QString pfad = DateiOeffnenWaehlen(this, kEingabefilter);
    if (pfad.isEmpty())
        return false;
    LoadFormValuesFile(this, pfad);
    return true;
}

// The flag only selects the filter order and the default ending; both commands write through
// ExportHtmlDatei.
bool TSonnensegelSimForm::GitterSpeichern(bool html)
{
    const QString pfad = DateiSpeichernWaehlen(this, html ? kHtmlfilter : kTextfilter,
                                               html ? QStringLiteral("htm") : QStringLiteral("txt"));
    if (pfad.isEmpty())
        return false;
    // An empty text means success; otherwise it is the message to show.
    const std::string fehler = erg::ExportHtmlDatei(tabelle_, pfad.toStdString());
    if (!fehler.empty())
        Meldung(fehler);
    return fehler.empty();
}
