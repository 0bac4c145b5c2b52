#include "missions/swingby/hyperbel.hpp"

#include <cmath>

#include "charts/bahnplots.hpp"
#include "charts/xygrafik.hpp"
#include "core/eingabepruefung.hpp"
#include "core/ganzzahl.hpp"
#include "core/keepalive.hpp"
#include "core/konstanten.hpp"
#include "core/planetentabelle.hpp"
#include "core/pruefung.hpp"
#include "core/simulation/simulation.hpp"
#include "core/zahlenformat.hpp"
#include "platform/atomic_save.hpp"
#include "platform/ordner.hpp"

using zahlen::Format;

namespace {

constexpr double kErdradiusKm = 6378.1;
// Height of the circular Earth orbit of the escape speed and the departure
// figure, km.
constexpr double kParkbahnHoehe = 186;

HyperbelDaten& daten()
{
    static HyperbelDaten d;
    return d;
}

bool erde(const HyperbelEingabe& e) { return e.Systemtyp == 0; }

// Upper bound of the runs of the speed search (the speed limit ends it far
// earlier).
constexpr int kMaxSuchlaeufe = 20000;

// The note of a coast cut short (stop command, step or computing-time cap,
// refused settings); empty when it ended by its criterion or time limit.
std::string lauf_hinweis()
{
    const Laufergebnis& l = LetzterLauf();
    if (l.Grund == Laufende::Abbruch || l.Grund == Laufende::Schrittlimit || l.Grund == Laufende::Rechenzeit ||
        l.Grund == Laufende::Eingabefehler)
        return l.Meldung;
    return {};
}

void anhaengen(std::string& text, const std::string& zeile)
{
    if (!zeile.empty())
        text += (text.empty() ? "" : "\r") + zeile;
}

}  // namespace

HyperbelDaten& HyperbelZustand() { return daten(); }

void HyperbelZustandZuruecksetzen()
{
    // As the program starts: all zero, the cleared probe included; the
    // window's creation clears that probe (THyperbel).
    daten() = HyperbelDaten{};
}

std::string HyperbelHtmlPfad() { return EinstellungsOrdner() + "temp.html"; }

Eingabefehler HyperbelEingabePruefen(const HyperbelEingabe& e)
{
    using namespace eingabepruefung;
    if (Eingabefehler f = ErsterFehler({
            NichtNegativ(e.Startentfernung, "Startentfernung", "Die Startentfernung"),
            NichtNegativ(e.Zielentfernung, "Zielentfernung", "Die Zielentfernung"),
            Zahl(e.startgeschwindigkeit, "startgeschwindigkeit", "Die Startgeschwindigkeit"),
            Positiv(e.Simdauer, "Simdauer", "Die Simulationsdauer"),
            Positiv(e.Schrittweite, "Schrittweite", "Die Schrittweite"),
        }))
        return f;
    if (e.Systemtyp != 0 && e.Systemtyp != 1)
        return {"Bitte wählen Sie das System (\"Erde\" oder \"Sonne\").", "Systemtyp"};
    // Around the Sun the distances count from the centre: a target at the
    // centre has an infinite circular speed (the report showed "INF m/s").
    if (!erde(e) && !(e.Startentfernung > 0))
        return {"Die Startentfernung muss größer als 0 sein.", "Startentfernung"};
    if (!erde(e) && !(e.Zielentfernung > 0))
        return {"Die Zielentfernung muss größer als 0 sein.", "Zielentfernung"};
    // The coast ends on the Sun's surface: a start inside it would end there
    // before it began.
    const double sonnenradius = THyperbel::Oberflaeche(1) / 1e9;
    if (!erde(e) && !(e.Startentfernung > sonnenradius))
        return {zahlen::Format("Die Startentfernung muss größer als der Radius der Sonne (%.3n Mill. km) sein.",
                               {sonnenradius}),
                "Startentfernung"};
    return {};
}

// ---------------------------------------------------------------------------
// Systems and preparation

