/*
 * Runs the solar system simulator's two windows: one collects a tracked body, the other a list of
 * ephemeris files and the run settings. TEingabeKoerperDatenForm keeps its last accepted values,
 * and the simulator window copies them into each run's input, with koerperadd_ saying whether they
 * count. Button2Click drives everything: lesen gathers and checks the fields, a body array is
 * built from them, the simulation runs on that array, and the tables and the chart are filled from
 * the results. Events are handled while a run is going, so schliesst_ remembers a close until the
 * run has returned.
 */
#include "lowthrust/nbody/sonnensystem_dialog.hpp"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "charts/bildfenster_window.hpp"
#include "core/keepalive.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/tabellenform.hpp"
#include "shell/rechner/datei_wahl_qt.hpp"
#include "shell/rechner/menueleiste_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/tabellenform_window.hpp"

// ---------------------------------------------------------------------------
// Tracked body

TEingabeKoerperDatenForm::TEingabeKoerperDatenForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("EingabeKoerperDatenForm"), QStringLiteral("Eingabe verfolgter Körper"))
{
    MittigUeberDemBesitzer();
    px = Zahlfeld("px", 0);
    py = Zahlfeld("py", 0);
    pz = Zahlfeld("pz", 0);
    vx = Zahlfeld("vx", 0);
    vy = Zahlfeld("vy", 0);
    vz = Zahlfeld("vz", 0);
    // The check box and the number beside it belong together: indexnr names the body whose
    // position is added. okClick reads the number even when the box is unticked, so it has to be a
    // valid number in either case.
    addpos = new QCheckBox(QStringLiteral("Addiere Position zu Position Körper  Nr."), this);
    addpos->setObjectName(QStringLiteral("addpos"));
    indexnr = Zahlfeld("indexnr", 0);
    indexnr->setMaximumWidth(60);
    // The order of the three texts carries meaning: okClick stores the chosen button's position as
    // vmode. Moving or inserting a text changes what the stored number stands for.
    vmode = Radiogruppe(this, "vmode", QStringLiteral("Geschwindigkeit"),
                        {"x,y,z Komponente", "x,y,z komponente addiert zu Körper",
                         "x Komponente ist Absolutwert des Vektors"},
                        0);

    auto* felder = new QGridLayout;
    Feldzeile(felder, QStringLiteral("Position X [km]"), px);
    Feldzeile(felder, QStringLiteral("Position Y [km]"), py);
    Feldzeile(felder, QStringLiteral("Position Z [km]"), pz);
    Feldzeile(felder, QStringLiteral("Geschwindigkeit X [m/s]"), vx);
    Feldzeile(felder, QStringLiteral("Geschwindigkeit Y [m/s]"), vy);
    Feldzeile(felder, QStringLiteral("Geschwindigkeit Z [m/s]"), vz);
    auto* bezug = new QHBoxLayout;
    bezug->addWidget(addpos);
    bezug->addWidget(indexnr);
    bezug->addStretch();

    Button1 = Knopf(this, "Button1", QStringLiteral("&ok"));
    Button2 = Knopf(this, "Button2", QStringLiteral("Abbrechen"));
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(felder);
    haupt->addLayout(bezug);
    haupt->addWidget(vmode);
    Knopfzeile(haupt, {Button1, Button2});
    // The dialog follows the layout's size hint and cannot be resized by the user.
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    connect(Button1, &QPushButton::clicked, this, [this] { okClick(); });
    connect(Button2, &QPushButton::clicked, this, [this] { reject(); });
}

// Reads into a local body first and copies it to werte_ after every field has parsed. A bad number
// in the last field therefore leaves the previously accepted values whole, and the dialog stays
// open because accept() is not reached.
void TEingabeKoerperDatenForm::okClick()
{
    VerfolgterKoerper w;
    if (!FelderLesen({{px, &w.px}, {py, &w.py}, {pz, &w.pz}, {vx, &w.vx}, {vy, &w.vy}, {vz, &w.vz},
                      {indexnr, &w.indexnr}}))
        return;
    w.addpos = addpos->isChecked();
    w.vmode = RadioIndex(vmode);
    werte_ = w;
    accept();
}

// ---------------------------------------------------------------------------
// Simulator window

