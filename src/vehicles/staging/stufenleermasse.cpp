/*
 * Searches a stage's dry mass by trying each whole kilogram of a range and keeping the one that
 * misses two given payloads by the least. Choosing a vehicle fills part of the input record, and
 * the computation repeats the input check before it starts. The search only reads Zorbelliste; the
 * take-over step writes to it, using the vehicle and stage numbers stored in the result.
 */
#include "vehicles/staging/stufenleermasse.hpp"

#include "core/ganzzahl.hpp"
#include "core/keepalive.hpp"
#include "core/zahlenformat.hpp"
#include "shell/anwendung_dienste.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"
#include "core/eingabepruefung.hpp"
#include "vehicles/model/raketengleichung.hpp"
#include "vehicles/staging/teilersuche.hpp"

#include <cmath>

using zahlen::Format;

namespace {

// Both numbers count from 1, so 0 for "none chosen" fails here. The order of the tests matters:
// Zorbelliste[zorbel] is read only after the vehicle number has passed.
bool stufe_vorhanden(int zorbel, int stufe)
{
    return zorbel >= 1 && zorbel <= Zorbelanzahl && stufe >= 1 && stufe <= MaxStufen &&
           stufe <= Zorbelliste[zorbel].Stufenzahl;
}

}  // namespace

int StufenleermasseZorbelGewaehlt(StufenleermasseEingabe& e, int zorbel)
{
    if (zorbel < 1 || zorbel > Zorbelanzahl)
        return 0;
    const Zorbelntyp& z = Zorbelliste[zorbel];
    e.Zorbel = zorbel;
    const int stufen = z.Stufenzahl < MaxStufen ? z.Stufenzahl : MaxStufen;
    e.Stufe = stufen > 0 ? stufen : 0;
    e.geschwindigkeit = z.Geschwindigkeit;
    e.masse1 = z.Nutzlast;
    return stufen > 0 ? stufen : 0;
}

Eingabefehler StufenleermassePruefen(const StufenleermasseEingabe& e)
{
    using namespace eingabepruefung;
    // The field named shows where the choice is lacking: the stage choice if the vehicle is valid,
    // otherwise the list.
    if (!stufe_vorhanden(e.Zorbel, e.Stufe))
        return {kZorbelUndStufeWaehlen, e.Zorbel >= 1 && e.Zorbel <= Zorbelanzahl ? "Auswahl" : "Liste"};
    if (Eingabefehler f = NichtNegativ(e.masse1, "masse1", "Die Masse 1"))
        return f;
    if (Eingabefehler f = NichtNegativ(e.masse2, "masse2", "Die Masse 2"))
        return f;
    if (Eingabefehler f = Positiv(e.geschwindigkeit, "geschwindigkeit", "Die Geschwindigkeit 1"))
        return f;
    if (Eingabefehler f = Positiv(e.geschwindigkeit2, "geschwindigkeit2", "Die Geschwindigkeit 2"))
        return f;
    const struct {
        double wert;
        const char* feld;
        const char* was;
    } grenzen[] = {{e.startmasse, "startmasse", "Die Leermasse Start"}, {e.Endmasse, "Endmasse", "Die Leermasse Ende"}};
    for (const auto& g : grenzen) {
        if (Eingabefehler f = NichtNegativ(g.wert, g.feld, g.was))
            return f;
        // The search steps by whole kilograms, so 1000.5 is refused here instead of being cut to
        // 1000 later.
        if (g.wert != std::floor(g.wert))
            return {std::string(g.was) + " muss eine ganze Zahl sein.", g.feld};
    }
    // With the start above the end only one mass is tried, so there is no range to limit.
    if (e.Endmasse >= e.startmasse)
        if (auto fehler = eingabe::BereichFehler(e.startmasse, e.Endmasse, 1))
            return {*fehler, "Endmasse"};
    return {};
}

