#include "ascent/engine/aufstiegsmodell.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/eingabepruefung.hpp"
#include "core/zahlenformat.hpp"

void AufstiegslaufZuruecksetzen() { Aufstiegslauf = TAufstiegslauf{}; }

namespace {

// A value that must be a finite number, with its German name and the
// object name of its designer field.
struct Pruefwert {
    double wert;
    const char* name;
    const char* feld;
};

// The nine values of a stage: member, German subject, field prefix.
struct Stufenwert {
    TArray6 TAufstiegsmodell::*werte;
    const char* name;
    const char* feld;
};
constexpr Stufenwert kStufenwerte[] = {
    {&TAufstiegsmodell::VollM, "Die Vollmasse der Stufe", "Vollmasse"},
    {&TAufstiegsmodell::LeerM, "Die Leermasse der Stufe", "Leermasse"},
    {&TAufstiegsmodell::Schub, "Der Schub der Stufe", "Schubboden"},
    {&TAufstiegsmodell::SchubV, "Der Vakuumschub der Stufe", "Schub"},
    {&TAufstiegsmodell::Flaeche, "Die Fläche der Stufe", "Flaeche"},
    {&TAufstiegsmodell::Zuendzeiten, "Der Zündzeitpunkt der Stufe", "Zuendung"},
    {&TAufstiegsmodell::Dauer, "Die Brenndauer der Stufe", "Dauer"},
    {&TAufstiegsmodell::Anzahl, "Die Anzahl der Stufe", "Anzahl"},
    {&TAufstiegsmodell::SpezImpuls, "Der spezifische Impuls der Stufe", "Impuls"},
};

}  // namespace

Eingabefehler StufenwertPruefen(const TAufstiegsmodell& m, TArray6 TAufstiegsmodell::*werte, int i, bool errechnet) {
    for (const Stufenwert& s : kStufenwerte)
        if (s.werte == werte) {
            const double x = (m.*werte)[static_cast<std::size_t>(i)];
            // "Die Brenndauer der Stufe 2", "Die errechnete Brenndauer ...".
            std::string name = std::string(s.name) + " " + std::to_string(i);
            if (errechnet) name.insert(name.find(' ') + 1, "errechnete ");
            // Beyond the common input limit the run overflows (a thrust of
            // 1E308 gave NaN losses and speeds).
            return eingabepruefung::Zahl(x, s.feld + std::to_string(i), name);
        }
    return {};
}

Eingabefehler StufePruefen(const TAufstiegsmodell& m, int i) {
    for (const Stufenwert& s : kStufenwerte)
        if (Eingabefehler f = StufenwertPruefen(m, s.werte, i)) return f;
    // A stage burns its propellant, the full mass less the dry mass, down to
    // the dry mass: a dry mass below 0 or above the full mass would take the
    // vehicle below what it carries.
    const std::size_t k = static_cast<std::size_t>(i);
    if (!(m.VollM[k] > 0)) return {};
    const std::string feld = "Leermasse" + std::to_string(i);
    if (m.LeerM[k] < 0) return {zahlen::Format("Die Leermasse der Stufe %d darf nicht negativ sein.", {i}), feld};
    if (m.LeerM[k] > m.VollM[k])
        return {zahlen::Format("Die Leermasse der Stufe %d (%.1n kg) darf nicht größer als ihre Vollmasse "
                               "(%.1n kg) sein.",
                               {i, m.LeerM[k], m.VollM[k]}),
                feld};
    return {};
}

double Brenndauer(const TAufstiegsmodell& m, int i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const double dauer = m.Dauer[k];
    if (!(dauer > 0)) return dauer;
    const double schub = m.Anzahl[k] * std::max(m.Schub[k], m.SchubV[k]) * 1000.0;  // N
    if (!(schub > 0)) return dauer;  // nothing to feed: the stage only sheds its mass
    const double treibstoff = m.Anzahl[k] * (m.VollM[k] - m.LeerM[k]);
    if (!(treibstoff > 0)) return 0.0;  // used up before it is lit
    const double c = m.SpezImpuls[k];
    if (!(c > 0)) return dauer;  // no exhaust speed to take the flow from
    // At its exhaust speed c the thrust burns schub / c kg a second; the
    // propellant lasts treibstoff * c / schub seconds. A burn time within
    // rounding of that (the calculators' "Brenndauer aus Schub") stands.
    const double reicht = treibstoff * c / schub;
    return reicht * (1.0 + 1e-9) < dauer ? reicht : dauer;
}