TSolarsystemSimulatorForm::TSolarsystemSimulatorForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("SolarsystemSimulatorForm"), QStringLiteral("Solarsystem Simulator"))
{
    // The leading :: is needed: inside the class the member Liste hides the global function of the
    // same name.
    Liste = ::Liste(this, "Liste", {}, 10);
    Liste->setMinimumWidth(220);
    IndexZentralbody = Zahlfeld("IndexZentralbody", 0);
    IndexBeobachtungsBody = Zahlfeld("IndexBeobachtungsBody", 1);
    // Seconds here and days in the next field: 365 days hold 365 * 24 = 8760 steps of 3600 s.
    Schrittweite = Zahlfeld("Schrittweite", 3600);
    Simulationszeit = Zahlfeld("Simulationszeit", 365);
    AnzahlZwischenbahnen = Zahlfeld("AnzahlZwischenbahnen", 10);
    Mzentral = Zahlfeld("Mzentral", 1.989e30);
    // Number and text are handed over separately, so the field can show a short scientific form of
    // the mass. NachDemLaden does the same for a loaded value.
    Mzentral->SetValueAnzeige(1.989e30, QText(zahlen::FormatExp(1.989e30, 5)));
    IsSonne = new QCheckBox(QStringLiteral("Zentralkörper ohne Datei"), this);
    IsSonne->setObjectName(QStringLiteral("IsSonne"));
    Button1 = Knopf(this, "Button1", QStringLiteral("Dateien"), false);
    Button4 = Knopf(this, "Button4", QStringLiteral("Sonde"), false);
    Button3 = Knopf(this, "Button3", QStringLiteral("&Abbruch"), false);
    Button2 = Knopf(this, "Button2", QStringLiteral("&Ok"), false);
    Button2->setDefault(true);

    auto* felder = new QGridLayout;
    Feldzeile(felder, QStringLiteral("Index Zentralkörper:"), IndexZentralbody);
    Feldzeile(felder, QStringLiteral("Index Bepobachtungsobjekt:"), IndexBeobachtungsBody);
    Feldzeile(felder, QStringLiteral("Schrittweite (Sekunden)"), Schrittweite);
    Feldzeile(felder, QStringLiteral("Simulationszeit (Tage)"), Simulationszeit);
    Feldzeile(felder, QStringLiteral("Zwischenbahnen:"), AnzahlZwischenbahnen);
    // rowCount() is the first row below those in use, so the box gets a row of its own across two
    // columns. The mass field it switches follows directly beneath.
    felder->addWidget(IsSonne, felder->rowCount(), 0, 1, 2);
    Feldzeile(felder, QStringLiteral("Masse Zentralkörper:"), Mzentral, QStringLiteral("kg"));

    auto* links = new QVBoxLayout;
    links->addWidget(Liste);
    auto* dateiknoepfe = new QHBoxLayout;
    dateiknoepfe->addWidget(Button1);
    dateiknoepfe->addWidget(Button4);
    dateiknoepfe->addStretch();
    links->addLayout(dateiknoepfe);
    auto* rechts = new QVBoxLayout;
    rechts->addLayout(felder);
    rechts->addStretch();
    auto* oben = new QHBoxLayout;
    oben->addLayout(links, 1);
    oben->addLayout(rechts);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(Button3);
    knoepfe->addWidget(Button2);
    haupt->addLayout(knoepfe);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    // toggled also fires when the box is changed by code, but not when its state stays the same.
    // That is why the constructor and NachDemLaden call IsSonneClick themselves.
    connect(IsSonne, &QCheckBox::toggled, this, [this] { IsSonneClick(); });
    // textEdited fires on typing and not on setText, so values set by code do not move the
    // selection in the list.
    connect(IndexZentralbody, &QLineEdit::textEdited, this, [this] { IndexChange(IndexZentralbody); });
    connect(IndexBeobachtungsBody, &QLineEdit::textEdited, this, [this] { IndexChange(IndexBeobachtungsBody); });

    // The window's own table window and the tracked-body dialog live as long
    // as the window.
    tabellendaten_ = std::make_unique<erg::TTabellenformDaten>();
    tabelle_ = new erg::TTabellenform(this, tabellendaten_.get());
    tabelle_->setObjectName(QStringLiteral("SonnensystemTabelle"));
    EingabeKoerperDatenForm = new TEingabeKoerperDatenForm(this);
    // The box starts unticked and no signal has fired yet; this call disables the mass field to
    // match.
    IsSonneClick();
}

