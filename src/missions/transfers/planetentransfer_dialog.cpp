/*
 * Runs a dialog that plans transfers from an Earth parking orbit to a planet and shows the results
 * as field values, messages, tables and charts. A command button first has lesen turn the widgets
 * into a PlanetenEingabe; single computations then go through befehl and tables through tabelle,
 * both of which run a method of the shared Rechner against the common result table erg::ErgTab().
 * Rechner keeps its state between commands, which is how the arrival speed can be read after the
 * window closes. PlanetentransferModal wraps the dialog and exchanges planet and speed with the
 * calling window through dynamic properties.
 */
#include "missions/transfers/planetentransfer_dialog.hpp"

#include "charts/bildfenster_window.hpp"
#include "charts/xygrafik.hpp"
#include "core/planetentabelle.hpp"
#include "core/transferuebergabe.hpp"
#include "platform/ordner.hpp"
#include "shell/ausgabe/ergebnis_export.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/settings_store_qt.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

#include <cmath>

namespace {
const QString kTitel = QStringLiteral("Bahnen zu den Planeten");
}

// Builds the widgets first, then the layouts, then the signal connections, and loads the stored
// settings last, because loading needs the fields to exist and must override the defaults put in
// here.
TPlanetenberechnungsformular::TPlanetenberechnungsformular(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("Planetenberechnungsformular"), kTitel)
{
    // A default-constructed input record supplies the start values, so the defaults are kept in
    // one place and not repeated in the dialog.
    const PlanetenEingabe start;
    std::vector<QString> planeten;
    // The row in the list equals the index into Planetentabelle. lesen, Listechange and
    // PlanetentransferModal pass currentIndex() on unconverted, so the order must not be changed
    // here alone.
    for (int i = 0; i <= 9; ++i)
        planeten.push_back(QText(std::string(Planetentabelle[i].Name)));
    liste = Auswahl(this, "liste", planeten, -1);
    kreis = Zahlfeld("kreis", start.kreis);
    perihel = Zahlfeld("perihel", start.perihel);
    aphel = Zahlfeld("aphel", start.aphel);
    planetdist = Zahlfeld("planetdist", start.planetdist);
    inkl = Zahlfeld("inkl", start.inkl);
    startv = Zahlfeld("startv", start.startv);
    Jahre = Zahlfeld("Jahre", start.Jahre);
    tage = Zahlfeld("tage", start.tage);
    for (TZahlenEdit* f : {kreis, perihel, aphel, planetdist, inkl, startv})
        f->SetNachkommastellen(2);
    // Whole numbers shown; a day count with a fraction is kept whole.
    for (TZahlenEdit* f : {Jahre, tage})
        f->SetNachkommastellen(0);
    Inklinationwahl = new QCheckBox(QStringLiteral("Änderung der Inklination beim Start"), this);
    Inklinationwahl->setObjectName(QStringLiteral("Inklinationwahl"));
    ZeigeGrafik = new QCheckBox(QStringLiteral("Zeige Grafik"), this);
    ZeigeGrafik->setObjectName(QStringLiteral("ZeigeGrafik"));

    auto* felder = new QGridLayout;
    Feldzeile(felder, QStringLiteral("Bahn um die Erde:"), kreis, QStringLiteral("km"));
    Feldzeile(felder, QStringLiteral("Planet:"), liste);
    Feldzeile(felder, QStringLiteral("Perihel"), perihel, QStringLiteral("Mill. km"));
    Feldzeile(felder, QStringLiteral("Apohel"), aphel, QStringLiteral("Mill. km"));
    Feldzeile(felder, QStringLiteral("Abstand"), planetdist, QStringLiteral("Mill. km"));
    auto* rechts = new QGridLayout;
    Feldzeile(rechts, QStringLiteral("Inklinationsänderung (°)"), inkl);
    // rowCount() is the first row below those already added, and the span of three columns covers
    // label, field and unit.
    rechts->addWidget(Inklinationwahl, rechts->rowCount(), 0, 1, 3);
    Feldzeile(rechts, QStringLiteral("Geschwindigkeit:"), startv, QStringLiteral("m/s"));
    Feldzeile(rechts, QStringLiteral("Reisedauer:"), Jahre, QStringLiteral("Jahre"));
    Feldzeile(rechts, QString(), tage, QStringLiteral("Tage"));
    rechts->addWidget(ZeigeGrafik, rechts->rowCount(), 0, 1, 3);

    BerechneDistanz = Knopf(this, "BerechneDistanz", QStringLiteral("Gegeben Distanz"), false);
    BerechneDistanz->setDefault(true);
    GegegebenStartv = Knopf(this, "GegegebenStartv", QStringLiteral("Gegegeben Start-v"), false);
    Reisezeitgegeben = Knopf(this, "Reisezeitgegeben", QStringLiteral("Gegeben Reisezeit"), false);
    TabDauer = Knopf(this, "TabDauer", QStringLiteral("Tabelle Reisezeit"), false);
    Tabdistanz = Knopf(this, "Tabdistanz", QStringLiteral("Tabelle Distanz"), false);
    TabV = Knopf(this, "TabV", QStringLiteral("Tabelle Start-v"), false);
    TabelleC3 = Knopf(this, "TabelleC3", QStringLiteral("Tabelle C3"), false);
    ExportHTML = Knopf(this, "ExportHTML", QStringLiteral("Export HTML"), false);
    Button1 = Knopf(this, "Button1", QStringLiteral("Ins Clipboard"), false);
    auto* knoepfe = new QGridLayout;
    int z = 0;
    for (QPushButton* k : {BerechneDistanz, GegegebenStartv, Reisezeitgegeben, ExportHTML, Button1})
        knoepfe->addWidget(k, z++, 0);
    z = 0;
    for (QPushButton* k : {TabDauer, Tabdistanz, TabV, TabelleC3})
        knoepfe->addWidget(k, z++, 1);
    // The second loop leaves z at 4, while the left column fills rows 0 to 4. Row 5 is therefore
    // the first empty one and takes the spare height, which keeps the buttons at the top. This
    // relies on the left column having one button more than the right.
    knoepfe->setRowStretch(z + 1, 1);

    auto* haupt = new QHBoxLayout(this);
    haupt->addLayout(felder);
    haupt->addLayout(rechts);
    haupt->addLayout(knoepfe);
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    // activated fires only when the user picks an entry, not on setCurrentIndex, so code that
    // selects a planet has to call Listechange() itself.
    connect(liste, &QComboBox::activated, this, [this] { Listechange(); });
    connect(BerechneDistanz, &QPushButton::clicked, this, [this] { BerechneDistanzClick(); });
    connect(GegegebenStartv, &QPushButton::clicked, this, [this] { GegegebenStartvClick(); });
    connect(Reisezeitgegeben, &QPushButton::clicked, this, [this] { ReisezeitgegebenClick(); });
    connect(TabDauer, &QPushButton::clicked, this, [this] { TabDauerClick(); });
    connect(Tabdistanz, &QPushButton::clicked, this, [this] { TabdistanzClick(); });
    connect(TabV, &QPushButton::clicked, this, [this] { TabVClick(); });
    connect(TabelleC3, &QPushButton::clicked, this, [this] { TabelleC3Click(); });
    connect(ExportHTML, &QPushButton::clicked, this, [this] { ExportHTMLClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // The stored fields come back at creation, so a caller can choose a
    // planet (liste, Listechange) before showing the window.
    EinstellungenLaden();
}

// Fills e from the widgets and returns true only if the fields could be read and the check found
// nothing to report. The two flags tell PlanetenEingabePruefen that the command starts from the
// departure speed or from the travel time. After false, e may be only partly filled and must not
// be used.
bool TPlanetenberechnungsformular::lesen(PlanetenEingabe& e, bool mit_startv, bool reisezeit)
{
    if (!FelderLesen({{kreis, &e.kreis},
                      {perihel, &e.perihel},
                      {aphel, &e.aphel},
                      {planetdist, &e.planetdist},
                      {inkl, &e.inkl},
                      {startv, &e.startv},
                      {Jahre, &e.Jahre},
                      {tage, &e.tage}}))
        return false;
    e.liste = liste->currentIndex();
    e.Inklinationwahl = Inklinationwahl->isChecked();
    return !Meldung(PlanetenEingabePruefen(e, mit_startv, reisezeit));
}

// Writes back only the values a computation delivered; an empty optional leaves the user's entry
// alone. The parking orbit kreis is not in the list and so stays as typed.
void TPlanetenberechnungsformular::felder_setzen(const PlanetenFelder& f)
{
    const std::pair<const std::optional<double>*, TZahlenEdit*> felder[] = {
        {&f.perihel, perihel}, {&f.aphel, aphel}, {&f.planetdist, planetdist}, {&f.inkl, inkl},
        {&f.startv, startv},   {&f.Jahre, Jahre}, {&f.tage, tage}};
    for (const auto& [wert, feld] : felder)
        if (*wert)
            feld->SetValue(**wert);
}

// Checks in order of severity: an error text wins over the status, and the status over a note. A
// note alone still returns true, so befehl tests Hinweis separately.
bool TPlanetenberechnungsformular::ergebnis_zeigen(const PlanetenErgebnis& x)
{
    if (!x.Fehler.empty()) {
        Meldung(x.Fehler, {}, Meldungsart::Fehler);
        return false;
    }
    if (x.Status != TransferStatus::Berechnet) {
        Meldung(TransferMeldung(x.Status, Rechner.Rec));
        return false;
    }
    Hinweis(this, x.Hinweis);
    return true;
}

// Needs felder_setzen to have run before it, since perihel and aphel are taken from the widgets
// while the other values come from the input as it was read.
void TPlanetenberechnungsformular::grafik(const PlanetenEingabe& gelesen)
{
    if (!ZeigeGrafik->isChecked())
        return;
    // The chart follows the apsides the fields show now.
    PlanetenEingabe e = gelesen;
    e.perihel = perihel->Value();
    e.aphel = aphel->Value();
    // Older chart windows are closed before the new drawing is made, and the window is told about
    // it only once the drawing is complete.
    BildfensterAlleSchliessen();
    Rechner.Grafik(e);
    BildfensterGezeichnetNeu();
}

void TPlanetenberechnungsformular::Listechange()
{
    const int index = liste->currentIndex();
    double h = 0;
    // Only the parking orbit is read, because the transfer fields are about to be overwritten and
    // their present content does not matter. With no planet selected (index -1) nothing happens.
    if (index < 0 || !FelderLesen({{kreis, &h}}))
        return;
    felder_setzen(Rechner.Listechange(index, h));
}

// Runs one computation and shows its outcome; true means a result without a note. The input must
// already have passed lesen.
bool TPlanetenberechnungsformular::befehl(QPushButton* knopf, const PlanetenEingabe& e,
                                          const std::function<PlanetenErgebnis()>& rechnen, const QString& nachher)
{
    // Saved before the run, so the entries are kept even when the computation fails.
    SaveFormValuesIni(this);
    if (!nachher.isEmpty())
        setWindowTitle(QStringLiteral("Rechne ..."));
    PlanetenErgebnis x;
    const bool ok = Lauf(knopf, [&] { x = rechnen(); });
    // The caption is reset before ok is tested, otherwise a failed run would leave "Rechne ..."
    // standing.
    if (!nachher.isEmpty())
        setWindowTitle(nachher);
    if (!ok)
        return false;
    // The fields are set before the messages appear, so values delivered along with an error or a
    // note are visible too.
    felder_setzen(x.Felder);
    // A note (a search that found nothing) comes without rows.
    if (!ergebnis_zeigen(x) || !x.Hinweis.empty())
        return false;
    grafik(e);
    return true;
}

bool TPlanetenberechnungsformular::BerechneDistanzClick()
{
    PlanetenEingabe e;
    return lesen(e) && befehl(BerechneDistanz, e, [&] { return Rechner.GegebenDistanz(e, erg::ErgTab()); });
}

bool TPlanetenberechnungsformular::GegegebenStartvClick()
{
    PlanetenEingabe e;
    // The caption afterwards is the title with " ..." appended, whereas ReisezeitgegebenClick goes
    // back to the plain title.
    return lesen(e, true) && befehl(GegegebenStartv, e, [&] { return Rechner.GegebenStartv(e, erg::ErgTab()); },
                                    kTitel + QStringLiteral(" ..."));
}

bool TPlanetenberechnungsformular::ReisezeitgegebenClick()
{
    PlanetenEingabe e;
    return lesen(e, false, true) &&
           befehl(Reisezeitgegeben, e, [&] { return Rechner.GegebenReisezeit(e, erg::ErgTab()); }, kTitel);
}

// Asks for start, end and step, prefilled from v, then has the given member function of Rechner
// fill the table. True means that the run finished; an error or a status other than Berechnet is
// reported by ergebnis_zeigen and does not change the return value. The input fields are not
// updated.
bool TPlanetenberechnungsformular::tabelle(QPushButton* knopf, const PlanetenEingabe& e, const TabellenVorgabe& v,
                                           Tabelle rechnen)
{
    TabellenBereich b;
    {
        anwendung::TTabelleneingabe d(this);
        d.Label1->setText(QText(v.Label1));
        d.Label2->setText(QText(v.Label2));
        d.Label3->setText(QText(v.Label3));
        d.start->SetValue(v.Bereich.start);
        d.ende->SetValue(v.Bereich.ende);
        d.intervall->SetValue(v.Bereich.intervall);
        if (v.Stellen == 0)
            d.Digits_0();
        else
            d.Digits_2();
        // Cancel ends the command without output.
        if (d.exec() != QDialog::Accepted)
            return false;
        const eingabe::Bereich w = d.Werte();
        b = {w.start, w.ende, w.intervall};
    }
    // Read once, so that the computation and the chart step after it work with the same choice.
    const bool mit_grafik = ZeigeGrafik->isChecked();
    PlanetenErgebnis x;
    const bool ok = Lauf(knopf, [&] {
        // The progress callback writes its text into the window caption, which is why the title is
        // restored below whether or not the run succeeded.
        x = (Rechner.*rechnen)(e, b, mit_grafik, erg::ErgTab(),
                               [this](const std::string& text) { setWindowTitle(QText(text)); });
    });
    setWindowTitle(kTitel);
    if (!ok)
        return false;
    ergebnis_zeigen(x);
    // A run may leave no series behind, and then no chart window is opened.
    if (mit_grafik && GrafikAnzahlSerien() > 0)
        BildfensterNeu(true);
    return true;
}

bool TPlanetenberechnungsformular::TabDauerClick()
{
    PlanetenEingabe e;
    // The flags match those of ReisezeitgegebenClick, so the table demands the same input as the
    // single computation; TabVClick likewise follows GegegebenStartvClick.
    if (!lesen(e, false, true))
        return false;
    SaveFormValuesIni(this);
    return tabelle(TabDauer, e, Rechner.VorgabeReisezeit(e), &TPlanetentransfer::TabelleReisezeit);
}

bool TPlanetenberechnungsformular::TabdistanzClick()
{
    PlanetenEingabe e;
    if (!lesen(e))
        return false;
    SaveFormValuesIni(this);
    return tabelle(Tabdistanz, e, Rechner.VorgabeDistanz(e), &TPlanetentransfer::TabelleDistanz);
}

bool TPlanetenberechnungsformular::TabVClick()
{
    PlanetenEingabe e;
    if (!lesen(e, true))
        return false;
    SaveFormValuesIni(this);
    return tabelle(TabV, e, Rechner.VorgabeStartv(e), &TPlanetentransfer::TabelleStartv);
}

bool TPlanetenberechnungsformular::TabelleC3Click()
{
    PlanetenEingabe e;
    if (!lesen(e))
        return false;
    SaveFormValuesIni(this);
    TabellenVorgabe v;
    // The proposed range is itself computed as a run here, unlike for the other tables. If that
    // fails, the range dialog does not open.
    if (!Lauf(TabelleC3, [&] { v = Rechner.VorgabeC3(e); }))
        return false;
    return tabelle(TabelleC3, e, v, &TPlanetentransfer::TabelleC3);
}

// Exports the result table as the earlier commands left it, without reading the fields or
// computing again. An empty path ends the command quietly, and an empty string from
// ExportHtmlDatei means success.
bool TPlanetenberechnungsformular::ExportHTMLClick()
{
    SaveFormValuesIni(this);
    const QString pfad = BerichtDateiWaehlen(this, QDir(QText(DatenOrdner())).filePath(QStringLiteral("Bahnen.html")));
    if (pfad.isEmpty())
        return false;
    if (const std::string f = erg::ExportHtmlDatei(erg::ErgTab(), pfad.toStdString()); !f.empty()) {
        Meldung(f, {}, Meldungsart::Fehler);
        return false;
    }
    return true;
}

void TPlanetenberechnungsformular::Button1Click()
{
    PlanetenEingabe e;
    if (lesen(e))
        Rechner.InsClipboard(e);
}

void PlanetentransferModal(QWidget* besitzer)
{
    TPlanetenberechnungsformular d(besitzer);
    bool ok = false;
    const int planet = besitzer ? besitzer->property(kUebergabePlanet).toInt(&ok) : -1;
    // A missing property converts to 0 with ok false. Without the test of ok, that 0 would select
    // the first planet.
    if (ok && planet >= 0 && planet < d.liste->count()) {
        d.liste->setCurrentIndex(planet);
        d.Listechange();
    }
    d.exec();
    if (!besitzer)
        return;
    // Handed back however the window was closed; the value is -1 if no planet was selected.
    besitzer->setProperty(kUebergabePlanet, d.liste->currentIndex());
    // A window closed before any computation has no speed to hand back.
    if (std::isfinite(d.VBrems()) && d.VBrems() > 0)
        besitzer->setProperty(kUebergabeVBrems, d.VBrems());
    else
        besitzer->setProperty(kUebergabeVBrems, QVariant());
}