Eingabefehler AufstiegsmodellPruefen(const TAufstiegsmodell& m) {
    if (m.Stufenzahl < 1)
        return {"Keine Stufe hat eine Vollmasse größer als 0: es gibt kein Fahrzeug zu simulieren.", "Vollmasse1"};
    if (m.Stufenzahl > 6) return {"Die Zahl der Stufen muss zwischen 1 und 6 liegen.", "Vollmasse1"};
    for (int i = 1; i <= m.Stufenzahl; ++i)
        if (Eingabefehler f = StufePruefen(m, i)) return f;
    for (int i = 1; i <= 9; ++i) {
        const std::string nr = std::to_string(i);
        if (Eingabefehler f = eingabepruefung::Endlich(m.Winkel[i], "Winkel" + nr, "Der Winkel des Wegepunkts " + nr))
            return f;
        if (Eingabefehler f =
                eingabepruefung::Endlich(m.Umlenkzeit[i], "Umlenkzeit" + nr, "Der Zeitpunkt des Wegepunkts " + nr))
            return f;
    }

    const Pruefwert werte[] = {
        {m.FlaecheNutzlast, "Die Kopffläche", "FlaecheNutzlast"},
        {m.SeitenflaecheVerkleidung, "Die Fläche der Verkleidung", "SeitenflaecheVerkleidung"},
        {m.NutzlastWert, "Die Nutzlast", "Nutzlast"},
        {m.Abwurfzeitpunkt, "Der Abwurfzeitpunkt der Verkleidung", "Abwurfzeitpunkt"},
        {m.Verkleidung, "Die Masse der Verkleidung", "Verkleidung"},
        {m.MaxG, "Max-G", "MaxG"},
        {m.PerigaeumWert, "Das Perigäum", "Perigaeum"},
        {m.ApogaeumWert, "Das Apogäum", "Apogaeum"},
        {m.SattelWert, "Die Sattelhöhe", "Sattel"},
        {m.VUebergangWert, "V-Übergang", "VUebergang"},
        {m.GeschwWert, "Die Zielgeschwindigkeit", "Geschw"},
        {m.C3Wert, "C3", "c3input"},
        {m.VorgabeStarthoehe, "Die Starthöhe", "Starthoehe"},
        {m.VorgabeStartv, "Die Startgeschwindigkeit", "Startv"},
        {m.VorgabeInklination, "Der Azimut", "Inklination"},
        {m.VorgabeGeoBreite, "Die geographische Breite", "GeoBreite"},
        {m.VorgabeStartwinkel, "Der Startwinkel", "Startwinkel"},
        {m.VorgabeStartwinkelkonstant, "Die Dauer des Startwinkels", "Startwinkelkonstant"},
        {m.VorgabeKoerperradius, "Der Radius des Zentralkörpers", ""},
        {m.VorgabeKoerpermasse, "Die Masse des Zentralkörpers", ""},
        {m.VorgabeRotationsgeschwindigkeit, "Die Rotationsgeschwindigkeit des Zentralkörpers", ""},
        {m.FreiflugStartVorgabe.Wert, "Der Beginn der Freiflugphase", "WertStart"},
        {m.FreiflugEndeVorgabe.Wert, "Das Ende der Freiflugphase", "WertEnde"},
    };
    for (const auto& w : werte)
        if (Eingabefehler f = eingabepruefung::Endlich(w.wert, w.feld, w.name)) return f;
    // The same limit for what the user enters (the body's values, which come
    // from its table, go beyond it); C3 is entered in km²/s².
    for (const auto& w : werte) {
        if (!*w.feld) continue;
        const double eingabe = std::string_view(w.feld) == "c3input" ? w.wert / 1000000.0 : w.wert;
        if (Eingabefehler f = eingabepruefung::Zahl(eingabe, w.feld, w.name)) return f;
    }

    if (m.VorgabeKoerperradius <= 0) return {"Der Radius des Zentralkörpers muss größer als 0 sein.", ""};
    if (m.VorgabeKoerpermasse <= 0) return {"Die Masse des Zentralkörpers muss größer als 0 sein.", ""};
    if (m.OptModus > TPredefGeschwindigkeit) return {"Unbekannter Berechnungsmodus.", "Rechenmodus"};
    return {};
}

double Zeitschritt(const TAufstiegsmodell& m) { return m.VorgabeStartv >= 800.0 ? 0.01 : 0.04; }