// Members are destroyed before the QWidget base deletes its children. Left to the base, the table
// window would outlive tabellendaten_, to which it holds a raw pointer. If the window is already
// gone, the QPointer is null and the delete does nothing.
TSolarsystemSimulatorForm::~TSolarsystemSimulatorForm()
{
    // The table window reads the table data: it goes first.
    delete tabelle_;
}

// Null once the table window has been deleted.
erg::TTabellenform* TSolarsystemSimulatorForm::EigeneTabelle() const { return tabelle_.data(); }

void TSolarsystemSimulatorForm::NachDemLaden()
{
    // The central mass in its scientific form, as stored or as designed.
    double m = 0;
    // A text that is no number stays as it was loaded; lesen refuses it later if the box is
    // ticked.
    if (Mzentral->TryValue(m))
        Mzentral->SetValueAnzeige(m, QText(zahlen::FormatExp(m, 5)));
    IsSonneClick();
}

// Notes whether a run is active before the base class handles the close. Button2Click reads the
// flag after its run has returned and then shows no results. A close without a run sets it back to
// false.
void TSolarsystemSimulatorForm::closeEvent(QCloseEvent* e)
{
    schliesst_ = LaeuftGerade();
    TRechnerDialog::closeEvent(e);
}

// Same note as in closeEvent, for the ways out that go through accept() or reject().
void TSolarsystemSimulatorForm::done(int r)
{
    schliesst_ = LaeuftGerade();
    TRechnerDialog::done(r);
}

void TSolarsystemSimulatorForm::IsSonneClick() { Mzentral->setEnabled(IsSonne->isChecked()); }

void TSolarsystemSimulatorForm::IndexChange(TZahlenEdit* feld)
{
    double index = 0;
    if (!IsSonne->isChecked() || !feld->TryValue(index))
        return;
    // Three outcomes: a row of 0 or more is selected, exactly -1 clears the selection, and another
    // negative result leaves it untouched.
    const int zeile = ListenzeileFuerIndex(index, Liste->count());
    if (zeile >= 0)
        Liste->setCurrentRow(zeile);
    else if (zeile == -1)
        KeineWahl(Liste);
}

// Cancelling returns before anything is cleared, so the old list and folder stay usable. Otherwise
// both are replaced together, since the list holds bare file names that mean nothing without dir_.
bool TSolarsystemSimulatorForm::Button1Click()
{
    DateiOeffnenVorgabe v;
    v.ordner = QString::fromStdString(dir_);
    const QStringList dateien = DateienMitVorgabeWaehlen(this, v);
    if (dateien.isEmpty())
        return false;
    Liste->clear();
    // The folder is taken from the first file and applies to the whole list: /eph/a.txt and
    // /eph/b.txt give dir_ "/eph/" and the rows a.txt and b.txt.
    dir_ = QDir::toNativeSeparators(QFileInfo(dateien.front()).absolutePath() + QLatin1Char('/')).toStdString();
    for (const QString& d : dateien)
        Liste->addItem(QFileInfo(d).fileName());
    KeineWahl(Liste);
    return true;
}

void TSolarsystemSimulatorForm::Button3Click() { EigenenLaufAnhalten(*this); }

void TSolarsystemSimulatorForm::Button4Click()
{
    // Closing the dialog any other way drops a body added earlier. Its values remain in Werte(),
    // but koerperadd_ is false.
    koerperadd_ = EingabeKoerperDatenForm->exec() == QDialog::Accepted;
}

