/*
 * Builds the window for ion-drive flights, collects the inputs of a run, starts it and passes the
 * outcome to the result table, the chart and the follow-up commands. Vorbereiten checks the fields
 * and has the engine, module and settings dialogs fill the program-wide records; Ausfuehren locks
 * the controls, and IonenLauf then leaves its outcome in zustand_. The commands that continue,
 * compare or store a flight read zustand_, so they refer to this window's last run. The central
 * body comes from a dialog shared by the whole program, so each change made here is followed by
 * KoerperAnzeigen to bring the labels in line.
 */
#include "lowthrust/ion/ionensimulation_dialog.hpp"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>
#include <utility>

#include "charts/bildfenster_window.hpp"
#include "charts/grafikeinstellungen_dialog.hpp"
#include "core/keepalive.hpp"
#include "core/simulation/simulation.hpp"
#include "core/zahlenformat.hpp"
#include "lowthrust/ion/ionengrafik.hpp"
#include "lowthrust/ion/modulwahl_dialog.hpp"
#include "lowthrust/ion/triebwerkswahl_dialog.hpp"
#include "shell/ausgabe/ergebnis_export.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ausgabe/simeinstellungen.hpp"
#include "shell/ausgabe/tabellenform.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/laufanzeige_widget.hpp"
#include "shell/rechner/menueleiste_qt.hpp"
#include "shell/rechner/simeinstellungen_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"
#include "shell/settings_store_qt.hpp"

namespace {

// The constructor hands this section to SetWerteSektion and Vorbereiten saves under it. Both must
// use the same name, or the values saved before a run land in another section than the window's
// own.
const QString kSektion = QStringLiteral("Ionentriebwerkssimulation");

std::map<std::string, TIonenfensterErweiterung>& erweiterungen()
{
    // A function-local static is built on the first call, so a registration made during the static
    // initialisation of another source file finds a finished map. The map is sorted by name, so
    // extensions run in the order of their names and not of their registration.
    static std::map<std::string, TIonenfensterErweiterung> m;
    return m;
}

}  // namespace

// Only windows constructed afterwards get the extension, because the constructor walks the map
// once and open windows are not revisited. The function must not be empty: calling an empty
// std::function throws, here in the middle of building a window.
void RegistriereIonenfensterErweiterung(const std::string& name, TIonenfensterErweiterung erweiterung)
{
    erweiterungen()[name] = std::move(erweiterung);
}

TIonentriebwerkSimform::TIonentriebwerkSimform(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("IonentriebwerkSimform"), QStringLiteral("IonentriebwerkSimform"))
{
    SetWerteSektion(kSektion);
    felder_bauen();
    menues_bauen();
    // Fields and menu bar must exist by now, since an extension may look up a menu with Menuepunkt
    // or use a field. GrafikeinstellungenIonenForm is still null at this point, so an extension
    // may touch it only later, for instance inside a command.
    for (const auto& [name, erweiterung] : erweiterungen())
        erweiterung(*this);
    EinstellungenLaden();
    // Each window has its own plot dialog, and as its parent the window deletes it. The three
    // dialogs fetched below are shared by all windows.
    GrafikeinstellungenIonenForm = new TGrafikeinstellungenIonenForm(this);
    // The program's engine, module and settings dialogs: creating them
    // takes their fields over into the records the runs read.
    IonentriebwerksSelectForm();
    IonenantriebaufteilungForm();
    IonentriebwerkSimSettingsForm();
    // Replaces the provisional label texts from felder_bauen with those of the body chosen at the
    // moment.
    KoerperAnzeigen();
}

