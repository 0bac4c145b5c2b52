#include "lowthrust/ion/spezialtabellen.hpp"

#include <algorithm>
#include <cmath>

#include "core/keepalive.hpp"
#include "core/pruefung.hpp"
#include "core/simulation/simulation.hpp"
#include "core/simulation/simulation_niedrigschub.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"
#include "lowthrust/ion/triebwerkswahl.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"

using zahlen::Format;
using zahlen::Wert;

namespace {

const char* const kKopf[12] = {"Ionentriebwerk",
                               "Startmasse\r[kg]",
                               "Resttreibstoff\r[kg]",
                               "Tankgewicht\r[kg]",
                               "Stromversorgung\r[kg]",
                               "Masse Triebwerke\r[kg]",
                               "Anzahl Triebwerke",
                               "Nutzlast [kg]",
                               " Spez.Impuls ",
                               "Perigäum\r[km]",
                               "Apogäum\r[km]",
                               "Simdauer"};

// A whole number of engines; what is no number or negative counts none.
int ganz(double x) { return std::isfinite(x) && x > 0 && x < 1e9 ? static_cast<int>(std::trunc(x)) : 0; }

double startmassensumme(const TIonentriebwerksModul& M)
{
    return M.GewichtStromversorgung + M.Gewichttriebwerke + M.Strukturen + M.MinGewicht + M.Treibstoff + M.Tanks;
}

// The run of a row and what all rows show at their end.
class Zeilenlauf {
public:
    Zeilenlauf(IonenLaufZustand& z, const SpezialVorgaben& v, TIonentriebwerk& triebwerk)
        : z_(z), v_(v), triebwerk_(triebwerk)
    {
    }
    TSimType& sim() { return z_.Simrecord; }
    TIonentriebwerksModul& M() { return z_.Simrecord.Ionentriebwerk.Modul; }

    // SimdatenSetzen with the program's engine record, no path points.
    void vorbereiten()
    {
        SimdatenSetzen(v_.e, v_.k, triebwerk_, v_.Modul, v_.Settings, v_.Protokoll, z_.NoUpdate, sim());
        sim().Wegepunkte = false;
    }
    void fliegen()
    {
        SondeSetzen(v_.e, sim(), z_.Raumsonde);
        IonenantriebFlugSimulation(z_.Raumsonde, sim());
        if (LetzterLauf().Grund == Laufende::Eingabefehler)
            throw Rechenfehler(LetzterLauf().Meldung);
    }
    // Start mass from the parts, the current mass the start mass.
    void startmasse()
    {
        M().Startgewicht = startmassensumme(M());
        M().Gewicht = M().Startgewicht;
    }
    // Power scaled by the share q of the target duration the last run
    // lasted, and the engines that power carries (P at the distance r).
    void leistung_skalieren(double q, double r, bool mit_restleistung)
    {
        const double E = M().Eigenstromversorgung;
        M().Stromversorgung = E + (M().Stromversorgung - E) * q;
        M().Maxwatt = M().Stromversorgung;
        const double P1 = triebwerk_.StromTriebwerk;
        if (mit_restleistung) {
            M().GewichtStromversorgung = M().Stromversorgung / M().WKg;
            M().Anzahl = ganz(VerfuegbareLeistung(M(), r) / P1);
        } else {
            M().Anzahl = ganz((M().Maxwatt - E) / P1);
        }
        M().Gewichttriebwerke = M().Anzahl * triebwerk_.Gewicht;
        startmasse();
    }
    // The duration iteration of "Dauer": at most five passes, ending once
    // the run lasts within a day of D.
    void dauer_iteration(double D)
    {
        for (int pass = 0; pass < 5; ++pass) {
            vorbereiten();
            sim().Maxzeit = D * 86400;
            fliegen();
            const double q = sim().Abbruchzeit / 86400 / D;
            const double r = sim().Currentdistance;
            vorbereiten();
            sim().Maxzeit = D * 86400;
            M().Treibstoff = v_.Modul.Starttreibstoff;
            leistung_skalieren(q, r, true);
            fliegen();
            if (std::fabs(sim().Abbruchzeit / 86400 - D) < 1)
                break;
        }
    }
    // The engine of table row i in the program's record (efficiency, name
    // and flag stay).
    const Ionentriebwerkszeile& triebwerk_setzen(std::size_t i)
    {
        const Ionentriebwerkszeile& zeile = Ionentriebwerkstabelle[i];
        triebwerk_.SchubTriebwerk = zeile.Schub;
        triebwerk_.Treibstoffverbrauchtriebwerk = zeile.Durchfluss;
        triebwerk_.StromTriebwerk = zeile.Leistung;
        triebwerk_.Gewicht = zeile.Gewicht;
        triebwerk_.SpezifischerImpuls = zeile.Schub / zeile.Durchfluss;
        return zeile;
    }

