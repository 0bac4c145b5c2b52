/*
 * Connects the payload and velocity form to its calculations. The seven action buttons all go
 * through Ausfuehren, which reads only the fields the action needs, checks them, and calculates
 * inside Rechnen; results go to a field, to the shared result table or to a new chart window.
 * Choosing a vehicle takes another path, through NGZorbelGewaehlt, and only fills fields.
 * BeimZeigen has to fill the list first, since a row's position is what identifies its vehicle.
 */
#include "vehicles/payload/nutzlast_geschwindigkeit_dialog.hpp"

#include "charts/chartform_window.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/fensterplatz_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/model/zorbel_liste_qt.hpp"
#include "vehicles/model/zorbel_daten.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// A computed or taken-over value: shown to two decimals at most, kept whole.
void zeigen(TZahlenEdit* feld, double x)
{
    // Rounding works on hundredths: 7801.456 becomes 780145.6, then 780146, and the text stands
    // for 7801.46, while the field is handed the full x.
    feld->SetValueAnzeige(x, QText(zahlen::FormatAllgemein(std::round(x * 100) / 100)));
}

// Width of the chart window for a bar per vehicle, so the names under the
// bars do not run into each other.
constexpr int kBalkenbreite = 120;
}

Tgeschwindigkeitformular::Tgeschwindigkeitformular(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("geschwindigkeitformular"),
                     QStringLiteral("Nutzlast / Geschwindigkeit berechnen"), Einstellungen::Keine)
{
    Zorbelnliste = new QListWidget(this);
    Zorbelnliste->setObjectName(QStringLiteral("Zorbelnliste"));
    nutz = Zahlfeld("nutz", 5000);
    verkleidung = Zahlfeld("verkleidung", 0);
    geschw = Zahlfeld("geschw", 7802);
    verluste = Zahlfeld("verluste", 1600);
    c3 = Zahlfeld("c3", 0);
    // Three decimals from the start, to match the text that the V → C3 button later writes with
    // %.3f.
    c3->SetValueAnzeige(0, QStringLiteral("0,000"));
    Minimum = Zahlfeld("Minimum", 7802);
    Grafikenanzeigen = new QCheckBox(QStringLiteral("Grafiken anzeigen"), this);
    Grafikenanzeigen->setObjectName(QStringLiteral("Grafikenanzeigen"));

    auto* liste = new QVBoxLayout;
    liste->addWidget(new QLabel(QStringLiteral("Zorbel:"), this));
    liste->addWidget(Zorbelnliste);

    auto* g = new QGridLayout;
    Feldzeile(g, QStringLiteral("Nutzlast:"), nutz, QStringLiteral("kg"));
    Feldzeile(g, QStringLiteral("Verkleidung:"), verkleidung, QStringLiteral("kg"));
    Feldzeile(g, QStringLiteral("Geschwindigkeit:"), geschw, QStringLiteral("m/s"));
    Feldzeile(g, QStringLiteral("Verluste"), verluste, QStringLiteral("m/s"));
    Feldzeile(g, QStringLiteral("C3:"), c3, QStringLiteral("km²/s²"));
    Feldzeile(g, QStringLiteral("Minimum Tabelle"), Minimum, QStringLiteral("kg oder m/s"));
    g->addWidget(Grafikenanzeigen, g->rowCount(), 1, 1, 2);

    GeschwindigkeitKnopf = Knopf(this, "GeschwindigkeitKnopf", QStringLiteral("Geschwindigkeit"));
    NutzlastKnopf = Knopf(this, "NutzlastKnopf", QStringLiteral("Nutzlast"));
    ParkorbitKnopf = Knopf(this, "ParkorbitKnopf", QStringLiteral("Parkorbit"));
    TabelleGeschwKnopf = Knopf(this, "TabelleGeschwKnopf", QStringLiteral("Tabelle Geschw."));
    TabelleNutzlKnopf = Knopf(this, "TabelleNutzlKnopf", QStringLiteral("Tabelle Nutzl."));
    C3ZuVKnopf = Knopf(this, "C3ZuVKnopf", QStringLiteral("C3 → v"));
    VZuC3Knopf = Knopf(this, "VZuC3Knopf", QStringLiteral("V → C3"));
    Schliessen = Knopf(this, "Schliessen", QStringLiteral("Schleißen"));

    auto* knoepfe = new QGridLayout;
    knoepfe->addWidget(GeschwindigkeitKnopf, 0, 0);
    knoepfe->addWidget(NutzlastKnopf, 0, 1);
    knoepfe->addWidget(ParkorbitKnopf, 0, 2);
    knoepfe->addWidget(TabelleGeschwKnopf, 1, 0);
    knoepfe->addWidget(TabelleNutzlKnopf, 1, 1);
    knoepfe->addWidget(C3ZuVKnopf, 2, 0);
    knoepfe->addWidget(VZuC3Knopf, 2, 1);
    knoepfe->addWidget(Schliessen, 2, 2);

    auto* rechts = new QVBoxLayout;
    rechts->addLayout(g);
    rechts->addLayout(knoepfe);
    rechts->addStretch();
    auto* haupt = new QHBoxLayout(this);
    haupt->addLayout(liste);
    haupt->addLayout(rechts);

    const std::pair<QPushButton*, NGAktion> aktionen[] = {
        {GeschwindigkeitKnopf, NGAktion::Geschwindigkeit}, {NutzlastKnopf, NGAktion::Nutzlast},
        {ParkorbitKnopf, NGAktion::Parkorbit},             {TabelleGeschwKnopf, NGAktion::TabelleGeschw},
        {TabelleNutzlKnopf, NGAktion::TabelleNutzl},       {C3ZuVKnopf, NGAktion::C3ZuV},
        {VZuC3Knopf, NGAktion::VZuC3}};
    // a = a makes an ordinary copy of the structured binding, which a C++17 lambda cannot capture
    // by name. The copy also outlives the array, which ends with the constructor.
    for (const auto& [b, a] : aktionen)
        connect(b, &QPushButton::clicked, this, [this, a = a] { Ausfuehren(a); });
    connect(Schliessen, &QPushButton::clicked, this, &QWidget::close);
    BeiWahl(Zorbelnliste, [this] { ZorbelnlisteClick(); });
}