void TIonentriebwerkSimform::felder_bauen()
{
    // A default-constructed input supplies the start values, so a default changed in the struct
    // reaches the window without a second edit here.
    const IonenSimEingabe start;
    const auto feld = [this](const char* name, double wert) {
        TZahlenEdit* f = Zahlfeld(name, wert);
        f->SetNachkommastellen(2);
        return f;
    };
    Startentfernung = feld("Startentfernung", start.Startentfernung);
    startgeschwindigkeit = feld("startgeschwindigkeit", start.startgeschwindigkeit);
    Zielentfernung = feld("Zielentfernung", start.Zielentfernung);
    Simdauer = feld("Simdauer", start.Simdauer);
    setpvalue = feld("setpvalue", start.setpvalue);
    Labelkm1 = new QLabel(QStringLiteral("Mill. km"), this);
    Labelkm1->setObjectName(QStringLiteral("Labelkm1"));
    Labelkm2 = new QLabel(QStringLiteral("Mill. km"), this);
    Labelkm2->setObjectName(QStringLiteral("Labelkm2"));
    Koerperlabel = new QLabel(QStringLiteral("Erde"), this);
    Koerperlabel->setObjectName(QStringLiteral("Koerperlabel"));
    EinflussButton = Knopf(this, "EinflussButton", QStringLiteral("Einflussphäre"), false);
    V_Kreisbutton = Knopf(this, "V_Kreisbutton", QStringLiteral("v Kreis"), false);
    ErdButton = Knopf(this, "ErdButton", QStringLiteral("Erde"), false);
    SonneButton = Knopf(this, "SonneButton", QStringLiteral("Sonne"), false);

    auto* felder = new QGridLayout;
    const auto zeile = [felder](const QString& label, TZahlenEdit* f, QWidget* einheit, QWidget* knopf) {
        Feldzeile(felder, label, f);
        // Feldzeile has to come first: the last row of the grid is then the one it has just added,
        // and unit and button go beside the field in columns 2 and 3.
        const int r = felder->rowCount() - 1;
        if (einheit)
            felder->addWidget(einheit, r, 2);
        if (knopf)
            felder->addWidget(knopf, r, 3);
    };
    const auto text = [this](const QString& t) { return new QLabel(t, this); };
    zeile(QStringLiteral("Startentfernung"), Startentfernung, Labelkm1, nullptr);
    zeile(QStringLiteral("Startgeschwindigkeit:"), startgeschwindigkeit, text(QStringLiteral("m/s")), V_Kreisbutton);
    zeile(QStringLiteral("Zielentfernung:"), Zielentfernung, Labelkm2, EinflussButton);
    zeile(QStringLiteral("Simulationsdauer:"), Simdauer, text(QStringLiteral("Tage")), nullptr);
    zeile(QStringLiteral("Schrittweite:"), setpvalue, text(QStringLiteral("s")), nullptr);
    auto* koerper = new QHBoxLayout;
    koerper->addWidget(Koerperlabel);
    koerper->addStretch();
    koerper->addWidget(ErdButton);
    koerper->addWidget(SonneButton);
    // The run's simulated time against its duration (the coast after it
    // counts anew from 0).
    Laufanzeige = new TLaufanzeige(
        this,
        [this] {
            // Read afresh from the run record at each call. Both times are in seconds and are
            // turned into days: an Abbruchzeit of 43,200,000 s is day 500, and with a Maxzeit of
            // 172,800,000 s, or 2000 days, the fraction is 0.25.
            const double tag = zustand_.Simrecord.Abbruchzeit / 86400.0;
            const double tage = zustand_.Simrecord.Maxzeit / 86400.0;
            return TLaufanzeige::Stand{tag / tage, QText(zahlen::Format("Tag %.0n von %.0n", {tag, tage}))};
        },
        false);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(felder);
    haupt->addLayout(koerper);
    haupt->addWidget(Laufanzeige);
    // Ties the window to its size hint: it cannot be resized by hand, but it grows or shrinks when
    // a label such as Koerperlabel gets a longer or shorter text.
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    connect(ErdButton, &QPushButton::clicked, this, [this] { ErdButtonClick(); });
    connect(SonneButton, &QPushButton::clicked, this, [this] { SonneButtonClick(); });
    connect(V_Kreisbutton, &QPushButton::clicked, this, [this] { V_KreisbuttonClick(); });
    connect(EinflussButton, &QPushButton::clicked, this, [this] { EinflussButtonClick(); });
}

void TIonentriebwerkSimform::menues_bauen()
{
    // The bar must exist before the calls below, which add their menus to it; their order is the
    // order on the bar. Abbruch1 is an action directly on the bar, and Ausfuehren names it as the
    // exception when it locks the rest.
    MainMenu1 = Menueleiste(this);
    datei_menue();
    bearbeiten_menue();
    berechnen_menue();
    bahnen_menue();
    vorgaben_menue();
    Abbruch1 = MainMenu1->addAction(QStringLiteral("&Abbruch"));
    Abbruch1->setObjectName(QStringLiteral("Abbruch1"));
    // It stops this window's run; a run of another window goes on.
    connect(Abbruch1, &QAction::triggered, this, [this] {
        EigenenLaufAnhalten(*this);
        unsetCursor();
    });
}

