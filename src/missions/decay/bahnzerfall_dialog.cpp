/*
 * Builds the orbit-decay window and runs its commands. A computing command reads the fields into a
 * BahnzerfallEingabe, has them checked, and passes the computation as a callable to ausfuehren,
 * which locks the controls, runs it and merges the returned curves into kurven_. A timer and the
 * progress row read the model's current height and days while the run goes on. The functions at
 * the end hand out one kept window for the menu commands, or a separate modal one whose inputs are
 * returned. Field values are loaded at construction and stored on closing and on destruction.
 */
#include "missions/decay/bahnzerfall_dialog.hpp"

#include "charts/bildfenster_window.hpp"
#include "charts/xygrafik.hpp"
#include "core/ganzzahl.hpp"
#include "core/keepalive.hpp"
#include "core/zahlenformat.hpp"
#include "missions/decay/hoehenaequivalent_dialog.hpp"
#include "missions/decay/zerfallsmodell.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/laufanzeige_widget.hpp"
#include "shell/rechner/fensterplatz_qt.hpp"
#include "shell/rechner/menueleiste_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/settings_store_qt.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

const QString kWerteSektion = QStringLiteral("Hoehendiagramm");

// A QPointer turns null by itself when the window is deleted along with its owner, so
// ObitDecayFenster then creates a new one instead of returning a dangling pointer.
QPointer<TObitDecayForm> g_fenster;

// Draws the chart of the window's curves with the titles of the last
// computation, closes every plot window and shows the chart in a new one.
void grafik_zeigen(const std::vector<Abstiegskurve>& kurven, const BahnzerfallLauf& l)
{
    AbstiegGrafik(kurven, l.YTitel, l.XTitel, l.Titel);
    BildfensterAlleSchliessen();
    BildfensterNeu(false);
}

}  // namespace