THyperbel::THyperbel()
{
    // The cleared probe that every run from the inputs starts from: its
    // least distance 1e20, so the run's own minimum replaces it. A zero
    // record would keep a least distance of 0 (the centre) through the run.
    HimmelskoerperLeeren(daten().Leersonde);
    Erde.Setapoperi(kParkbahnHoehe, kParkbahnHoehe);
    Fluchtgeschwindigkeit = Erde.Fluchtgeschwindigkeit();
}

double THyperbel::Masse(int system) { return system == 0 ? konst::Erdmasse : konst::Sonnenmasse; }
double THyperbel::Faktor(int system) { return system == 0 ? 1000.0 : 1e9; }
double THyperbel::Radius(int system) { return system == 0 ? Terde::Erdradius : 0.0; }
double THyperbel::Oberflaeche(int system)
{
    return system == 0 ? Terde::Erdradius : Planetentabelle[Planetnamen::TheSonne].Radius * 1000.0;
}

Tsonne& THyperbel::bahnobjekt(const HyperbelEingabe& e, double ziel, bool ziel_zentrum)
{
    if (erde(e)) {
        Erde.Setapoperi(e.Startentfernung, ziel_zentrum ? ziel - kErdradiusKm : ziel);
        return Erde;
    }
    Sonne.Setapoperi(e.Startentfernung * 1e6, ziel_zentrum ? ziel : ziel * 1e6);
    return Sonne;
}

void THyperbel::koerper_setzen(const HyperbelEingabe& e)
{
    HyperbelDaten& d = daten();
    d.SimDaten.Masse = Masse(e.Systemtyp);
    d.SimDaten.Faktor = Faktor(e.Systemtyp);
    // The settings block of the report counts its distances from where the
    // window's fields count them (the Earth's surface, the Sun's centre), as
    // the end-state block does with the probe's radius.
    d.SimDaten.Radius = Radius(e.Systemtyp);
    d.Sonde.Radius = Radius(e.Systemtyp);
}

double THyperbel::Abflugzahl(const HyperbelEingabe& e) const
{
    Terde parkbahn(true);
    parkbahn.Setapoperi(kParkbahnHoehe, kParkbahnHoehe);
    if (erde(e) || !(e.Startentfernung > 147.5 && e.Startentfernung < 151.7))
        return parkbahn.Fluchtgeschwindigkeit();
    // The speed left over the Sun's circular speed at the start distance
    // (from the centre, as every distance of this system) is the excess
    // speed the Earth must give: the hyperbola from the parking orbit has
    // sqrt(v_inf^2 + v_esc^2) at its periapsis.
    const double v_unendlich = std::fabs(Startv - Sonne.Kreisbahngeschwindigkeit(e.Startentfernung * 1e6));
    return parkbahn.C3Geschwindigkeit(v_unendlich) - parkbahn.Kreisbahngeschwindigkeit(kParkbahnHoehe);
}

void THyperbel::Vorbereiten(const HyperbelEingabe& e, const TDVRecord& dv)
{
    HyperbelDaten& d = daten();
    if (vorgabeflag)
        d.Sonde = d.Leersonde;
    else
        SimTypeVorbelegen(d.SimDaten);
    koerper_setzen(e);
    const double F = Faktor(e.Systemtyp), R = Radius(e.Systemtyp);
    if (vorgabeflag) {
        Mindestv = bahnobjekt(e, e.Zielentfernung).Perigeschwindigkeit();
        Startv = e.startgeschwindigkeit;
        d.Sonde.ax = d.Sonde.ay = d.Sonde.az = 0;
        d.Sonde.vx = d.Sonde.vz = 0;
        d.Sonde.Py = d.Sonde.Pz = 0;
        d.Sonde.vy = Startv;
        d.Sonde.Px = -(e.Startentfernung * F + R);
    }
    Fluchtgeschwindigkeit = Abflugzahl(e);
    TSimType& s = d.SimDaten;
    s.Maxzeit = e.Simdauer * konst::TagSekunden;
    s.Step = e.Schrittweite;
    s.Maxentfernung = e.Zielentfernung * F + R;
    s.Startgeschwindigkeit = Startv;
    s.Geschwindigkeitsaenderung = dv;
    s.Wegepunkteintervall = TruncInt(e.Simdauer * konst::TagSekunden / 1000.0);
    if (dv.AenderungDV)
        s.Maxentfernung = dv.AenderungsDistanz * F + R;
}