QMenu* TIonentriebwerkSimform::Menuepunkt(const QString& name) const
{
    // The search compares Qt object names, not captions, and covers only menus that are direct
    // children of the bar, so a nested submenu is not found. An unknown name gives a null pointer,
    // which the caller has to check.
    return MainMenu1->findChild<QMenu*>(name, Qt::FindDirectChildrenOnly);
}

void TIonentriebwerkSimform::datei_menue()
{
    QMenu* datei = Menue(MainMenu1, QStringLiteral("&Datei"));
    HTMLSpeichern1 =
        Menuebefehl(datei, "HTMLSpeichern1", QStringLiteral("&HTML Speichern"), [this] { HTMLSpeichernClick(); });
    TextSpeichern1 =
        Menuebefehl(datei, "TextSpeichern1", QStringLiteral("Text speichern"), [this] { TextSpeichernClick(); });
    EingabenLaden1 =
        Menuebefehl(datei, "EingabenLaden1", QStringLiteral("Eingaben laden"), [this] { EingabenLadenClick(); });
    EingabenSpeichern1 = Menuebefehl(datei, "EingabenSpeichern1", QStringLiteral("Eingaben speichern"),
                                     [this] { EingabenSpeichernClick(); });
    Beenden1 = Menuebefehl(datei, "Beenden1", QStringLiteral("&Beenden"), [this] { close(); });
}

void TIonentriebwerkSimform::bearbeiten_menue()
{
    QMenu* bearbeiten = Menue(MainMenu1, QStringLiteral("&Bearbeiten"));
    // Clears only the flag: fields and last result stay, and the next Vorbereiten reads the module
    // from its dialog again instead of continuing with the one left by NeueVorgabeClick.
    NeueBerechnung1 = Menuebefehl(bearbeiten, "NeueBerechnung1", QStringLiteral("&Neue Berechnung"),
                                  [this] { zustand_.NoUpdate = false; });
    // Nothing gets selected in the table. This command and the next both put the table window's
    // grid on the clipboard and differ only in the export format. They use no state of this
    // window, so they copy whatever the shared table holds.
    Allesmarkieren1 = Menuebefehl(bearbeiten, "Allesmarkieren1", QStringLiteral("&Alles markieren"), [] {
        QGuiApplication::clipboard()->setText(QText(erg::ExportZwischenablageText(erg::Tabellenform().erg)));
    });
    Kopieren1 = Menuebefehl(bearbeiten, "Kopieren1", QStringLiteral("&Kopieren"), [] {
        QGuiApplication::clipboard()->setText(QText(erg::ExportTabulatorText(erg::Tabellenform().erg)));
    });
    NeueVorgabe1 = Menuebefehl(bearbeiten, "NeueVorgabe1", QStringLiteral("Ergebnis -> Neue Vorgabe"),
                               [this] { NeueVorgabeClick(); });
    SichereErgebnis1 = Menuebefehl(bearbeiten, "SichereErgebnis1", QStringLiteral("Sichere Ergebnis für Vergleich"),
                                   [this] { SichereErgebnisClick(); });
}

void TIonentriebwerkSimform::berechnen_menue()
{
    // The studies follow it (ionenberechnen_window.hpp).
    QMenu* berechnen = Menue(MainMenu1, QStringLiteral("&Berechnen"));
    Simulation1 = Menuebefehl(
        berechnen, "Simulation1", QStringLiteral("Simulation"), [this] { NeueBeechnung(); },
        QKeySequence(Qt::CTRL | Qt::Key_B));
}

void TIonentriebwerkSimform::bahnen_menue()
{
    QMenu* bahnen = Menue(MainMenu1, QStringLiteral("&Bahnen"));
    SpeichereBahn1 =
        Menuebefehl(bahnen, "SpeichereBahn1", QStringLiteral("&Speichere Bahn"), [this] { SpeichereBahnClick(); });
    LadeBahn1 = Menuebefehl(bahnen, "LadeBahn1", QStringLiteral("Lade Bahn"), [this] { LadeBahnClick(); });
    Vergleiche1 = Menuebefehl(bahnen, "Vergleiche1", QStringLiteral("Vergleiche mit aktueller Bahn"),
                              [this] { VergleicheClick(); });
    // Without a command it stays disabled, as in the main window.
    QAction* eingaben = bahnen->addAction(QStringLiteral("Benutze Eingaben"));
    eingaben->setObjectName(QStringLiteral("BenutzeEingaben1"));
    eingaben->setEnabled(false);
}