StufenleermasseErgebnis StufenleermasseBerechnen(const StufenleermasseEingabe& e, ChartDaten& chart)
{
    if (Eingabefehler f = StufenleermassePruefen(e))
        throw Rechenfehler(f);
    Zorbelntyp z = Zorbelliste[e.Zorbel];
    const int s = e.Stufe;
    // Taken before the loop, which overwrites both masses. With 12000 kg full and 2000 kg empty it
    // is 10000 kg, so a trial dry mass of 1500 gives 11500 full.
    const double treibstoff = z.Vollmasse[s] - z.Leermasse[s];

    chart.serien.clear();
    chart.serien.resize(2);
    ChartSerie& abw1 = chart.serien[0];
    ChartSerie& abw2 = chart.serien[1];
    abw1.titel = Format("Abweichung v=%.1f m/s", {e.geschwindigkeit});
    abw2.titel = Format("Abweichung v=%.1f m/s", {e.geschwindigkeit2});
    const long long erste = Trunc(e.startmasse), letzte = Trunc(e.Endmasse);
    if (letzte >= erste) {
        abw1.punkte.reserve(static_cast<std::size_t>(letzte - erste + 1));
        abw2.punkte.reserve(static_cast<std::size_t>(letzte - erste + 1));
    }

    StufenleermasseErgebnis r;
    r.Nr = e.Zorbel;
    r.Nrstufe = s;
    // The first finite sum below this becomes the proposal; if no sum is below it, Berechnet stays
    // false.
    double best = 2147483647;
    Stufengeschwindigkeittyp v{};
    KeepAliveSofortPruefen();
    // The exit test stands at the end of the body, so a start of 1000 with an end of 500 still
    // tries 1000 once.
    for (long long m = erste;; ++m) {
        SuchschrittPruefen();
        const double leer = static_cast<double>(m);
        z.Leermasse[s] = leer;
        z.Vollmasse[s] = leer + treibstoff;
        z.Nutzlast = e.masse1;
        const double d1 =
            NutzlastFuerGeschwindigkeitStreng(z, v, e.geschwindigkeit + z.Verlust, z.Verkleidung) - e.masse1;
        // Both evaluations share the record z, so the payload is set anew before each.
        z.Nutzlast = e.masse2;
        const double d2 =
            NutzlastFuerGeschwindigkeitStreng(z, v, e.geschwindigkeit2 + z.Verlust, z.Verkleidung) - e.masse2;
        abw1.AddXY(leer, d1);
        abw2.AddXY(leer, d2);
        // Signs are dropped, so misses of -30 and 50 count as 80. Only a smaller sum replaces the
        // best, so the lower dry mass wins a tie.
        if (std::fabs(d1) + std::fabs(d2) < best) {
            best = std::fabs(d1) + std::fabs(d2);
            r.Merk = leer;
            r.Abweichung = best;
            r.Berechnet = true;
        }
        if (m >= letzte)
            break;
    }
    for (ChartSerie& serie : chart.serien)
        serie.stiftbreite = 3;
    chart.SetTitel("Stufenleermasse berechnen");
    chart.titel_groesse = 15;
    chart.unten.schriftgroesse = 12;
    chart.links.schriftgroesse = 12;
    chart.unten.titel = "Stufenleermasse [kg]";
    chart.links.titel = "Abweichung [kg]";
    chart.legende_sichtbar = true;
    chart.legende_groesse = 14;
    chart.legende = LegendenAusrichtung::Unten;
    return r;
}

std::string StufenleermasseText(const StufenleermasseErgebnis& r)
{
    return Format("Ergebnis: wahrscheinlichste Leermasse:\r%d kg ", {static_cast<long long>(Trunc(r.Merk))});
}

bool StufenleermasseUebernehmen(const StufenleermasseErgebnis& r)
{
    if (!r.Berechnet || !stufe_vorhanden(r.Nr, r.Nrstufe))
        return false;
    Zorbelntyp& z = Zorbelliste[r.Nr];
    // Read from the list as it stands now, and before Leermasse is overwritten, or the propellant
    // mass would be lost.
    const double treibstoff = z.Vollmasse[r.Nrstufe] - z.Leermasse[r.Nrstufe];
    z.Leermasse[r.Nrstufe] = r.Merk;
    z.Vollmasse[r.Nrstufe] = r.Merk + treibstoff;
    anwendung::Anwendungsdaten().Modified = true;
    return true;
}