    double peri() { return sim().Endbahn.Peri / sim().Faktor; }
    double apo() { return sim().Endbahn.apo / sim().Faktor; }
    std::string dauer() { return Tsonne::Sectostr(sim().Abbruchzeit, true); }

private:
    IonenLaufZustand& z_;
    const SpezialVorgaben& v_;
    TIonentriebwerk& triebwerk_;
};

}  // namespace

void SpezialtabelleKopf(Spezialtabelle art, erg::TTabellenformDaten& t)
{
    std::vector<std::string> kopf(std::begin(kKopf), std::end(kKopf));
    std::vector<int> weg;  // columns of the full head to leave out
    switch (art) {
        case Spezialtabelle::Dauer:
            kopf[0] = "Dauer [Tage]";
            weg = {8, 3, 1};
            break;
        case Spezialtabelle::Nutzlast:
            // Payload and specific impulse go, so the apsides keep their heads.
            kopf[0] = "Nutzlast [kg]";
            weg = {8, 7, 3, 1};
            break;
        case Spezialtabelle::SpezImpuls:
            kopf[0] = "Impuls [m/s]";
            weg = {8};
            break;
        case Spezialtabelle::Stromversorgung:
            kopf[0] = "Strom [Watt]";
            weg = {8, 3, 1};
            break;
        case Spezialtabelle::WKg:
            kopf[0] = "Leistung [W/kg]";
            weg = {8, 3, 1};
            break;
        case Spezialtabelle::Triebwerksanzahl:
            kopf[0] = "Triebwerkszahl";
            kopf[4] = "Stromverbrauch\rWatt";
            kopf[7] = "Treibstoff\r[kg]";
            kopf[8] = "Stromversorgung\r[kg]";
            break;
        case Spezialtabelle::Ionentriebwerke:
            kopf[4] = "Stromverbrauch\rWatt";
            break;
        case Spezialtabelle::IonentriebwerkeDauer:
            break;
    }
    for (int c : weg)
        kopf.erase(kopf.begin() + c);
    std::vector<Wert> k(kopf.begin(), kopf.end());
    t.SetTableHeaders(k);
    t.erg.SetFixedCols(1);
    t.erg.SetHeaderRowHeight(3 * t.erg.HeaderRowHeight() / 2);
}

Eingabefehler SpezialBereichPruefen(double start, double ende, double schritt)
{
    if (auto f = eingabe::BereichFehler(start, ende, schritt))
        return {*f, "Schrittweite"};
    return {};
}

Eingabefehler SpezialDauerPruefen(double tage)
{
    if (!(tage > 0) || !std::isfinite(tage))
        return {"Die Dauer muss eine Zahl größer als 0 Tage sein."};
    return {};
}

bool TriebwerkszahlAuslegen(TIonentriebwerksModul& M, const TIonentriebwerk& tw, double n)
{
    M.Anzahl = ganz(n);
    M.Gewichttriebwerke = M.Anzahl * tw.Gewicht;
    const double P = tw.StromTriebwerk * n + M.Eigenstromversorgung;
    M.Stromversorgung = P + P * M.Abnahme * 86400 * 365;
    M.GewichtStromversorgung = M.Stromversorgung / M.WKg;
    const double Dm = M.Gewichttriebwerke + M.GewichtStromversorgung + M.Strukturen + M.MinGewicht;
    const double k = std::exp(M.VMax / tw.SpezifischerImpuls);
    if (!((k - 1) * M.Tankanteil < 1) || !std::isfinite(Dm) || !std::isfinite(k))
        return false;
    for (int pass = 0; pass < 1000; ++pass) {
        const double alt = M.Startgewicht;
        M.Starttreibstoff = (k - 1) * (Dm + M.Tanks);
        M.Tanks = M.Starttreibstoff * M.Tankanteil;
        M.Startgewicht = (Dm + M.Tanks) * k;
        if (std::fabs(M.Startgewicht - alt) < 1) {
            M.Gewicht = M.Startgewicht;
            M.Starttreibstoff = M.Treibstoff = M.Startgewicht - Dm - M.Tanks;
            return true;
        }
    }
    return false;
}