void TIonentriebwerkSimform::vorgaben_menue()
{
    QMenu* vorgaben = Menue(MainMenu1, QStringLiteral("&Vorgaben"));
    Simulationsvorgaben1 = Menuebefehl(
        vorgaben, "Simulationsvorgaben1", QStringLiteral("Simulationsvorgaben"), [this] { SimulationsvorgabenClick(); },
        QKeySequence(Qt::CTRL | Qt::Key_V));
    Modulwahl1 = Menuebefehl(
        vorgaben, "Modulwahl1", QStringLiteral("Modulwahl"), [this] { ModulwahlClick(); },
        QKeySequence(Qt::CTRL | Qt::Key_M));
    Ionentriebwerkswahl1 = Menuebefehl(
        vorgaben, "Ionentriebwerkswahl1", QStringLiteral("Ionentriebwerkswahl"), [this] { IonentriebwerkswahlClick(); },
        QKeySequence(Qt::CTRL | Qt::Key_T));
    Himmelskoerper1 = Menuebefehl(
        vorgaben, "Himmelskoerper1", QStringLiteral("Himmelskörper"), [this] { HimmelskoerperClick(); },
        QKeySequence(Qt::CTRL | Qt::Key_K));
    Grafikeinstellungen1 = Menuebefehl(vorgaben, "Grafikeinstellungen1", QStringLiteral("Grafikeinstellungen"),
                                       [this] { GrafikeinstellungenIonenForm->show(); });
    // The empty handler is intended to do nothing: the item is a plain switch whose check mark Qt
    // toggles itself. NeueBeechnung reads it after a run, so switching it on does not draw a
    // flight that is already finished.
    ZeigeGrafik1 = Menuebefehl(vorgaben, "ZeigeGrafik1", QStringLiteral("Zeige Grafik"), [] {});
    ZeigeGrafik1->setCheckable(true);
    ZeigeGrafik1->setChecked(true);
}

// Works in two stages: FelderLesen turns the texts into numbers, then IonenSimPruefen judges their
// ranges. A step of 0 is a readable number and is refused only by the second. After false, `e` may
// be partly or wholly filled and must not be used.
bool TIonentriebwerkSimform::Lesen(IonenSimEingabe& e)
{
    if (!FelderLesen({{Startentfernung, &e.Startentfernung},
                      {startgeschwindigkeit, &e.startgeschwindigkeit},
                      {Zielentfernung, &e.Zielentfernung},
                      {Simdauer, &e.Simdauer},
                      {setpvalue, &e.setpvalue}}))
        return false;
    // Meldung returns true when there was an error to show, hence the negation.
    return !Meldung(IonenSimPruefen(e));
}

// The first list names the dialogs and buttons outside the menu bar that could change the inputs
// during a run; the bar is locked as a whole, with Abbruch1 exempted so the run can still be
// stopped. The designated initialisers must follow the member order of the struct. NeueBeechnung
// takes a false result as no finished run and draws no chart.
bool TIonentriebwerkSimform::Ausfuehren(const std::function<void()>& befehl, TLaufanzeige* anzeige)
{
    // Every command of the menus, their shortcuts included, except the stop.
    return Lauf({.sperren = {IonentriebwerksSelectForm(), IonenantriebaufteilungForm(),
                             IonentriebwerkSimSettingsForm(), GrafikeinstellungenIonenForm, EinflussButton,
                             V_Kreisbutton, ErdButton, SonneButton},
                 .leisten = {MainMenu1},
                 .halt = {Abbruch1},
                 .anzeige = anzeige},
                befehl);
}