bool THyperbel::kueste(const HyperbelEingabe& e)
{
    // The coast ends on the central body's surface instead of flying on
    // through it (the report then says so).
    HyperbelDaten& d = daten();
    const double R = Oberflaeche(e.Systemtyp);
    constexpr Oberflaechenstopp art = Oberflaechenstopp::AufDerOberflaeche;
    const bool r = e.HohmannTypIIBahn ? FreiflugBisZieldistanz(d.Sonde, d.SimDaten, R, art)
                                      : FreiflugSimulation(d.Sonde, d.SimDaten, R, art);
    // The coast leaves its end state in the records: the end distance, the
    // greatest and the least distance take in the last step, so every row
    // of the report reads one end state.
    Aufschlag = LetzterLauf().Grund == Laufende::Aufschlag;
    return r;
}

std::string THyperbel::Rechnen(const HyperbelEingabe& e)
{
    HyperbelDaten& d = daten();
    TSimType& s = d.SimDaten;
    s.Clearwegepunkte = true;
    Aufschlag = false;
    Himmelskoerper zentral;
    HimmelskoerperLeeren(zentral);
    zentral.Masse = Masse(e.Systemtyp);
    zentral.Radius = Radius(e.Systemtyp);
    // Each leg stops inwards when its target lies below its start.
    s.NachInnen = s.Maxentfernung < Laenge2D(d.Sonde.Px, d.Sonde.Py);
    if (!s.Geschwindigkeitsaenderung.AenderungDV) {
        kueste(e);
        return {};
    }

    // First leg: to the burn distance, whatever the command's criterion.
    const Tabbruch kriterium = s.Abbruchkriterium;
    s.Abbruchkriterium = DistanzErreicht;
    const bool erreicht = kueste(e);
    s.Abbruchkriterium = kriterium;
    if (!erreicht)
        return "Die Zünddistanz wurde nicht erreicht: die Zündung erfolgte nicht.";
    const TOrbitalelements vor_der_zuendung = s.Endbahn;
    const double zuenddistanz = s.Geschwindigkeitsaenderung.AenderungsDistanz;
    DeltaVManoeverAnwenden(s, d.Sonde, zentral);

    // Second leg: on to the target in the time left; the path goes on.
    const double t1 = s.Abbruchzeit;
    const double maxzeit = s.Maxzeit;
    s.Maxentfernung = e.Zielentfernung * Faktor(e.Systemtyp) + Radius(e.Systemtyp);
    s.NachInnen = e.Zielentfernung < zuenddistanz;
    s.Clearwegepunkte = false;
    s.Maxzeit = std::max(0.0, maxzeit - t1);
    kueste(e);
    s.Maxzeit = maxzeit;
    s.Abbruchzeit += t1;
    s.Startbahn = vor_der_zuendung;
    return {};
}

double THyperbel::ZielKreisbahngeschwindigkeit(const HyperbelEingabe& e, double r_km)
{
    koerper_setzen(e);
    Tsonne& o = bahnobjekt(e, r_km, true);
    Mindestv = o.Perigeschwindigkeit();
    return o.Kreisbahngeschwindigkeit(erde(e) ? e.Zielentfernung : e.Zielentfernung * 1e6);
}

// ---------------------------------------------------------------------------
// Report and chart

