/*
 * Builds the window for entering an ascent's stages, payload, target orbit and pitch points, and
 * carries the numbers between its widgets and the member Designer, which does the calculating. The
 * builders give fields and menu entries object names, and those names are the keys by which values
 * and actions are found again later. FelderLesen takes the widgets into Designer.Felder and on
 * into the model, and FelderAnzeigen brings results back, so a command has to read before it works
 * and show afterwards. The open windows are kept in one list, through which Schleife locks them
 * together while a run lasts.
 */
#include "ascent/designer/aufstiegsdesigner_window.hpp"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "core/keepalive.hpp"
#include "core/zahlenformat.hpp"
#include "shell/anwendung_dienste.hpp"
#include "shell/menu_registry.hpp"
#include "shell/settings_store_qt.hpp"
#include "shell/rechner/fensterplatz_qt.hpp"
#include "shell/rechner/menueleiste_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

namespace {

// The settings section of every designer window.
const QString kSektion = QStringLiteral("Aufstiegsbahn");

// Function-local, so the list exists from its first use whatever the order of static
// initialisation. It holds plain pointers and owns none of the windows: the constructor appends a
// window, the destructor takes it out.
std::vector<TAufstiegsbahnEingabeForm*>& alle_designer()
{
    static std::vector<TAufstiegsbahnEingabeForm*> v;
    return v;
}

// Function-local for the same reason: a registration made during static initialisation still finds
// a constructed list.
std::vector<TDesignerErweiterung>& erweiterungen()
{
    static std::vector<TDesignerErweiterung> v;
    return v;
}

// True just while the function handed to Schleife is running. One flag serves all designer
// windows, because a run concerns them together.
bool g_beschaeftigt = false;

// Strips the mnemonic marks so that menu titles compare by their visible text: "S&imulation"
// becomes "Simulation".
QString ohne_kuerzel(QString s) { return s.remove(QLatin1Char('&')); }

}  // namespace

// Takes effect for windows constructed afterwards: the constructor calls each entry once, when
// form and menus exist but the settings are not yet loaded. A window that is already open is not
// extended.
void RegistriereDesignerErweiterung(TDesignerErweiterung erweiterung)
{
    erweiterungen().push_back(std::move(erweiterung));
}

// Windows already built keep what the extensions added to them; only later windows go without.
void DesignerErweiterungenLeeren() { erweiterungen().clear(); }

TAufstiegsbahnEingabeForm::TAufstiegsbahnEingabeForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("AufstiegsbahnEingabeForm"), QStringLiteral("Aufsteigsbahnvorgaben"),
                     Einstellungen::Position)
{
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    felder_bauen();
    menues_bauen();
    for (const auto& e : erweiterungen())
        e(*this);
    alle_designer().push_back(this);
    beobachter_ = anwendung::RegistriereListenBeobachter([this] { ZorbelnlisteAktualisieren(); });

    // The stored fields, options and menu states, then the model follows
    // them; no run has been made in this window.
    LoadFormValues(this, IniDateiPfadQt(), kSektion);
    // Needed even if loading changed no option: option() sets the initial check marks before it
    // connects the signal, so the preset "ChangeWinkel" has not reached Designer until this call.
    optionen_uebernehmen();
    Designer.Modell.OptModus = TNoSelection;
    // Unlike FelderLesen, which gives up at the first bad field, this takes over each valid number
    // by itself. A field that is absent or holds no valid number leaves the start value in
    // Designer.Felder.
    for (const std::string& n : Feldnamen())
        if (const TZahlenEdit* f = Feld(QText(n)); f && f->IsValid())
            *FeldZeiger(Designer.Felder, n) = f->Value();
    Designer.Felder.Rechenmodus = RadioIndex(Rechenmodus);
    Designer.Felder.Einfach = Einfach->isChecked();
    ZorbelnlisteAktualisieren();
    StartdatenAnzeigen();
    Rechenmodus->setEnabled(true);
    Feld(QStringLiteral("c3input"))->setEnabled(false);
    connect(this, &QDialog::finished, this, [this] { einstellungen_speichern(); });
    // Opened while a designer's run lasts: locked with the others.
    if (TLaufrahmen* lauf = TLaufrahmen::Laufender(); g_beschaeftigt && lauf) {
        // Schleife collected its windows before this one existed, so the window has to hand its
        // own widgets to the run in progress.
        Laufvorgaben v;
        sperre_dazu(v);
        lauf->Dazu(v);
    }
}