// The order goes from checks to writes. Unreadable fields or another active run end it before
// anything is saved or a shared record changes. A refusal by the module or settings dialog comes
// later, when the fields are already saved and the engine record is set.
bool TIonentriebwerkSimform::Vorbereiten(IonenSimEingabe& e)
{
    if (!Lesen(e))
        return false;
    if (!KeinLaufAktiv())
        return false;
    SaveFormValues(this, IniDateiPfadQt(), kSektion);
    IonentriebwerksSelectForm()->SetzeIonentriebwerksWerte();
    // With NoUpdate set, the short circuit skips SetzeModulWerte, so the module record that
    // NeueVorgabeClick took from the last result survives. Reading the dialog here would replace
    // it.
    if (!zustand_.NoUpdate && !IonenantriebaufteilungForm()->SetzeModulWerte())
        return false;
    return IonentriebwerkSimSettingsForm()->SimWerteSetzen();
}

bool TIonentriebwerkSimform::NeueBeechnung()
{
    IonenSimEingabe e;
    if (!Vorbereiten(e))
        return false;
    BildfensterAlleFreigeben();
    // Body and input are fixed once for the whole run. The command captures `e` and `k` by
    // reference, so it must have ended before this method returns; it cannot be handed to
    // something that runs it later.
    const IonenKoerper k = IonenKoerper::Aktuell();
    const bool ok = Ausfuehren(
        [&] {
            IonenLauf(zustand_, e, k, Ionentriebwerk, Ionentriebwerksmodul, Simeinstellungen,
                      IonenProtokoll::Aktuell(), erg::ErgTab());
        },
        Laufanzeige);
    // A switched-off chart does not count as a failure: the return value tells only whether the
    // run went through.
    if (ok && ZeigeGrafik1->isChecked())
        grafik_zeigen(e);
    return ok;
}

// Takes the input the run was made with, not the present contents of the fields. activateWindow
// comes last to ask for the keyboard focus back after the chart window has been handled.
void TIonentriebwerkSimform::grafik_zeigen(const IonenSimEingabe& e)
{
    ZeichneIonenSimulation(zustand_, e, IonenKoerper::Aktuell());
    BildfensterNeu(true);
    activateWindow();
}

// Changes labels only; the numbers in the distance fields stay and count in the new unit. An entry
// of 150 means 150,000 m with F = 1000, but 1.5e11 m with F = 1e9. A body that is neither Sun nor
// Earth is shown by its name, and if that is empty the label keeps its former text.
void TIonentriebwerkSimform::KoerperAnzeigen()
{
    const IonenKoerper k = IonenKoerper::Aktuell();
    const QString einheit = QText(SimMasseinheit(k.F, k.Art));
    Labelkm1->setText(einheit);
    Labelkm2->setText(einheit);
    if (k.IstSonne())
        Koerperlabel->setText(QStringLiteral("Sonnenumlaufbahn"));
    else if (k.Art == AErde)
        Koerperlabel->setText(QStringLiteral("Erdumlaufbahn"));
    else if (const std::string name = HimmelskoerperEingabeForm()->Eingabe().Bezeichnung; !name.empty())
        Koerperlabel->setText(QStringLiteral("Orbit um: ") + QText(name));
}

void TIonentriebwerkSimform::ErdButtonClick()
{
    THimmelskoerperEingabeForm* d = HimmelskoerperEingabeForm();
    d->SetAuswahl(AErde);
    // SetValues has to follow the selection and precede KoerperAnzeigen, which reads the
    // program-wide choice and not the dialog's buttons.
    d->SetValues();
    KoerperAnzeigen();
    // A low Earth orbit takes roughly 5,200 s, so a step of 10 s gives some 520 steps per
    // revolution, while the 1000 s used for the Sun would leave about five.
    setpvalue->SetValue(10);
}

void TIonentriebwerkSimform::SonneButtonClick()
{
    THimmelskoerperEingabeForm* d = HimmelskoerperEingabeForm();
    d->SetAuswahl(ASonneInKM);
    d->SetValues();
    KoerperAnzeigen();
    // One revolution at the Earth's distance from the Sun takes about 31.6 million s, which is
    // still some 31,600 steps of 1000 s.
    setpvalue->SetValue(1000);
}

void TIonentriebwerkSimform::HimmelskoerperClick()
{
    // exec() blocks until the dialog is closed, and its result is not asked for. Labels and step
    // are therefore set again in either case, and a step entered by hand is replaced.
    HimmelskoerperEingabeForm()->exec();
    KoerperAnzeigen();
    setpvalue->SetValue(IonenKoerper::Aktuell().IstSonne() ? 1000 : 10);
}