void Tgeschwindigkeitformular::BeimZeigen()
{
    // Filled here rather than in the constructor. Row n must stand for vehicle n + 1, which the
    // click handlers rely on.
    ZorbelnInListe(Zorbelnliste);
    erg::SetGridHeader(erg::ErgTab(), {"Parameter", "Wert", "Einheit"});
}

void Tgeschwindigkeitformular::ZorbelnlisteClick()
{
    const int zeile = GewaehlteZeile(Zorbelnliste);
    if (zeile < 0)
        return;
    NutzlastGeschwindigkeitEingabe e;
    // A field whose text is no number is not 0: it keeps its text.
    if (!nutz->TryValue(e.nutz))
        e.nutz = NAN;
    if (!geschw->TryValue(e.geschw))
        e.geschw = NAN;
    // Remembers what the fields held, so that only values NGZorbelGewaehlt replaced are written
    // back; rewriting an untouched field could round its displayed text.
    const double nutz_alt = e.nutz, geschw_alt = e.geschw;
    NGZorbelGewaehlt(e, zeile + 1);
    // NaN differs even from itself, so the first test alone would pass for an unreadable field;
    // the isnan test keeps its text. A field holding 0 takes the vehicle's payload, one holding
    // 5000 stays as typed.
    if (e.nutz != nutz_alt && !std::isnan(e.nutz))
        zeigen(nutz, e.nutz);
    if (e.geschw != geschw_alt && !std::isnan(e.geschw))
        zeigen(geschw, e.geschw);
    // Losses and fairing replace whatever was typed, so differing values have to be entered after
    // the vehicle is chosen.
    zeigen(verluste, e.verluste);
    zeigen(verkleidung, e.verkleidung);
}

bool Tgeschwindigkeitformular::lesen(NGAktion aktion, NutzlastGeschwindigkeitEingabe& e)
{
    const int zeile = GewaehlteZeile(Zorbelnliste);
    // Row 0 becomes vehicle 1; no selection becomes 0, which the table and conversion buttons can
    // work with.
    e.Zorbel = zeile >= 0 ? zeile + 1 : 0;
    e.Grafikenanzeigen = Grafikenanzeigen->isChecked();
    // These field lists match the checks in NutzlastGeschwindigkeitPruefen and have to change
    // together with them. A field left out keeps the struct's default, so unreadable text in it
    // cannot block a button that does not use it.
    switch (aktion) {
        case NGAktion::Geschwindigkeit:
            return FelderLesen({{nutz, &e.nutz}, {verkleidung, &e.verkleidung}, {verluste, &e.verluste}});
        case NGAktion::Nutzlast:
            return FelderLesen({{verkleidung, &e.verkleidung}, {geschw, &e.geschw}, {verluste, &e.verluste}});
        case NGAktion::Parkorbit:
            return FelderLesen(
                {{nutz, &e.nutz}, {verkleidung, &e.verkleidung}, {geschw, &e.geschw}, {verluste, &e.verluste}});
        case NGAktion::TabelleGeschw:
            return FelderLesen({{nutz, &e.nutz}, {Minimum, &e.Minimum}});
        case NGAktion::TabelleNutzl:
            return FelderLesen({{geschw, &e.geschw}, {Minimum, &e.Minimum}});
        case NGAktion::C3ZuV:
            return FelderLesen({{c3, &e.c3}});
        case NGAktion::VZuC3:
            return FelderLesen({{geschw, &e.geschw}});
    }
    return false;
}