// Fills e from the fields, the list and the tracked body, then has the whole input checked. File
// names are appended, so e must come in fresh. After false, e may be partly filled and must not be
// used; Button2Click drops it.
bool TSolarsystemSimulatorForm::lesen(SonnensystemEingabe& e)
{
    if (!FelderLesen({{IndexZentralbody, &e.IndexZentralbody},
                      {IndexBeobachtungsBody, &e.IndexBeobachtungsBody},
                      {Schrittweite, &e.Schrittweite},
                      {Simulationszeit, &e.Simulationszeit},
                      {AnzahlZwischenbahnen, &e.AnzahlZwischenbahnen}}))
        return false;
    e.IsSonne = IsSonne->isChecked();
    // The mass field counts only with the file-less central body; unticked it
    // is disabled and its text must not refuse a run.
    if (e.IsSonne && !FelderLesen({{Mzentral, &e.Mzentral}}))
        return false;
    e.dir = dir_;
    for (int i = 0; i < Liste->count(); ++i)
        e.dateien.push_back(Liste->item(i)->text().toStdString());
    // The tracked body's values are copied in either case; koerperadd tells whether they count.
    e.koerperadd = koerperadd_;
    e.sonde = EingabeKoerperDatenForm->Werte();
    return !Meldung(SonnensystemPruefen(e));
}

// Refusals come first, while the windows are still untouched: bad input, another active run,
// bodies that cannot be built. After that the old tables are hidden, the run is made, and results
// are shown if it ended normally and the window was not closed meanwhile. True means that tables
// and chart were brought up to date.
bool TSolarsystemSimulatorForm::Button2Click()
{
    SonnensystemEingabe e;
    if (!lesen(e))
        return false;
    if (!KeinLaufAktiv())
        return false;
    // This one array goes through the whole method: built from the input, handed to the run, then
    // read by the final orbit table and the chart.
    Koerperarray koerper;
    std::string fehler;
    if (!KoerperlisteAufbauen(e, koerper, fehler)) {
        Meldung(fehler, {}, Meldungsart::Fehler);
        return false;
    }

    // Held in a QPointer because events are handled during the run and the window may be deleted
    // meanwhile. It is tested again before it is used below.
    QPointer<erg::TTabellenform> programmtabelle = erg::TabellenformFenster();
    if (programmtabelle == tabelle_)
        programmtabelle = nullptr;  // no program table window (the window's own took the place)
    if (programmtabelle)
        programmtabelle->hide();
    tabelle_->hide();
    double sekunden = 0;
    // The caption follows the run; the core's keep-alive lets it paint.
    const bool ok = Lauf({.sperren = {Button2, Button1, Button4}, .halt = {Button3}, .zeiger = Qt::WaitCursor}, [&] {
        SonnensystemLauf(koerper, e, [this](const std::string& t) { setWindowTitle(QText(t)); }, sekunden);
    });
    // Closed during the run: the window goes once the run has ended.
    if (!ok || schliesst_)
        return false;
    if (LetzterLauf().Grund == Laufende::Eingabefehler) {
        // The run has been writing its progress into the caption, so the normal title is put back
        // before the message.
        setWindowTitle(QStringLiteral("Solarsystem Simulator"));
        Meldung(LetzterLauf().Meldung);
        return false;
    }
    setWindowTitle(QText(GebrauchtText(sekunden)));

    // The fields deliver doubles, while the table and the chart take whole body numbers.
    const int zentral = static_cast<int>(e.IndexZentralbody);
    const int beobachtet = static_cast<int>(e.IndexBeobachtungsBody);
    // Intermediate orbits in the program's table window.
    erg::TTabellenformDaten& zwischen = erg::Tabellenform();
    // Filled even when there is no program table window; data and window are separate objects.
    ZwischenbahnenTabelle(zwischen.erg);
    if (erg::TTabellenform* t = programmtabelle.data()) {
        t->resize(650, t->height());
        t->setWindowTitle(QStringLiteral("Zwischenbahnen des Beobachtungsobjektes"));
        // Called after the data is in place and before the window is shown, as for the second
        // table below.
        t->ResizeTable();
        t->show();
    }
    // Final orbits in the window's own table window.
    EndbahnenTabelle(koerper, zentral, beobachtet, tabellendaten_->erg);
    tabelle_->resize(800, tabelle_->height());
    tabelle_->setWindowTitle(QStringLiteral("Letze Bahnen der Objekte"));
    tabelle_->ResizeTable();
    tabelle_->show();
    // The chart.
    ZeichneKoerperbahnen(koerper, zentral, static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    BildfensterNeu(false);
    return true;
}