void TIonentriebwerkSimform::V_KreisbuttonClick()
{
    IonenSimEingabe e;
    // Only the start distance is read, so an unreadable entry elsewhere does not block the button;
    // the other members of `e` keep their defaults. For Earth, 150 km above the surface gives
    // about 7,800 m/s.
    if (!FelderLesen({{Startentfernung, &e.Startentfernung}}))
        return;
    const IonenKoerper k = IonenKoerper::Aktuell();
    if (Meldung(KreisgeschwindigkeitPruefen(e, k)))
        return;
    startgeschwindigkeit->SetValue(KreisgeschwindigkeitStart(e, k));
}

void TIonentriebwerkSimform::EinflussButtonClick()
{
    const IonenKoerper k = IonenKoerper::Aktuell();
    if (Meldung(EinflussphaerePruefen(k)))
        return;
    // Reached only after the check, so a refusal leaves both the stop item and the target field as
    // they were. The stop item belongs to the shared settings dialog, so the change also holds for
    // other windows' next runs.
    RadioSetzen(IonentriebwerkSimSettingsForm()->Abbruchmode, Zieldisterreicht);
    Zielentfernung->SetValue(EinflussphaereZiel(k));
}

void TIonentriebwerkSimform::SimulationsvorgabenClick()
{
    TIonentriebwerkSimSettingsForm* d = IonentriebwerkSimSettingsForm();
    // The central body may have changed since the dialog was last shown, so its units are set on
    // each call. show() does not block; raise() and activateWindow() bring an already open dialog
    // to the front.
    d->Setmasseinheiten();
    d->show();
    d->raise();
    d->activateWindow();
}

void TIonentriebwerkSimform::ModulwahlClick()
{
    TIonenantriebaufteilungForm* d = IonenantriebaufteilungForm();
    d->show();
    d->raise();
    d->activateWindow();
}

void TIonentriebwerkSimform::IonentriebwerkswahlClick()
{
    IonentriebwerksSelectForm()->exec();
}

void TIonentriebwerkSimform::keyPressEvent(QKeyEvent* e)
{
    // Esc stops the window's own run; it never closes the window.
    if (!EscHaeltEigenenLaufAn(*this, e))
        TRechnerDialog::keyPressEvent(e);
}

namespace {
const QString kEingabefilter = QStringLiteral("Eingabedateien (*.ini);;Alle Dateien (*)");
const QString kTextfilter = QStringLiteral("HTML (*.htm *.html *.shtm *.shtml);;Texte (*.txt);;Alles (*)");
}  // namespace

bool TIonentriebwerkSimform::EingabenSpeichernClick()
{
    const QString pfad = DateiSpeichernWaehlen(this, kEingabefilter, QStringLiteral("ini"));
    if (pfad.isEmpty())
        return false;
    // The casts give the braced list one common element type, without which the loop would not
    // compile. The first failure ends the loop, and sections already written by then are not taken
    // back.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(HimmelskoerperEingabeForm()),
                       static_cast<QWidget*>(IonentriebwerksSelectForm()),
                       static_cast<QWidget*>(IonenantriebaufteilungForm()),
                       static_cast<QWidget*>(IonentriebwerkSimSettingsForm())})
        if (!SaveFormValuesFile(w, pfad))
            return false;  // the store said why
    return true;
}

bool TIonentriebwerkSimform::EingabenLadenClick()
{
    const QString pfad = DateiOeffnenWaehlen(this, kEingabefilter);
    if (pfad.isEmpty())
        return false;
    // Five sections of one file, opened once: the backup rule runs once and
    // a damaged file is reported once.
    const TWerteDateiLesen datei(this, pfad);
    datei.LadenFile(this);
    datei.LadenFile(HimmelskoerperEingabeForm());
    // Loading fills the dialog; SetValues then has to take the choice over before KoerperAnzeigen
    // reads it. The engine, module and settings dialogs below follow the same pattern of loading
    // first and handing over to the run records second.
    HimmelskoerperEingabeForm()->SetValues();
    KoerperAnzeigen();
    datei.LadenFile(IonentriebwerksSelectForm());
    IonentriebwerksSelectForm()->SetzeIonentriebwerksWerte();
    datei.LadenFile(IonenantriebaufteilungForm());
    IonenantriebaufteilungForm()->SetzeModulWerte();
    TIonentriebwerkSimSettingsForm* s = IonentriebwerkSimSettingsForm();
    datei.LadenFile(s);
    // The two handlers are called by hand so that whatever depends on these controls follows the
    // loaded values before SimWerteSetzen takes the settings over.
    s->DistanzCheckedClick();
    s->AbbruchmodeClick();
    s->SimWerteSetzen();
    return true;
}