bool Tgeschwindigkeitformular::Ausfuehren(NGAktion aktion)
{
    // The buttons that need a vehicle do nothing without one, not even
    // complain about a field.
    const bool braucht_zorbel =
        aktion == NGAktion::Geschwindigkeit || aktion == NGAktion::Nutzlast || aktion == NGAktion::Parkorbit;
    if (braucht_zorbel && GewaehlteZeile(Zorbelnliste) < 0)
        return false;
    NutzlastGeschwindigkeitEingabe e;
    if (!lesen(aktion, e))
        return false;
    // Checked ahead of Rechnen so that a refusal is reported before any calculation starts; the
    // functions that fill the table check again for themselves.
    if (Meldung(NutzlastGeschwindigkeitPruefen(e, aktion)))
        return false;
    erg::TErgebnisTabelle& tab = erg::ErgTab();
    ChartSerie balken;
    return Rechnen([&] {
        switch (aktion) {
            case NGAktion::Geschwindigkeit:
                // The calculation is the inner call, so the field keeps its old value if it
                // throws.
                zeigen(geschw, NGGeschwindigkeit(e, tab));
                break;
            case NGAktion::Nutzlast:
                zeigen(nutz, NGNutzlast(e, tab));
                break;
            case NGAktion::Parkorbit:
                // The returned value goes to no field; the user finds it in the last row of the
                // table.
                NGParkorbit(e, tab);
                break;
            case NGAktion::TabelleNutzl:
                NGTabelleNutzlast(e, tab, balken);
                if (e.Grafikenanzeigen)
                    diagramm_zeigen("Nutzlastdiagramm", balken, false);
                break;
            case NGAktion::TabelleGeschw:
                NGTabelleGeschwindigkeit(e, tab, balken);
                if (e.Grafikenanzeigen)
                    diagramm_zeigen("Geschwindigkeitsdiagramm", balken, true);
                break;
            case NGAktion::C3ZuV:
                zeigen(geschw, C3ZuGeschwindigkeit(e.c3));
                break;
            case NGAktion::VZuC3: {
                const double x = GeschwindigkeitZuC3(e.geschw);
                c3->SetValueAnzeige(x, QText(zahlen::Format("%.3f", {x})));
                break;
            }
        }
    });
}

void Tgeschwindigkeitformular::diagramm_zeigen(const char* titel, const ChartSerie& balken, bool geteilt)
{
    // Each table opens a chart window of its own, freed when it is closed;
    // the velocity chart also becomes the shared chart window.
    auto* f = new Tchartform(nullptr);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Setdefaults();
    NGBalkendiagramm(f->Chart, titel, balken);
    // Wide enough for the names under the bars, but on the screen: a chart
    // that then sticks out at the right moves left onto it.
    const QRect flaeche = f->screen()->availableGeometry();
    // At least the present width, at least 150 plus 120 per bar, at most the screen: 10 bars ask
    // for 1350, which a screen 1280 wide limits to 1280.
    const int breite = std::min(std::max(f->width(), 150 + kBalkenbreite * static_cast<int>(balken.punkte.size())),
                                flaeche.width());
    f->resize(breite, f->height());
    const QRect platz(f->pos(), QSize(breite, f->height()));
    // Only the x of the corrected corner is used, so the window keeps its height on the screen.
    if (platz.right() > flaeche.right())
        f->move(EckeInDerFlaeche(platz.topLeft(), platz.size(), flaeche).x(), f->y());
    f->Repaint();
    if (geteilt)
        Chartform = f;
    diagramm_ = f;
    // The window deletes itself on closing, so the pointer has to be cleared then. A newer chart
    // may have taken its place while this one was still open, and the comparison keeps the older
    // window from clearing it. With the form as context, the connection ends if the form goes
    // first.
    connect(f, &QObject::destroyed, this, [this, f] {
        if (diagramm_ == f)
            diagramm_ = nullptr;
    });
    f->show();
}