TAufstiegsbahnEingabeForm::~TAufstiegsbahnEingabeForm()
{
    // The base class hides the window when it goes, and a field losing the
    // focus then would call back into members that are gone.
    for (QObject* o : findChildren<QObject*>())
        disconnect(o, nullptr, this, nullptr);
    // The observer's callback and the window list both hold this window's address. Left in place,
    // the next list refresh or the next run would call into a destroyed object.
    anwendung::EntferneListenBeobachter(beobachter_);
    auto& v = alle_designer();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// ---------------------------------------------------------------------------
// Building the form

void TAufstiegsbahnEingabeForm::felder_bauen()
{
    const TDesignerFelder start;  // the fields' start values
    // Each builder creates its group box, which the layouts below then take in. felder_verbinden
    // has to come last, because it walks felder_ and connects the list, the mode group and the
    // buttons made by the builders.
    stufenbox_bauen(start);
    zielorbit_bauen(start);
    wegepunkte_bauen();
    auto* unten = new QHBoxLayout;
    unten->addWidget(GroupBox2, 1);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(GroupBox1);
    haupt->addLayout(unten);
    haupt->addWidget(GroupBox3);
    felder_verbinden();
}

// Creates a number field and enters it in felder_, the list that reading, showing and the start
// summary walk. The name must be one that FeldZeiger knows, since its result is dereferenced there
// without a check.
TZahlenEdit* TAufstiegsbahnEingabeForm::feld(const std::string& name, QWidget* eltern, int breite)
{
    TZahlenEdit* f = Zahlfeld(name.c_str(), 0, eltern);
    f->setFixedWidth(breite);
    f->setAlignment(Qt::AlignRight);
    felder_.push_back(f);
    return f;
}

// GroupBox1 is created first because the partial builders use it as parent. The stage grid ends up
// top left with the mode group below it; the payload fields and the vehicle list share the right
// column across both rows.
void TAufstiegsbahnEingabeForm::stufenbox_bauen(const TDesignerFelder& start)
{
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    QGridLayout* stufen = stufengitter_bauen(start);
    QGridLayout* weitere = nutzlastfelder_bauen(start);
    rechenmodus_bauen();
    zorbelnliste_bauen();
    auto* rechts = new QVBoxLayout;
    rechts->addLayout(weitere);
    rechts->addWidget(Bezeichnung, 1);
    auto* g1 = new QGridLayout(GroupBox1);
    g1->addLayout(stufen, 0, 0);
    g1->addLayout(rechts, 0, 1, 2, 1);
    g1->addWidget(Rechenmodus, 1, 0);
    g1->setColumnStretch(1, 1);
}

QGridLayout* TAufstiegsbahnEingabeForm::stufengitter_bauen(const TDesignerFelder& start)
{
    // One column per stage.
    auto* stufen = new QGridLayout;
    stufen->setHorizontalSpacing(4);
    stufen->setVerticalSpacing(2);
    // Row 0 holds the headings and column 0 the captions, so stage i sits in column i and entry r
    // of Stufenreihen in row r + 1. The third entry (r = 2) for stage 4 is therefore at row 3,
    // column 4.
    for (int i = 1; i <= 6; ++i) {
        auto* l = new QLabel(QStringLiteral("Stufe %1").arg(i), GroupBox1);
        l->setAlignment(Qt::AlignCenter);
        stufen->addWidget(l, 0, i);
    }
    // Matched to Stufenreihen by position alone: the loop runs over Stufenreihen and indexes this
    // array with the same r. A row added, removed or moved there needs the same change here.
    const char* beschriftung[] = {"Vollmasse:", "Leermasse:", "Schub: [kn]", "Schub Vakuum", "Fläche",
                                  "T-0",        "Brenndauer:", "Anzahl",     "Spez. impuls:"};
    for (std::size_t r = 0; r < Stufenreihen.size(); ++r) {
        stufen->addWidget(new QLabel(QString::fromUtf8(beschriftung[r]), GroupBox1), static_cast<int>(r) + 1, 0);
        for (int i = 1; i <= 6; ++i) {
            // The field's name is the row's prefix followed by the stage number, such as
            // "Anzahl3". FelderLesen and FelderAnzeigen find the value again through this name.
            TZahlenEdit* f = feld(std::string(Stufenreihen[r].praefix) + std::to_string(i), GroupBox1);
            // The row's member pointer selects the array within start. The arrays are indexed by
            // stage number from 1, so slot 0 gets no field.
            f->SetValue((start.*Stufenreihen[r].werte)[static_cast<std::size_t>(i)]);
            stufen->addWidget(f, static_cast<int>(r) + 1, i);
        }
    }
    return stufen;
}

QGridLayout* TAufstiegsbahnEingabeForm::nutzlastfelder_bauen(const TDesignerFelder& start)
{
    auto* weitere = new QGridLayout;
    weitere->setVerticalSpacing(2);
    const struct {
        const char* name;
        const char* label;
    } einzeln[] = {{"FlaecheNutzlast", "Kopffläche:"},       {"SeitenflaecheVerkleidung", "Fläche Verkleidung:"},
                   {"Nutzlast", "Nutzlast:"},               {"Abwurfzeitpunkt", "T-0 Verkleidung"},
                   {"Verkleidung", "Verkleidung [kg]"},     {"MaxG", "Max-G [m/a]"}};
    // The name serves twice, as the field's object name and as the key for its start value, so a
    // new entry also needs a matching member behind FeldZeiger.
    for (const auto& e : einzeln) {
        TZahlenEdit* f = feld(e.name, GroupBox1);
        f->SetValue(*FeldZeiger(start, e.name));
        Feldzeile(weitere, QString::fromUtf8(e.label), f);
    }
    return weitere;
}

void TAufstiegsbahnEingabeForm::rechenmodus_bauen()
{
    // The order of the captions matters: the checked position is stored as Felder.Rechenmodus and
    // set again from it, so an entry inserted in the middle would shift the meaning of those after
    // it. No mode is checked at first.
    Rechenmodus = Radiogruppe(GroupBox1, "Rechenmodus", QStringLiteral("Berechnungsmodus"),
                              {"Nur Apogäum", "Nur Perigäum", "Apo und Perigäum", "Zielgeschwindigkeit erreicht",
                               "Orbitsim Kreisbahngeschwindigkeit", "Ornitsim für Fluchtbahn",
                               "Orbitsim sobald Drehwinkel 0", "Orbitsim Vorgabegeschwindigkeit"},
                              -1, 2);
    // The cast yields null if the group is laid out by something other than a grid; then just the
    // tighter spacing is lost.
    if (auto* modi = qobject_cast<QGridLayout*>(Rechenmodus->layout()))
        modi->setVerticalSpacing(0);
}

void TAufstiegsbahnEingabeForm::zorbelnliste_bauen()
{
    // The box is more than a frame: its title shows Designer.Bezeichnung and is renewed by
    // FelderAnzeigen and ZorbelnlisteAktualisieren.
    Bezeichnung = new QGroupBox(GroupBox1);
    Bezeichnung->setObjectName(QStringLiteral("Bezeichnung"));
    Zorbelnliste = new QListWidget(Bezeichnung);
    Zorbelnliste->setObjectName(QStringLiteral("Zorbelnliste"));
    auto* bl = new QVBoxLayout(Bezeichnung);
    bl->setContentsMargins(4, 4, 4, 4);
    bl->addWidget(Zorbelnliste);
}

void TAufstiegsbahnEingabeForm::zielorbit_bauen(const TDesignerFelder& start)
{
    GroupBox2 = new QGroupBox(QStringLiteral("Daten des Zielorbits"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* g2 = new QGridLayout(GroupBox2);
    g2->setVerticalSpacing(2);
    const struct {
        const char* name;
        const char* label;
    } ziel[] = {{"Perigaeum", "Perigäum:"}, {"Apogaeum", "Apogäum"},          {"Sattel", "Sattelhöhe"},
                {"VUebergang", "V-Übergang"}, {"c3input", "C3 (km²/s²]"}, {"Geschw", "Zielgeschwindigkeit"}};
    int k = 0;
    for (const auto& e : ziel) {
        TZahlenEdit* f = feld(e.name, GroupBox2);
        f->SetValue(*FeldZeiger(start, e.name));
        auto* l = new QLabel(QString::fromUtf8(e.label), GroupBox2);
        l->setBuddy(f);
        // Fills downwards in blocks of three rows, each block taking a label and a field column.
        // For k = 4, "c3input", that gives row 1, label column 2 and field column 3; columns 4 and
        // 5 stay free for the controls below.
        g2->addWidget(l, k % 3, (k / 3) * 2);
        g2->addWidget(f, k % 3, (k / 3) * 2 + 1);
        ++k;
    }
    Einfach = new QCheckBox(QStringLiteral("Einfach"), GroupBox2);
    Einfach->setObjectName(QStringLiteral("Einfach"));
    Button1 = Knopf(GroupBox2, "Button1", QStringLiteral("in C3"), false);
    C3inV = Knopf(GroupBox2, "C3inV", QStringLiteral("in Geschw"), false);
    BahnInVButton = Knopf(GroupBox2, "BahnInVButton", QStringLiteral("Bahn in v"), false);
    // The text is a placeholder until FelderAnzeigen first writes Designer.Vlabel into it.
    Vlabel = new QLabel(QStringLiteral("Vlabel"), GroupBox2);
    Vlabel->setObjectName(QStringLiteral("Vlabel"));
    g2->addWidget(Einfach, 0, 4);
    g2->addWidget(Button1, 0, 5);
    g2->addWidget(C3inV, 1, 5);
    g2->addWidget(BahnInVButton, 2, 5);
    g2->addWidget(Vlabel, 1, 4);
    g2->setColumnStretch(4, 1);
}

void TAufstiegsbahnEingabeForm::wegepunkte_bauen()
{
    // Pitch points: times over angles.
    GroupBox3 = new QGroupBox(QStringLiteral("Wegepunkte"), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto* g3 = new QGridLayout(GroupBox3);
    g3->setHorizontalSpacing(4);
    g3->setVerticalSpacing(2);
    g3->addWidget(new QLabel(QStringLiteral("Zeitpunkte:"), GroupBox3), 0, 0);
    g3->addWidget(new QLabel(QStringLiteral("Winkel:"), GroupBox3), 1, 0);
    // Nine pairs, numbered from 1. Designer.InsertPointClick relies on this number when it refuses
    // a tenth point, and it names the field concerned as "Umlenkzeit" plus the point's number.
    for (int i = 1; i <= 9; ++i) {
        g3->addWidget(feld("Umlenkzeit" + std::to_string(i), GroupBox3, 64), 0, i);
        g3->addWidget(feld("Winkel" + std::to_string(i), GroupBox3, 64), 1, i);
    }
    // Column 10 is empty and takes up the spare width, so the nine fixed-width columns stay
    // together on the left.
    g3->setColumnStretch(10, 1);
}

void TAufstiegsbahnEingabeForm::felder_verbinden()
{
    // Leaving a field of the stage box refreshes the start summary.
    for (TZahlenEdit* f : felder_)
        if (GroupBox1->isAncestorOf(f))
            connect(f, &QLineEdit::editingFinished, this, [this] { StartdatenAnzeigen(); });
    // intern_ tells the user's choice from the program's own: ZorbelnlisteAktualisieren also
    // changes the selection, and without the test each refresh would be handled as if a vehicle
    // had been picked.
    connect(Zorbelnliste, &QListWidget::itemSelectionChanged, this, [this] {
        if (!intern_)
            ZorbelnlisteChange(GewaehlteZeile(Zorbelnliste));
    });
    connect(Zorbelnliste, &QListWidget::itemDoubleClicked, this, [this] { NeuberechnenClick(); });
    BeiRadioKlick(Rechenmodus, [this](int i) { RechenmodusClick(i); });
    connect(Button1, &QPushButton::clicked, this, [this] { Umrechnen([this] { return Designer.Button1Click(); }); });
    connect(C3inV, &QPushButton::clicked, this, [this] { Umrechnen([this] { return Designer.C3inVClick(); }); });
    connect(BahnInVButton, &QPushButton::clicked, this,
            [this] { Umrechnen([this] { return Designer.BahninVClick(); }); });
}

// Adds a menu command that runs f. The name becomes the object name by which Aktion finds the
// entry; an empty key sequence means no shortcut. The action is returned so that callers can
// attach data or keep the pointer, as for anhalten_.
QAction* TAufstiegsbahnEingabeForm::befehl(QMenu* menue, const char* name, const QString& text,
                                            std::function<void()> f, const QKeySequence& taste)
{
    QAction* a = menue->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    if (!taste.isEmpty())
        a->setShortcut(taste);
    connect(a, &QAction::triggered, this, [f = std::move(f)] { f(); });
    return a;
}

// The check mark is set before the signal is connected. Otherwise a preset option would run
// optionen_uebernehmen while later options do not exist yet, and those would be read as off.
QAction* TAufstiegsbahnEingabeForm::option(QMenu* menue, const char* name, const QString& text, bool an)
{
    QAction* a = menue->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    a->setChecked(an);
    connect(a, &QAction::toggled, this, [this] { optionen_uebernehmen(); });
    return a;
}

// The menu bar must exist before the builders run, because Menue() searches it and adds to it. The
// order of the calls is the order of the menus on the bar.
void TAufstiegsbahnEingabeForm::menues_bauen()
{
    MainMenu1 = Menueleiste(this);
    datei_menue();
    bearbeiten_menue();
    stufen_menue();
    simulation_menue();
    einstellungen_menue();
    optimieren_menue();
}

void TAufstiegsbahnEingabeForm::datei_menue()
{
    QMenu* datei = Menue(QStringLiteral("&Datei"));
    befehl(datei, "SchreibenButon", QStringLiteral("Zorbel &Zurückschreiben"), [this] { SchreibenButonClick(); },
           QKeySequence(QStringLiteral("Ctrl+S")));
    befehl(datei, "ZorbelAnfuegen", QStringLiteral("Zorbel anfügen"), [this] { ZorbelAnfuegenClick(); });
    befehl(datei, "ZorbelLoeschen", QStringLiteral("Zorbel(n) löschen"), [this] { ZorbelLoeschenClick(); });
    befehl(datei, "Zorbelumbenennen", QStringLiteral("Zorbel umbennen"), [this] { ZorbelumbenennenClick(); },
           QKeySequence(Qt::Key_F2));
    datei->addSeparator();
    befehl(datei, "Tabelleanzeigen", QStringLiteral("Tabelle anzeigen"), [this] { TabelleanzeigenClick(); },
           QKeySequence(QStringLiteral("Ctrl+T")));
    befehl(datei, "HTMLAufstiegsparameter", QStringLiteral("Tabelle Aufstiegsparameter"),
           [this] { VergleichstabelleClick(Vergleichsart::Aufstiegsparameter); });
    befehl(datei, "HTMLBahnparameter", QStringLiteral("Tabelle Bahnparameter"),
           [this] { VergleichstabelleClick(Vergleichsart::Bahnparameter); });
    datei->addSeparator();
    befehl(datei, "Schliessen", QStringLiteral("Schließen"), [this] { close(); },
           QKeySequence(QStringLiteral("Ctrl+F4")));
}

void TAufstiegsbahnEingabeForm::bearbeiten_menue()
{
    QMenu* bearbeiten = Menue(QStringLiteral("&Bearbeiten"));
    befehl(bearbeiten, "Startbedingungensetzen1", QStringLiteral("Startbedingungen setzen ..."),
           [this] { Startbedingungensetzen1Click(); });
    befehl(bearbeiten, "EinstellungenParkbahn1", QStringLiteral("Einstellungen Parkbahn ..."),
           [this] { EinstellungenParkbahn1Click(); });
    bearbeiten->addSeparator();
    stuetzpunkt_menues(bearbeiten);
    bearbeiten->addSeparator();
    // The calculators return an Eingabefehler, so they go through StufenRechner. On a failed check
    // they leave the stage values in the model unchanged.
    befehl(bearbeiten, "BrenndauerausSchuberrechnen", QStringLiteral("Brenndauer aus Schub errechnen"),
           [this] { StufenRechner([this] { return Designer.BrenndauerausSchuberrechnenClick(); }); });
    befehl(bearbeiten, "SchubausBrenndauererrechnen1", QStringLiteral("Schub aus Brenndauer errechnen"),
           [this] { StufenRechner([this] { return Designer.SchubausBrenndauererrechnenClick(); }); });
    befehl(bearbeiten, "Treibstoffberechnen1", QStringLiteral("Treibstoff errechnen"),
           [this] { StufenRechner([this] { return Designer.TreibstoffberechnenClick(); }); });
    befehl(bearbeiten, "SpezifischenImpulsberechnen1", QStringLiteral("Spezifischen Impuls berechnen"),
           [this] { StufenRechner([this] { return Designer.SpezifischenImpulsberechnenClick(); }); });
    befehl(bearbeiten, "ZuendungsZeitpunktCalc", QStringLiteral("Zündungszeitpunkt errechnen"),
           [this] { ZuendungsZeitpunktCalcClick(); });
    bearbeiten->addSeparator();
    befehl(bearbeiten, "EingabefelderLoeschen", QStringLiteral("Eingabefelder löschen"),
           [this] { EingabefelderLoeschenClick(); });
}

void TAufstiegsbahnEingabeForm::stuetzpunkt_menues(QMenu* bearbeiten)
{
    QMenu* loeschen = bearbeiten->addMenu(QStringLiteral("Lösche Stützpunkt ..."));
    loeschen->setObjectName(QStringLiteral("DelPoint"));
    QMenu* einfuegen = bearbeiten->addMenu(QStringLiteral("Füge Stützpunkt ein ..."));
    einfuegen->setObjectName(QStringLiteral("InsertPoint"));
    for (int k = 1; k <= 6; ++k) {
        // The names run from DP1 to DP6 and from IP1 to IP6. The strings need to live only until
        // befehl returns, since it copies the name into a QString. Each lambda captures its own k,
        // and the same number is kept as the action's data.
        const std::string dp = "DP" + std::to_string(k), ip = "IP" + std::to_string(k);
        befehl(loeschen, dp.c_str(), QStringLiteral("Nr.%1").arg(k), [this, k] { DelpointClick(k); })->setData(k);
        befehl(einfuegen, ip.c_str(), QStringLiteral("Vor Nr.%1").arg(k), [this, k] { InsertPointClick(k); })
            ->setData(k);
    }
}

void TAufstiegsbahnEingabeForm::stufen_menue()
{
    QMenu* stufen = Menue(QStringLiteral("&Stufen"));
    // StufenBefehl supplies the stage number a. The designer's stage methods check its range
    // themselves and do nothing for a number outside 1 to 6.
    befehl(stufen, "NeueStufe", QStringLiteral("Neue Stufe einfügen"),
           [this] { StufenBefehl([this](int a) { Designer.NeueStufeClick(a); }); });
    befehl(stufen, "DelStufe", QStringLiteral("Lösche Stufe"),
           [this] { StufenBefehl([this](int a) { Designer.DelStufeClick(a); }); });
    befehl(stufen, "Stufeteilen1", QStringLiteral("Stufe teilen"), [this] { Stufeteilen1Click(); });
    stufen->addSeparator();
    befehl(stufen, "KopiereStufeinClipboard", QStringLiteral("Kopiere Stufe in Zwischenablage"),
           [this] { StufenBefehl([this](int a) { Designer.KopiereStufeinClipboardClick(a); }); });
    // The stage number is ignored, as the target follows from the model: with three stages the
    // copy becomes stage 4. With six stages, or with no stage copied yet, the stages stay as they
    // are.
    befehl(stufen, "InsertStufeFromClipboardAsLast", QStringLiteral("Füge Stufe aus Zwischenablage als letzte an"),
           [this] { StufenBefehl([this](int) { Designer.InsertStufeFromClipboardAsLastClick(); }); });
    befehl(stufen, "InsertStufeFromClipboardAtPos", QStringLiteral("Füge Stufe aus Zwischenablage ein"),
           [this] { StufenBefehl([this](int a) { Designer.InsertStufeFromClipboardAtPosClick(a); }); });
    befehl(stufen, "ReplaceStufeFromClipboard", QStringLiteral("Ersetze Stufe durch Zwischenablage"),
           [this] { StufenBefehl([this](int a) { Designer.ReplaceStufeFromClipboardClick(a); }); });
    befehl(stufen, "StufeausDatenbankinZwischenablage1", QStringLiteral("Stufe aus Datenbank in Zwischenablage"),
           [this] { StufeausDatenbankinZwischenablage1Click(); });
}

void TAufstiegsbahnEingabeForm::simulation_menue()
{
    QMenu* simulation = Menue(QStringLiteral("S&imulation"));
    befehl(simulation, "Neuberechnen", QStringLiteral("Neuberechnen"), [this] { NeuberechnenClick(); },
           QKeySequence(QStringLiteral("Shift+Ctrl+B")));
    befehl(simulation, "NeuberechnenohneTabelle", QStringLiteral("Neuberechnen ohne Tabelle"),
           [this] { NeuberechnenohneTabelleClick(); }, QKeySequence(QStringLiteral("Ctrl+B")));
    simulation->addSeparator();
    anhalten_ = befehl(simulation, "Anhalten", QStringLiteral("Anhalten"), [] { SimulationAnhalten(); },
                       QKeySequence(Qt::Key_Escape));
    // Disabled while nothing runs, which also disables its shortcut, so Esc then reaches
    // keyPressEvent as an ordinary key. sperre_dazu passes the action to a run as its stop
    // command.
    anhalten_->setEnabled(false);
}

void TAufstiegsbahnEingabeForm::einstellungen_menue()
{
    QMenu* einstellungen = Menue(QStringLiteral("&Einstellungen"));
    // optionen_uebernehmen looks these entries up by name. A name changed here but not there
    // raises no error; the option is simply read as off.
    option(einstellungen, "Shortformat", QStringLiteral("Kurze Ausgabe"));
    option(einstellungen, "OnlyValidTableValues", QStringLiteral("Nur gültige Werte in Tabelle"));
    option(einstellungen, "IncludeIgnitionTimes", QStringLiteral("Stufenzündung zu den Endpunkten"));
    option(einstellungen, "IncludeBurnoutTimes", QStringLiteral("Stufenbrennschluss zu den Eckpunkten"));
    option(einstellungen, "NoRolllimit", QStringLiteral("Keine Einschränkung der Neigungsrate"));
    option(einstellungen, "DynamicHuel", QStringLiteral("Dynamische Abtrennungder Hülle"));
    option(einstellungen, "OptBahnMenu", QStringLiteral("Optimierung für Bahn nicht Nutzlast"));
}

void TAufstiegsbahnEingabeForm::optimieren_menue()
{
    // What the searches vary: the angles or the times of the pitch points.
    QMenu* optimieren = Menue(QStringLiteral("&Optimieren"));
    // A QActionGroup is exclusive by default, so checking one entry unchecks the other.
    // optionen_uebernehmen therefore reads "ChangeWinkel" alone, and unchecked stands for varying
    // the times.
    auto* art = new QActionGroup(this);
    QAction* winkel = option(optimieren, "ChangeWinkel", QStringLiteral("Verändere Winkel"), true);
    QAction* zeit = option(optimieren, "ChangeZeit", QStringLiteral("Verändere Zeit"));
    winkel->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
    zeit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    art->addAction(winkel);
    art->addAction(zeit);
}

// Returns the menu with this visible title and creates it if there is none. "&Datei" and "Datei"
// give the same menu, so an extension can add entries to an existing one without knowing its
// mnemonic.
QMenu* TAufstiegsbahnEingabeForm::Menue(const QString& titel)
{
    const QString gesucht = ohne_kuerzel(titel);
    for (QAction* a : MainMenu1->actions())
        if (a->menu() && ohne_kuerzel(a->text()) == gesucht)
            return a->menu();
    QMenu* m = MainMenu1->addMenu(titel);
    m->setObjectName(gesucht);
    return m;
}

// Searches the whole widget tree and returns null for an unknown name. FelderAnzeigen and the
// constructor use the result unchecked for "c3input", "Apogaeum" and "VUebergang", which
// zielorbit_bauen has to create under exactly these names.
TZahlenEdit* TAufstiegsbahnEingabeForm::Feld(const QString& name) const { return findChild<TZahlenEdit*>(name); }

QAction* TAufstiegsbahnEingabeForm::Aktion(const QString& name) const { return findChild<QAction*>(name); }

// Reads all options afresh rather than the one just toggled, so a single slot serves every entry
// and may be called at any time. An action that cannot be found counts as unchecked.
void TAufstiegsbahnEingabeForm::optionen_uebernehmen()
{
    auto an = [this](const char* n) {
        const QAction* a = Aktion(QString::fromLatin1(n));
        return a && a->isChecked();
    };
    TAufstiegsmodell& m = Designer.Modell;
    m.NoRolllimit = an("NoRolllimit");
    m.DynamicHuel = an("DynamicHuel");
    m.IncludeIgnitionTimes = an("IncludeIgnitionTimes");
    m.IncludeBurnoutTimes = an("IncludeBurnoutTimes");
    Designer.Optionen.Shortformat = an("Shortformat");
    Designer.Optionen.OnlyValidTableValues = an("OnlyValidTableValues");
    Designer.Optionen.OptOrbit = an("OptBahnMenu");
    Designer.Optionen.Winkelchange = an("ChangeWinkel");
}

// Writes to the same file and section that the constructor loads from. The designer windows share
// that section, so the one closed last determines what the next window starts with.
void TAufstiegsbahnEingabeForm::einstellungen_speichern() { SaveFormValues(this, IniDateiPfadQt(), kSektion); }

// ---------------------------------------------------------------------------
// Fields

bool TAufstiegsbahnEingabeForm::FelderLesen()
{
    // Works on a copy, so a field without a usable number ends the reading with Designer.Felder
    // and the model untouched. Callers must stop on false, or they would compute with the earlier
    // values.
    TDesignerFelder f = Designer.Felder;
    for (TZahlenEdit* e : felder_)
        if (!ZahlAusFeld(e, *FeldZeiger(f, e->objectName().toStdString())))
            return false;
    f.Rechenmodus = RadioIndex(Rechenmodus);
    f.Einfach = Einfach->isChecked();
    Designer.Felder = f;
    // Options and fields both have to be in Designer before a command starts. Designer.FelderLesen
    // then builds the model from Felder, which was replaced as a whole just above.
    optionen_uebernehmen();
    Designer.FelderLesen();
    return true;
}

void TAufstiegsbahnEingabeForm::FelderAnzeigen()
{
    for (TZahlenEdit* e : felder_) {
        const std::string name = e->objectName().toStdString();
        const double x = *FeldZeiger(Designer.Felder, name);
        double alt = 0;
        // A field keeps its text when its number did not change.
        if (e->TryValue(alt) && alt == x)
            continue;
        // A prefix test that matches the "Anzahl" fields of the stages. They show the plain
        // number, while the others get a text with limited decimals alongside the full value x, so
        // shortening the display does not replace the number.
        if (name.rfind("Anzahl", 0) == 0)
            e->SetValue(x);
        else
            e->SetValueAnzeige(x, QText(zahlen::FormatFest(x, FeldNachkommastellen(x), false)));
    }
    // A mode outside the group leaves none checked.
    const int modus = Designer.Felder.Rechenmodus;
    // Reading the index back shows whether the group accepted the mode. Without the clearing, an
    // unknown mode would leave the previous button checked, and the next FelderLesen would take
    // that one over as the user's choice.
    RadioSetzen(Rechenmodus, modus);
    if (RadioIndex(Rechenmodus) != modus)
        RadioLeeren(Rechenmodus);
    Einfach->setChecked(Designer.Felder.Einfach);
    Vlabel->setText(QText(Designer.Vlabel));
    Bezeichnung->setTitle(QText(Designer.Bezeichnung));
    // The C3 field in C3 mode, the apogee and transfer speed otherwise.
    const bool c3 = Designer.C3Modus();
    // The constructor starts with "c3input" disabled, and this is where it becomes usable. The
    // three fields are switched together so that the inputs of just one mode are open.
    Feld(QStringLiteral("c3input"))->setEnabled(c3);
    Feld(QStringLiteral("Apogaeum"))->setEnabled(!c3);
    Feld(QStringLiteral("VUebergang"))->setEnabled(!c3);
    StartdatenAnzeigen();
}

void TAufstiegsbahnEingabeForm::WinkelprogrammAnzeigen(const TUmlenkVorgabe& programm)
{
    Designer.WinkelprogrammAnzeigen(programm);
    FelderAnzeigen();
}

// Fills a temporary TDesignerFelder from the widgets. Leaving a field thus refreshes the title of
// the stage box at once, while Designer.Felder keeps its values until FelderLesen takes the input
// over.
void TAufstiegsbahnEingabeForm::StartdatenAnzeigen()
{
    TDesignerFelder f;
    for (TZahlenEdit* e : felder_)
        *FeldZeiger(f, e->objectName().toStdString()) = e->Value();
    GroupBox1->setTitle(QText(StartdatenText(f)));
}

void TAufstiegsbahnEingabeForm::ZorbelnlisteAktualisieren()
{
    // Not ZorbelnInListe: that refills every time and keeps the row the user
    // had selected, while this list is refilled only when the names changed
    // (it is refreshed after every run of a comparison loop, and keeps its
    // scroll position) and shows the bound vehicle, or no current row at all
    // (the row the settings keep) when none is bound.
    Designer.BindungAktualisieren();
    // Clearing the list and setting the row both emit itemSelectionChanged; the flag keeps the
    // connected slot from treating that as a choice. It must be reset on the way out, or later
    // clicks by the user would have no effect.
    intern_ = true;
    // Row i shows vehicle i + 1, because Zorbelliste counts from 1. The counts are compared first,
    // so item(i) exists for each i tested, and the loop ends at the first differing name.
    bool gleich = Zorbelnliste->count() == Zorbelanzahl;
    for (int i = 0; gleich && i < Zorbelanzahl; ++i)
        gleich = Zorbelnliste->item(i)->text() == QText(Zorbelliste[static_cast<std::size_t>(i + 1)].Name);
    if (!gleich) {
        Zorbelnliste->clear();
        for (int i = 1; i <= Zorbelanzahl; ++i)
            Zorbelnliste->addItem(QText(Zorbelliste[static_cast<std::size_t>(i)].Name));
    }
    // Zero or less means that no vehicle is bound. Otherwise index n belongs to row n - 1, so the
    // first vehicle selects row 0.
    const int n = Designer.Zorbelnindex();
    if (n > 0)
        Zorbelnliste->setCurrentRow(n - 1, QItemSelectionModel::ClearAndSelect);
    else
        Zorbelnliste->clearSelection();
    intern_ = false;
    Bezeichnung->setTitle(QText(Designer.Bezeichnung));
}

// ---------------------------------------------------------------------------
// Busy guard

bool TAufstiegsbahnEingabeForm::DesignerBeschaeftigt() { return g_beschaeftigt; }

// Appends to v and removes nothing, so one Laufvorgaben can be passed through several windows in
// turn, as Schleife does.
void TAufstiegsbahnEingabeForm::sperre_dazu(Laufvorgaben& v)
{
    // Every command but the menus, "Schließen" and "Anhalten", and the
    // vehicle list, the mode and the conversions.
    v.sperren << Zorbelnliste << Rechenmodus << Button1 << C3inV << BahnInVButton;
    v.leisten << MainMenu1;
    v.menues_offen = true;
    // Found by the object name given in datei_menue, so the two strings must stay equal for
    // closing to remain available during a run.
    v.offen << findChild<QAction*>(QStringLiteral("Schliessen"));
    v.halt << anhalten_;
}

bool TAufstiegsbahnEingabeForm::Schleife(const std::function<void()>& schleife)
{
    // The designer windows share their data: a run locks them all.
    Laufvorgaben v;
    for (TAufstiegsbahnEingabeForm* d : alle_designer())
        d->sperre_dazu(v);
    // The flag is set inside the function, so it stays false if Lauf returns without calling it.
    return Lauf(v, [&] {
        g_beschaeftigt = true;
        // The local object clears the flag when the scope is left, even if schleife throws.
        // Otherwise DesignerBeschaeftigt would go on reporting a run that has ended.
        struct Ende {
            ~Ende() { g_beschaeftigt = false; }
        } ende;
        schleife();
    });
}

void TAufstiegsbahnEingabeForm::keyPressEvent(QKeyEvent* e)
{
    // Esc stops the window's own run; it never closes the window.
    if (!EscHaeltEigenenLaufAn(*this, e))
        TRechnerDialog::keyPressEvent(e);
}

// Asks for one line of text and blocks until the dialog closes. No value means it was cancelled,
// while an empty string means that "Ok" was pressed on an empty field, so callers must tell the
// two apart.
std::optional<QString> TAufstiegsbahnEingabeForm::EingabeFrage(const QString& titel, const QString& frage,
                                                               const QString& erweitert, const QString& vorgabe)
{
    QDialog d(this);
    d.setObjectName(QStringLiteral("InputDialog"));
    d.setWindowTitle(titel);
    auto* l = new QVBoxLayout(&d);
    auto* kopf = new QHBoxLayout;
    auto* symbol = new QLabel(&d);
    symbol->setObjectName(QStringLiteral("Symbol"));
    const int seite = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    symbol->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(seite, seite));
    kopf->addWidget(symbol, 0, Qt::AlignTop);
    auto* f = new QLabel(frage, &d);
    f->setStyleSheet(QStringLiteral("font-weight: bold"));
    kopf->addWidget(f, 1);
    l->addLayout(kopf);
    // Longer texts separate their lines with a carriage return, as StufenHinweis does; the label
    // needs line feeds instead. An empty text adds no label and leaves no gap.
    if (!erweitert.isEmpty())
        l->addWidget(new QLabel(QString(erweitert).replace(QLatin1Char('\r'), QLatin1Char('\n')), &d));
    auto* edit = new QLineEdit(vorgabe, &d);
    edit->setObjectName(QStringLiteral("Eingabe"));
    l->addWidget(edit);
    auto* knoepfe = new QDialogButtonBox(&d);
    knoepfe->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    knoepfe->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    connect(knoepfe, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    l->addWidget(knoepfe);
    // Closing the dialog by Esc or its title bar also ends in a rejection, so it counts as
    // cancelling.
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return edit->text();
}

// Chooses where the table goes beside the designer without hiding the list, trying up to four
// places in a fixed order. On a 1000 x 800 area at the origin, with a 300 x 200 table and p =
// (700, 0), they are (700, 0), (0, 0), (700, 600) and (0, 600). A list at (650, 100) sized 300 x
// 150 overlaps the first, so (0, 0) is returned.
QPoint EreignistabellePosition(const QRect& designer, const QRect& liste, const QSize& tabelle, const QRect& flaeche)
{
    const QPoint p = NebenDemFenster(designer, tabelle, flaeche);
    // Where NebenDemFenster found no free side it covers the designer: then
    // the first of the screen's corners on that side that leaves the list
    // free, else that place. The lower left one is the table's corner
    // brought onto the area from the area's bottom edge.
    const QPoint unten_links = EckeInDerFlaeche(QPoint(flaeche.left(), flaeche.bottom() + 1), tabelle, flaeche);
    const int links = unten_links.x();
    const int unten = unten_links.y();
    // p comes first, so a place that already leaves the list free is kept. The next two change one
    // coordinate each, and the corner that changes both is the last resort.
    for (const QPoint& q : {p, QPoint(links, p.y()), QPoint(p.x(), unten), unten_links})
        if (!QRect(q, tabelle).intersects(liste))
            return q;
    // Each of the four places overlaps the list, for instance when the table nearly fills the
    // area, so the usual place is as good as the others.
    return p;
}