bool TIonentriebwerkSimform::HTMLSpeichernClick()
{
    const QString pfad = DateiSpeichernWaehlen(this, kTextfilter, QStringLiteral("htm"));
    if (pfad.isEmpty())
        return false;
    // An empty string means success; otherwise it is the message to show. toStdString passes the
    // path on as UTF-8.
    const std::string fehler = erg::ExportHtmlDatei(erg::ErgTab(), pfad.toStdString());
    if (!fehler.empty())
        Meldung(fehler);
    return fehler.empty();
}

bool TIonentriebwerkSimform::TextSpeichernClick()
{
    // "Text speichern" has always written the table window's grid as HTML.
    const QString pfad = DateiSpeichernWaehlen(this, kTextfilter, QStringLiteral("htm"));
    if (pfad.isEmpty())
        return false;
    const std::string fehler = erg::ExportHtmlDatei(erg::Tabellenform().erg, pfad.toStdString());
    if (!fehler.empty())
        Meldung(fehler);
    return fehler.empty();
}

bool TIonentriebwerkSimform::NeueVorgabeClick()
{
    // Without a result to continue from nothing changes.
    const IonenKoerper k = IonenKoerper::Aktuell();
    if (Meldung(ErgebnisNeueVorgabePruefen(zustand_, k)))
        return false;
    // The module as the last run left it becomes the program-wide record that the next IonenLauf
    // is given. This happens only after the check, so a refused call leaves the record alone.
    Ionentriebwerksmodul = zustand_.Simrecord.Ionentriebwerk.Modul;
    const IonenNeueVorgabe n = ErgebnisNeueVorgabe(zustand_, k);
    startgeschwindigkeit->SetValue(n.startgeschwindigkeit);
    Startentfernung->SetValue(n.Startentfernung);
    // Without this flag the next Vorbereiten would overwrite the module record from its dialog,
    // and SimdatenSetzen would not carry the total time on. "Neue Berechnung" clears it again.
    zustand_.NoUpdate = true;
    SimulationsvorgabenClick();
    return true;
}

// Assigns the whole run state member by member, the powered path and a saved first stage included.
// There is one such slot per window, and a further call replaces its contents.
void TIonentriebwerkSimform::SichereErgebnisClick() { gesichert_ = zustand_; }

// The kept result goes in first and the current one second; swapping them would exchange the two
// sides of the comparison.
void TIonentriebwerkSimform::VergleicheClick() { BahnVergleich(gesichert_, zustand_, erg::ErgTab()); }

// This store is separate from gesichert_, so the result kept for comparison is untouched.
// LadeBahnClick reads from here.
void TIonentriebwerkSimform::SpeichereBahnClick() { GespeicherteBahn = BahnDesErgebnisses(zustand_); }

// Passes three gates before a field changes: the stored path must fit the run record, the entered
// text must be a number, and the path must offer a start at that distance. The first and last show
// a message, while a cancelled or unreadable entry ends silently.
bool TIonentriebwerkSimform::LadeBahnClick()
{
    if (Meldung(LadeBahnPruefen(GespeicherteBahn, zustand_.Simrecord)))
        return false;
    bool ok = false;
    const QString text = QInputDialog::getText(this, QStringLiteral("Startentfernung eingeben"),
                                               QStringLiteral("Bahn ab .. km"), QLineEdit::Normal, QString(), &ok);
    double x = 0;
    if (!ok || !zahlen::TextZuZahl(text.trimmed().toStdString(), x))
        return false;
    if (Meldung(LadeBahnStartPruefen(GespeicherteBahn, zustand_.Simrecord, x)))
        return false;
    // Distance and speed both come from the same `x`, so the two fields together describe one
    // point of the stored path.
    Startentfernung->SetValue(x);
    startgeschwindigkeit->SetValue(LadeBahnGeschwindigkeit(GespeicherteBahn, zustand_.Simrecord, x));
    return true;
}