std::string THyperbel::Bericht(const HyperbelEingabe& e, TextListe& text, TextListe& html)
{
    HyperbelDaten& d = daten();
    const TSimType& s = d.SimDaten;
    text.clear();
    html.clear();
    text.push_back("Startumlaufbahn");
    html.push_back("<h2>Startumlaufbahn</h2>");
    BahnBerichtText(text, s.Startbahn, d.Sonde.Radius);
    BerichtLeer(html, s.Startbahn, d.Sonde.Radius, 0);
    // The settings block of the text begins with its own heading line.
    html.push_back("<h2>Simulationseinstellungen</h2>");
    VorbeiflugBerichtHTML(html, s, Aufschlag);
    VorbeiflugBerichtText(text, s, Aufschlag);
    if (!erde(e))
        text.push_back(Format("Fluchtgeschwindigkeit Erde:  %.1f m/s", {Fluchtgeschwindigkeit}));
    text.push_back(Format("Mindeststartgeschwindigkeit: %.1f m/s", {Mindestv}));
    html.push_back("<h2>Bahndaten</h2>");
    text.push_back("Bahndaten");
    KreisbahnV = ZielKreisbahngeschwindigkeit(e, Laenge2D(d.Sonde.Px, d.Sonde.Py) / 1000.0);
    EndzustandBerichtText(text, d.Sonde, KreisbahnV);
    EndzustandBerichtHTML(html, d.Sonde, KreisbahnV);
    html.push_back("<h2>Letzte Umlaufbahn</h2>");
    text.push_back("Letzte Umlaufbahn");
    BahnBerichtText(text, s.Endbahn, d.Sonde.Radius);
    BerichtLeer(html, s.Endbahn, d.Sonde.Radius, 0);
    EndzustandBerichtText(text, d.Sonde, KreisbahnV);
    EndzustandBerichtHTML(html, d.Sonde, KreisbahnV);

    std::string inhalt;
    for (const std::string& z : html)
        inhalt += z + "\n";
    const platform::SaveResult r = platform::save_atomic(HyperbelHtmlPfad(), inhalt);
    KeepAlive();
    return r.ok ? std::string() : r.error;  // names the file and why
}

void THyperbel::Grafik(const HyperbelEingabe& e)
{
    const HyperbelDaten& d = daten();
    const double F = Faktor(e.Systemtyp), R = Radius(e.Systemtyp);
    // The reset first: after the settings it would put back the rounding,
    // the equal scaling and the titles, and turn the labels of the size
    // ("%.1n", with thousands separators) into "%.1f" without them.
    GrafikReset();
    GrafikSetGroesse(700, 700, 2, 3, true);
    GrafikSetFont("Arial Narrow", 20);
    GrafikSetRunden(true, true);
    GrafikSetAspekt(1);
    if (erde(e))
        GrafikSetTitel("Bahnsimulation Erde", "km", "km");
    else
        GrafikSetTitel("Bahnsimulation Sonnensystem", "Mill. km", "Mill. km");
    TMesswerte serie;
    if (d.SimDaten.Endbahn.apo > 0) {
        Ellipsenpunkte(d.SimDaten.Endbahn, serie, F);
        GrafikAddSerie(std::move(serie), 0xFF0000, "Endbahn");
    }
    if (SondenBahnpunkte.size() > 2) {
        serie.clear();
        serie.reserve(SondenBahnpunkte.size());
        for (const TMessrecord& p : SondenBahnpunkte)
            serie.push_back({p.X / F, p.Y / F, p.Farbe});
        GrafikAddSerie(std::move(serie), 255, "Weg Sonde/Satellit");
    }
    Kreispunkte(serie, R + e.Startentfernung * F, F);
    GrafikAddSerie(std::move(serie), 0x800000, "Kreisbahn Startentfernung");
    Kreispunkte(serie, R + e.Zielentfernung * F, F);
    GrafikAddSerie(std::move(serie), 0x8000, "Kreisbahn Zielentfernung");
    GrafikZeichnenAspekt();
}

// ---------------------------------------------------------------------------
// Commands