TObitDecayForm::TObitDecayForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("ObitDecayForm"), QStringLiteral("Obit Decay"), Einstellungen::Keine)
{
    Satellitenname = new QLineEdit(this);
    Satellitenname->setObjectName(QStringLiteral("Satellitenname"));
    // A field that shows its number with a fixed count of decimals.
    auto feld = [this](const char* name, double wert, int stellen) {
        TZahlenEdit* f = Zahlfeld(name, wert);
        f->SetNachkommastellen(stellen);
        return f;
    };
    // These start values repeat the defaults of BahnzerfallEingabe; values stored earlier replace
    // them at the end of the constructor.
    Masse = feld("Masse", 100, 1);
    Oberflaeche = feld("Oberflaeche", 1, 3);
    Starthoehe = feld("Starthoehe", 400, 1);
    Apogaeum = feld("Apogaeum", 400, 1);
    SFU = feld("SFU", 150, 1);
    apflux = feld("apflux", 15, 1);
    dt = feld("dt", 10, 1);
    Stepkm = Zahlfeld("Stepkm", 10);
    Stopkm = Zahlfeld("Stopkm", 120);
    Grafikzeigen = new QCheckBox(QStringLiteral("Grafik anzeigen"), this);
    Grafikzeigen->setObjectName(QStringLiteral("Grafikzeigen"));
    Grafikzeigen->setChecked(true);

    auto* felder = new QGridLayout;
    Feldzeile(felder, QStringLiteral("Satellitenname:"), Satellitenname);
    Feldzeile(felder, QStringLiteral("Satellitenmasse:"), Masse, QStringLiteral("[kg]"));
    Feldzeile(felder, QStringLiteral("Oberfläche:"), Oberflaeche, QStringLiteral("[m2]"));
    Feldzeile(felder, QStringLiteral("Perigäum"), Starthoehe, QStringLiteral("[km]"));
    Feldzeile(felder, QStringLiteral("Apogäum"), Apogaeum, QStringLiteral("[km]"));
    Feldzeile(felder, QStringLiteral("Solar Ratio Flux (SFU)"), SFU);
    felder->addWidget(new QLabel(QStringLiteral("Werte von 65 bis 300 für 700 km Höhe  135-200"), this),
                      felder->rowCount(), 0, 1, 3);
    Feldzeile(felder, QStringLiteral("Geomatic Flux A Index"), apflux);
    felder->addWidget(new QLabel(QStringLiteral("Werte von 7 bis 30 für 700 km: 10"), this), felder->rowCount(), 0,
                      1, 3);
    Feldzeile(felder, QStringLiteral("Zeitauflösung:"), dt, QStringLiteral("[s]"));
    Feldzeile(felder, QStringLiteral("Tabellenwert alle"), Stepkm, QStringLiteral("km"));
    Feldzeile(felder, QStringLiteral("Stop bei "), Stopkm, QStringLiteral("km"));
    felder->addWidget(Grafikzeigen, felder->rowCount(), 0, 1, 3);

    BerechnenHoehenabnahme = Knopf(this, "BerechnenHoehenabnahme", QStringLiteral("Beechnen"), false);
    BerechnenHoehenabnahme->setDefault(true);
    Button2 = Knopf(this, "Button2", QStringLiteral("Anziege Umläufe"), false);
    Button1 = Knopf(this, "Button1", QStringLiteral("Höhenberechnung"), false);
    Closebut = Knopf(this, "Closebut", QStringLiteral("&Schließen"), false);
    Anhaltenbut = Knopf(this, "Anhaltenbut", QStringLiteral("&Anhalten"), false);
    Anhaltenbut->setEnabled(false);
    Hoehelabel = new QLabel(this);
    Hoehelabel->setObjectName(QStringLiteral("Hoehelabel"));
    // The tables' progress: the simulated days, the height fallen towards
    // the end of the run.
    Laufanzeige = new TLaufanzeige(
        this,
        [this] {
            // The share of the height already lost, from 0 at the start to 1 at the end: a run
            // from 400 to 120 km that has reached 260 km gives 140 / 280 = 0.5. ausfuehren sets
            // ziel_ before the run starts.
            const double anteil = (ziel_.start - AbstiegHoeheJetzt()) / (ziel_.start - ziel_.ende);
            return TLaufanzeige::Stand{anteil, QText(zahlen::Format("%.0n Tage", {AbstiegTageJetzt()}))};
        },
        false);

    Diagramm = new QGroupBox(QStringLiteral("Diagramm"), this);
    Diagramm->setObjectName(QStringLiteral("Diagramm"));
    liste = new QListWidget(Diagramm);
    liste->setObjectName(QStringLiteral("liste"));
    // The row number of an entry is what diagrambutClick passes on as `auswahl`, so the rows must
    // keep the order of kDiagrammEintraege.
    for (const char* eintrag : kDiagrammEintraege)
        liste->addItem(QString::fromUtf8(eintrag));
    KeineWahl(liste);
    JvValidateEdit1 = Zahlfeld("JvValidateEdit1", 0, Diagramm);
    ziel = Zahlfeld("ziel", 1000, Diagramm);
    ziel->SetNachkommastellen(1);
    diagrambut = Knopf(Diagramm, "diagrambut", QStringLiteral("Diagramm"), false);
    resetbut = Knopf(Diagramm, "resetbut", QStringLiteral("Zurücksetzen"), false);
    auto* changelabel = new QLabel(QStringLiteral("Was verändern?"), Diagramm);
    changelabel->setObjectName(QStringLiteral("changelabel"));
    changelabel->setBuddy(liste);
    auto* vonlabel = new QLabel(QStringLiteral("von --"), Diagramm);
    vonlabel->setBuddy(JvValidateEdit1);
    auto* vonbislabel = new QLabel(QStringLiteral("bis ..."), Diagramm);
    vonbislabel->setObjectName(QStringLiteral("vonbislabel"));
    vonbislabel->setBuddy(ziel);
    auto* diagramm = new QVBoxLayout(Diagramm);
    diagramm->addWidget(changelabel);
    diagramm->addWidget(liste);
    auto* bereich = new QGridLayout;
    bereich->addWidget(vonlabel, 0, 0);
    bereich->addWidget(JvValidateEdit1, 0, 1);
    bereich->addWidget(vonbislabel, 1, 0);
    bereich->addWidget(ziel, 1, 1);
    diagramm->addLayout(bereich);
    auto* diagrammknoepfe = new QHBoxLayout;
    diagrammknoepfe->addWidget(diagrambut);
    diagrammknoepfe->addWidget(resetbut);
    diagramm->addLayout(diagrammknoepfe);

    auto* links = new QVBoxLayout;
    links->addLayout(felder);
    links->addStretch();
    auto* oben = new QHBoxLayout;
    oben->addLayout(links);
    oben->addWidget(Diagramm);
    auto* knoepfe = new QGridLayout;
    knoepfe->addWidget(BerechnenHoehenabnahme, 0, 0);
    knoepfe->addWidget(Button2, 0, 1);
    knoepfe->addWidget(Button1, 0, 2);
    knoepfe->addWidget(Anhaltenbut, 1, 0);
    knoepfe->addWidget(Hoehelabel, 1, 1);
    knoepfe->addWidget(Closebut, 1, 2);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addLayout(knoepfe);
    haupt->addWidget(Laufanzeige);

    connect(BerechnenHoehenabnahme, &QPushButton::clicked, this, [this] { BerechnenHoehenabnahmeClick(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(diagrambut, &QPushButton::clicked, this, [this] { diagrambutClick(); });
    connect(resetbut, &QPushButton::clicked, this, &TObitDecayForm::resetbutClick);
    connect(Closebut, &QPushButton::clicked, this, &QDialog::close);
    connect(Anhaltenbut, &QPushButton::clicked, this, [this] { EigenenLaufAnhalten(*this); });

    // Started and stopped by ausfuehren. A QTimer fires only when events are processed, so the
    // height moves on only as often as the running computation lets the event loop turn.
    anzeige_ = new QTimer(this);
    anzeige_->setInterval(100);
    connect(anzeige_, &QTimer::timeout, this, &TObitDecayForm::hoehe_zeigen);

    // Comes last because the fields must exist before stored values can be put into them, and
    // because the start values set above would otherwise overwrite the stored ones.
    LoadFormValues(this, IniDateiPfadQt(), kWerteSektion);
}

// Saves here too, as the window can be freed with its owner without having been closed. The fields
// are still alive at this point: Qt deletes child widgets in the base class destructor, after this
// body.
TObitDecayForm::~TObitDecayForm()
{
    werte_speichern();
}

void TObitDecayForm::werte_speichern()
{
    SaveFormValues(this, IniDateiPfadQt(), kWerteSektion);
}

// Saving is skipped while a computation runs and when the window is already hidden. It comes
// before the base class call, which ends the dialog, so the position is taken from a window still
// on the screen.
void TObitDecayForm::done(int r)
{
    if (!LaeuftGerade() && isVisible()) {
        // The position and the values under the window's own name, and the
        // values also in "Hoehendiagramm", where the next window reads them.
        SaveFormPosition(this);
        SaveFormValuesIni(this);
        werte_speichern();
    }
    TRechnerDialog::done(r);
}

void TObitDecayForm::Modus(ObitDecayModus modus)
{
    // The visibility is changed first, so that the size hints used below already count the group
    // in or out.
    Diagramm->setVisible(modus != ObitDecayModus::Lebensdauer);
    adjustSize();
    // A width of 0 stands for no fixed width: std::max then picks the minimum the layout needs.
    // The 400 and 440 also give way to that minimum when it is larger.
    const int breite = modus == ObitDecayModus::Lebensdauer ? 400 : modus == ObitDecayModus::Sonnensegel ? 440 : 0;
    resize(std::max(breite, minimumSizeHint().width()), sizeHint().height());
    // The diagram controls widen a shown window: it stays on the screen.
    AufDemBildschirmHalten(this);
}

// The name and the check box are copied only after all number fields were read, so callers must
// drop `e` when this returns false. toStdString yields UTF-8.
bool TObitDecayForm::Lesen(BahnzerfallEingabe& e)
{
    if (!FelderLesen({{Masse, &e.Masse},
                      {Oberflaeche, &e.Oberflaeche},
                      {Starthoehe, &e.Starthoehe},
                      {Apogaeum, &e.Apogaeum},
                      {SFU, &e.SFU},
                      {apflux, &e.apflux},
                      {dt, &e.dt},
                      {Stepkm, &e.Stepkm},
                      {Stopkm, &e.Stopkm}}))
        return false;
    e.Satellitenname = Satellitenname->text().toStdString();
    e.Grafikzeigen = Grafikzeigen->isChecked();
    return true;
}

void TObitDecayForm::hoehe_zeigen()
{
    // The model's height need not be a finite number; the label then stays empty instead of
    // showing inf or nan.
    const double h = AbstiegHoeheJetzt();
    Hoehelabel->setText(std::isfinite(h) ? QText(zahlen::Format("Höhe: %.1n km", {h})) : QString());
}

// Returns true only when Lauf reports success; otherwise the curves, the chart and the note stay
// as they were. The parameter `ziel` hides the input field of the same name inside this method,
// while ziel_ is the copy that the progress row reads.
bool TObitDecayForm::ausfuehren(const std::function<BahnzerfallLauf()>& befehl, bool grafik,
                                std::optional<Hoehenziel> ziel)
{
    setWindowTitle(QStringLiteral("Rechne ...."));
    Hoehelabel->clear();
    anzeige_->start();
    if (ziel)
        ziel_ = *ziel;
    BahnzerfallLauf l;
    // The window takes no input while it runs.
    const bool ok = Lauf({.sperren = {BerechnenHoehenabnahme, Button2, Button1, diagrambut, resetbut},
                          .halt = {Anhaltenbut},
                          .felder = true,
                          .anzeige = ziel ? Laufanzeige : nullptr},
                         [&] { l = befehl(); });
    // The timer, label and title are put back before `ok` is looked at, so a run that failed
    // leaves no stale display behind.
    anzeige_->stop();
    Hoehelabel->clear();
    setWindowTitle(QStringLiteral("Orbit Decay"));
    if (!ok)
        return false;
    // An elliptic orbit's curves take the place of the earlier ones, also
    // when no chart is shown.
    if (l.Ellipse)
        kurven_.clear();
    // A circular orbit's curve is kept only if its chart was asked for. With two curves kept, a
    // circular run with a chart makes three, while an elliptic run leaves just its own. Only the
    // curves are moved out of `l`; its titles and note are still used below.
    if (l.Ellipse || grafik)
        std::move(l.Kurven.begin(), l.Kurven.end(), std::back_inserter(kurven_));
    if (grafik)
        grafik_zeigen(kurven_, l);
    Hinweis(this, l.Hinweis);
    return true;
}

// The inputs are checked as typed and only then ordered. With a perigee of 600 and an apogee of
// 400 km, the fields change to 400 and 600, and both the computation and the progress start from
// the exchanged 400 km.
bool TObitDecayForm::BerechnenHoehenabnahmeClick()
{
    BahnzerfallEingabe e;
    if (!Lesen(e) || Meldung(BahnzerfallPruefen(e, BahnzerfallBefehl::Berechnen), Meldungsart::Fehler))
        return false;
    if (BahnzerfallOrdnen(e)) {
        Starthoehe->SetValue(e.Starthoehe);
        Apogaeum->SetValue(e.Apogaeum);
    }
    // The lambda refers to the local `e`, which works because ausfuehren calls it before
    // returning. It must not be stored for later.
    return ausfuehren([&] { return BahnzerfallBerechnen(e, erg::ErgTab()); }, e.Grafikzeigen,
                      Hoehenziel{e.Starthoehe, e.Stopkm});
}

// Unlike "Beechnen", this leaves perigee and apogee as typed, and the progress runs down to the
// fixed kDecayUmlaufEnde instead of the height in "Stop bei".
bool TObitDecayForm::Button2Click()
{
    BahnzerfallEingabe e;
    if (!Lesen(e) || Meldung(BahnzerfallPruefen(e, BahnzerfallBefehl::Umlaeufe), Meldungsart::Fehler))
        return false;
    return ausfuehren([&] { return BahnzerfallUmlaeufe(e, erg::ErgTab()); }, e.Grafikzeigen,
                      Hoehenziel{e.Starthoehe, kDecayUmlaufEnde});
}

bool TObitDecayForm::Button1Click()
{
    BahnzerfallEingabe e;
    if (!Lesen(e))
        return false;
    // Each press opens another dialog without blocking; it frees itself on closing, so no pointer
    // to it is kept. It gets the values of this moment, and later edits in this window do not
    // reach it.
    auto* d = new THoehenAquidistanzForm(this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    // The reference height and indices are whole numbers there, so decimals are cut off: 400.7 km
    // becomes 400. They are set before UpdateCaption so that the caption can use them.
    d->ReferenzHeight = TruncInt(e.Starthoehe);
    d->ReferenzSFU = TruncInt(e.SFU);
    d->ReferenzAP = TruncInt(e.apflux);
    d->Masse = e.Masse;
    d->Oberflaeche = e.Oberflaeche;
    d->UpdateCaption();
    d->show();
    return true;
}

// Without a chosen entry this returns before reading any field. No height range is passed on,
// since a sweep computes one orbit after another and has no single descent to measure progress by.
bool TObitDecayForm::diagrambutClick()
{
    const int auswahl = GewaehlteZeile(liste);
    if (auswahl < 0)
        return false;
    BahnzerfallEingabe e;
    double bis = 0;
    if (!Lesen(e) || !FelderLesen({{ziel, &bis}}) ||
        Meldung(DiagrammPruefen(e, auswahl, bis), Meldungsart::Fehler))
        return false;
    // The sweep always shows its chart.
    return ausfuehren([&] { return BahnzerfallDiagramm(e, auswahl, bis); }, true);
}

void TObitDecayForm::resetbutClick()
{
    // The kept curves must go as well, because grafik_zeigen hands all of kurven_ to the next
    // chart.
    kurven_.clear();
    GrafikReset();
}

TObitDecayForm* ObitDecayFenster(QWidget* besitzer)
{
    // `besitzer` counts only when a window is created; while one exists, later calls return it
    // with its first owner.
    if (!g_fenster)
        g_fenster = new TObitDecayForm(besitzer);
    return g_fenster;
}

void ObitDecayZeigen(QWidget* besitzer, ObitDecayModus modus)
{
    TObitDecayForm* f = ObitDecayFenster(besitzer);
    // The mode is set before showing so that the window appears in its final size. The position is
    // corrected again after show, and raise and activateWindow bring forward a window that was
    // already open but covered.
    f->Modus(modus);
    f->show();
    AufDemBildschirmHalten(f);
    f->raise();
    f->activateWindow();
}

std::optional<BahnzerfallEingabe> ObitDecaySegelmodus(QWidget* besitzer)
{
    // An instance of its own: the kept window, open or hidden, keeps its
    // mode and what was typed into it.
    QPointer<TObitDecayForm> f = new TObitDecayForm(besitzer);
    f->Modus(ObitDecayModus::Sonnensegel);
    // exec runs its own event loop, in which the owner may be deleted and this window with it. The
    // QPointer is then null, and there is nothing left to read or delete. The result of exec is
    // ignored: the inputs count however the window was closed.
    f->exec();
    if (!f)
        return std::nullopt;
    BahnzerfallEingabe e;
    // Read before the delete, as the fields go with the window; `e` holds copies. The destructor
    // also stores the values for the next window.
    const bool gelesen = f->Lesen(e);
    delete f;
    if (!gelesen)
        return std::nullopt;
    return e;
}