std::string SpezialtabelleEndtitel(Spezialtabelle art)
{
    const bool ss = art == Spezialtabelle::Dauer || art == Spezialtabelle::Nutzlast || art == Spezialtabelle::SpezImpuls;
    return ss ? "Ionentriebwerkssimulation" : "Ionentriebwerksimulation";
}

void SpezialtabelleBerechnen(Spezialtabelle art, IonenLaufZustand& z, const SpezialVorgaben& v,
                             TIonentriebwerk& triebwerk, const std::vector<double>& werte, double dauer,
                             erg::TTabellenformDaten& t, const std::function<void(const std::string&)>& fortschritt)
{
    FehlerWerfen(IonenSimPruefen(v.e));
    FehlerWerfen(IonenKoerperPruefen(v.k));
    const bool motor = art == Spezialtabelle::Ionentriebwerke || art == Spezialtabelle::IonentriebwerkeDauer;
    if (art == Spezialtabelle::IonentriebwerkeDauer)
        FehlerWerfen(SpezialDauerPruefen(dauer));
    if (art == Spezialtabelle::Dauer)
        for (double D : werte)
            FehlerWerfen(SpezialDauerPruefen(D));
    if ((art == Spezialtabelle::Dauer || art == Spezialtabelle::Stromversorgung) && !(triebwerk.StromTriebwerk > 0))
        throw Rechenfehler("Das Ionentriebwerk braucht keinen Strom: die Zahl der Triebwerke lässt sich nicht aus der "
                           "Leistung bestimmen.");
    if ((art == Spezialtabelle::Dauer || art == Spezialtabelle::Stromversorgung ||
         art == Spezialtabelle::Triebwerksanzahl) &&
        !(v.Modul.WKg > 0))
        throw Rechenfehler("Die spezifische Leistung der Stromversorgung (W/kg) muss größer als 0 sein.");

    SpezialtabelleKopf(art, t);
    Zeilenlauf lauf(z, v, triebwerk);
    auto& M = z.Simrecord.Ionentriebwerk.Modul;
    const std::size_t n = motor ? Ionentriebwerkstabelle.size() : werte.size();
    for (std::size_t i = 0; i < n; ++i) {
        KeepAlive();
        if (SimulationAbgebrochen())
            break;
        const double x = motor ? 0.0 : werte[i];
        const std::string wert_text = zahlen::FloatToStr(x);
        std::vector<Wert> zeile;
        switch (art) {
            case Spezialtabelle::Dauer:
            case Spezialtabelle::Stromversorgung:
            case Spezialtabelle::WKg: {
                if (art == Spezialtabelle::Dauer) {
                    if (fortschritt)
                        fortschritt("Dauer: " + wert_text);
                    lauf.dauer_iteration(x);
                    zeile.push_back(Format("%.0f", {x}));
                } else if (art == Spezialtabelle::Stromversorgung) {
                    if (fortschritt)
                        fortschritt("Strom: " + wert_text);
                    lauf.vorbereiten();
                    M.Stromversorgung = M.Maxwatt = x;
                    const double Pv = VerfuegbareLeistung(M, z.Simrecord.Currentdistance);
                    M.GewichtStromversorgung = x / M.WKg;
                    M.Anzahl = ganz(Pv / triebwerk.StromTriebwerk);
                    M.Gewichttriebwerke = M.Anzahl * triebwerk.Gewicht;
                    lauf.startmasse();
                    lauf.fliegen();
                    zeile.push_back(Format("%.0n", {x}));
                } else {
                    if (fortschritt)
                        fortschritt("W/kg: " + wert_text);
                    lauf.vorbereiten();
                    M.WKg = x;
                    M.GewichtStromversorgung = M.Stromversorgung / x;
                    lauf.startmasse();
                    lauf.fliegen();
                    zeile.push_back(Format("%.0n", {x}));
                }
                zeile.insert(zeile.end(), {M.Treibstoff, M.GewichtStromversorgung, M.Gewichttriebwerke, M.Anzahl,
                                           M.MinGewicht, lauf.peri(), lauf.apo(), lauf.dauer()});
                break;
            }
            case Spezialtabelle::Nutzlast:
                if (fortschritt)
                    fortschritt("Nutzlast: " + wert_text);
                lauf.vorbereiten();
                M.MinGewicht = x;
                lauf.startmasse();
                lauf.fliegen();
                zeile = {Format("%.0n", {x}), M.Treibstoff, M.GewichtStromversorgung, M.Gewichttriebwerke,
                         M.Anzahl,            lauf.peri(),  lauf.apo(),                lauf.dauer()};
                break;
            case Spezialtabelle::SpezImpuls:
                if (fortschritt)
                    fortschritt("Impuls: " + wert_text);
                triebwerk = v.Triebwerk;
                SetzeSpezifischerImpuls(triebwerk, x);
                lauf.vorbereiten();
                lauf.fliegen();
                zeile = {Format("%.0n", {x}), M.Startgewicht, M.Treibstoff, M.Tanks,     M.GewichtStromversorgung,
                         M.Gewichttriebwerke, M.Anzahl,       M.MinGewicht, lauf.peri(), lauf.apo(),
                         lauf.dauer()};
                break;
            case Spezialtabelle::Triebwerksanzahl: {
                if (fortschritt)
                    fortschritt(wert_text);
                lauf.vorbereiten();
                const int zahl = ganz(x);
                if (!TriebwerkszahlAuslegen(M, triebwerk, x)) {
                    zeile = {zahl, std::string("keine Lösung")};
                    break;
                }
                lauf.fliegen();
                zeile = {zahl,
                         M.Startgewicht,
                         M.Treibstoff,
                         M.Tanks,
                         M.Anzahl * triebwerk.StromTriebwerk,
                         M.Gewichttriebwerke,
                         M.Anzahl,
                         M.Starttreibstoff,
                         M.GewichtStromversorgung,
                         lauf.peri(),
                         lauf.apo(),
                         lauf.dauer()};
                break;
            }
            case Spezialtabelle::Ionentriebwerke:
            case Spezialtabelle::IonentriebwerkeDauer: {
                const Ionentriebwerkszeile& tz = lauf.triebwerk_setzen(i);
                if (fortschritt)
                    fortschritt(tz.Name);
                lauf.vorbereiten();
                M.Anzahl = ganz((M.Maxwatt - M.Eigenstromversorgung) / tz.Leistung);
                M.Gewichttriebwerke = M.Anzahl * tz.Gewicht;
                if (art == Spezialtabelle::Ionentriebwerke) {
                    if (M.Anzahl <= 0)
                        continue;
                    M.Startgewicht = M.GewichtStromversorgung + M.Gewichttriebwerke + M.Strukturen + M.MinGewicht +
                                     M.Starttreibstoff + M.Tanks;
                    M.Gewicht = M.Startgewicht;
                    lauf.fliegen();
                    zeile = {std::string(tz.Name), M.Startgewicht, M.Treibstoff, M.Tanks, M.Anzahl * tz.Leistung};
                } else {
                    lauf.startmasse();
                    z.Simrecord.Maxzeit = dauer * 86400;
                    lauf.fliegen();
                    for (int pass = 0; pass < 5 && !(std::fabs(z.Simrecord.Abbruchzeit / 86400 - dauer) < 1); ++pass) {
                        const double q = z.Simrecord.Abbruchzeit / 86400 / dauer;
                        lauf.vorbereiten();
                        z.Simrecord.Maxzeit = dauer * 86400;
                        lauf.leistung_skalieren(q, 0, false);
                        lauf.fliegen();
                    }
                    zeile = {std::string(tz.Name), M.Startgewicht, M.Treibstoff, M.Tanks, M.GewichtStromversorgung};
                }
                zeile.insert(zeile.end(), {M.Gewichttriebwerke, M.Anzahl, M.MinGewicht,
                                           z.Simrecord.Ionentriebwerk.Triebwerk.SpezifischerImpuls, lauf.peri(),
                                           lauf.apo(), lauf.dauer()});
                break;
            }
        }
        t.AddTableEntry(zeile);
    }
}