HyperbelErgebnis THyperbel::berechne(const HyperbelEingabe& e, const TDVRecord& dv, Tabbruch kriterium)
{
    HyperbelErgebnis r;
    Vorbereiten(e, dv);
    TSimType& s = daten().SimDaten;
    s.Abbruchkriterium = kriterium;
    s.Wegepunkte = true;
    r.Hinweis = Rechnen(e);
    anhaengen(r.Hinweis, lauf_hinweis());
    anhaengen(r.Hinweis, Bericht(e, r.Text, r.Html));
    r.Startgeschwindigkeit = e.startgeschwindigkeit;
    return r;
}

HyperbelErgebnis THyperbel::BerechneT(const HyperbelEingabe& e, const TDVRecord& dv)
{
    return berechne(e, dv, DistanzErreicht);
}

HyperbelErgebnis THyperbel::BerechneDist(const HyperbelEingabe& e, const TDVRecord& dv)
{
    return berechne(e, dv, Zeitdauererreicht);
}

HyperbelErgebnis THyperbel::BerechneV(const HyperbelEingabe& e, const TDVRecord& dv,
                                      const std::function<void(double)>& feld)
{
    HyperbelErgebnis r;
    const double halbe_periode = bahnobjekt(e, e.Zielentfernung).Umlaufszeit() / 2.0;
    if (e.Simdauer * konst::TagSekunden > halbe_periode) {
        r.Fehler = Format("Simulationsdauer zu hoch!\rMaximal: %.2f Tage erlaubt!", {halbe_periode / konst::TagSekunden});
        return r;
    }
    TSimType& s = daten().SimDaten;
    HyperbelEingabe x = e;
    auto lauf = [&](bool wegepunkte) {
        Vorbereiten(x, dv);
        s.Abbruchkriterium = DistanzErreicht;
        if (wegepunkte)
            s.Wegepunkte = true;
        r.Hinweis = Rechnen(x);
    };
    // The target distance reached sooner than wanted; a run that ended on
    // the surface did not reach it at all.
    const auto frueher = [&] { return !Aufschlag && s.Abbruchzeit / konst::TagSekunden < e.Simdauer; };
    s.Wegepunkte = false;
    lauf(false);
    // A first run cut short by "Abbrechen" says nothing of the speed.
    if (SimulationAbgebrochen()) {
    } else if (frueher()) {
        r.Fehler = "Startgeschwindigkeit zu hoch!";
    } else {
        double delta = 1000;
        bool gefunden = false;
        for (int n = 0; n < kMaxSuchlaeufe; ++n) {
            KeepAlive();
            if (SimulationAbgebrochen())
                break;
            // The cap is tested before the speed is taken, so the field and
            // the result keep the last speed actually run.
            if (x.startgeschwindigkeit + delta > kHyperbelMaxStartv) {
                r.Fehler = Format("Auch mit %.0n m/s wird die Zielentfernung nicht früher erreicht: die Suche "
                                  "wurde beendet.",
                                  {kHyperbelMaxStartv});
                break;
            }
            x.startgeschwindigkeit += delta;
            if (feld)
                feld(x.startgeschwindigkeit);
            lauf(false);
            if (SimulationAbgebrochen())
                break;
            if (!frueher())
                continue;
            x.startgeschwindigkeit -= delta;
            delta /= 10;
            if (delta < 1) {
                gefunden = true;
                break;
            }
        }
        if (gefunden) {
            if (feld)
                feld(x.startgeschwindigkeit);
            lauf(true);
        }
    }
    if (SimulationAbgebrochen())
        r.Hinweis = "Die Suche wurde abgebrochen.";
    else
        anhaengen(r.Hinweis, lauf_hinweis());
    anhaengen(r.Hinweis, Bericht(x, r.Text, r.Html));
    r.Startgeschwindigkeit = x.startgeschwindigkeit;
    return r;
}

std::string THyperbel::DVTabelle(const HyperbelEingabe& e, const TDVRecord& dv, erg::TTabellenformDaten& tab)
{
    HyperbelDaten& d = daten();
    TSimType& s = d.SimDaten;
    Vorbereiten(e, dv);
    const double M = Masse(e.Systemtyp), F = Faktor(e.Systemtyp), R = Radius(e.Systemtyp);
    Himmelskoerper zentral;
    HimmelskoerperLeeren(zentral);
    zentral.Masse = M;
    zentral.Radius = R;
    s.Abbruchkriterium = DistanzErreicht;
    s.Clearwegepunkte = true;
    s.Wegepunkte = false;
    s.Maxentfernung = dv.AenderungsDistanz * F + R;
    s.NachInnen = s.Maxentfernung < Laenge2D(d.Sonde.Px, d.Sonde.Py);
    const bool erreicht = kueste(e);
    const bool aufschlag = Aufschlag;

    erg::TErgebnisTabelle& t = tab.erg;
    erg::ClearGrid(t);
    t.SetColCount(8);
    t.SetRowCount(184);
    t.SetFixedRows(1);
    t.SetFixedCols(0);
    const char* titel[] = {"Winkel", "Perigäum", "Apogäum", "Periode", "Omega", "Exzentrizität", "Zeit bis Start",
                           "Zeit bis Ziel"};
    for (int c = 0; c < 8; ++c)
        t.SetCell(c, 0, titel[c]);

    s.Geschwindigkeitsaenderung = dv;
    const double vx = d.Sonde.vx, vy = d.Sonde.vy;
    TPlanet planet(R / 1000.0, M);
    const double zuend_km = dv.AenderungsDistanz * F / 1000.0;
    const double ziel_km = e.Zielentfernung * F / 1000.0;
    for (int w = -1; w <= 181; ++w) {
        const int z = w + 2;
        d.Sonde.vx = vx;
        d.Sonde.vy = vy;
        TDVRecord& b = s.Geschwindigkeitsaenderung;
        b.AenderungDV = true;
        b.ChangeSpeedvektor = winkelvorgabe;
        b.Aenderungswinkel = w;
        if (w >= 0)
            DeltaVManoeverAnwenden(s, d.Sonde, zentral);
        TOrbitalelements el;
        BahnelementeAusHimmelskoerper(d.Sonde, el, M);
        const double q = el.Peri, Q = el.apo;
        planet.Setapoperi((q - R) / 1000.0, (Q - R) / 1000.0);
        t.SetCell(0, z, Format("%d", {w}));
        t.SetCell(1, z, Format("%.0n", {(q - R) / 1000.0}));
        t.SetCell(2, z, Format("%.0n", {(Q - R) / 1000.0}));
        if (Q - R > 0) {
            t.SetCell(3, z, Tsonne::Sectostr(el.Periode, true));
            t.SetCell(4, z, Format("%.4g", {el.omegapi * 180.0 / M_PI}));
        }
        t.SetCell(5, z, Format("%.4g", {el.Exzentrizitaet}));
        // Times only where the orbit reaches both distances.
        const double bis_start = planet.SegmentzeitGeprueft(zuend_km);
        const double bis_ziel = planet.SegmentzeitGeprueft(ziel_km);
        if (!std::isnan(bis_start) && !std::isnan(bis_ziel)) {
            t.SetCell(6, z, Tsonne::Sectostr(bis_start, true));
            t.SetCell(7, z, Tsonne::Sectostr(std::fabs(bis_ziel), true));
        }
        KeepAlive();
    }
    d.Sonde.vx = vx;
    d.Sonde.vy = vy;
    if (aufschlag)
        return "Die Raumsonde schlägt vor der Zünddistanz auf dem Himmelskörper auf: die Tabelle gilt für den Punkt "
               "des Aufschlags.";
    return erreicht ? std::string() : "Die Zünddistanz wurde innerhalb der Simulationsdauer nicht erreicht: die "
                                      "Tabelle gilt für den Punkt am Ende der Simulation.";
}
