#include "ascent/engine/aufstiegsmodell.hpp"

#include <string>
#include <string_view>

#include "core/eingabepruefung.hpp"

void AufstiegslaufZuruecksetzen() { Aufstiegslauf = TAufstiegslauf{}; }

namespace {

// A value that must be a finite number, with its German name and the
// object name of its designer field.
struct Pruefwert {
    double wert;
    const char* name;
    const char* feld;
};

}  // namespace

Eingabefehler AufstiegsmodellPruefen(const TAufstiegsmodell& m) {
    if (m.Stufenzahl < 1)
        return {"Keine Stufe hat eine Vollmasse größer als 0: es gibt kein Fahrzeug zu simulieren.", "Vollmasse1"};
    if (m.Stufenzahl > 6) return {"Die Zahl der Stufen muss zwischen 1 und 6 liegen.", "Vollmasse1"};

    struct Stufenreihe {
        const TArray6* werte;
        const char* name;
        const char* feld;
    };
    const Stufenreihe stufen[] = {
        {&m.VollM, "Die Vollmasse der Stufe", "Vollmasse"},
        {&m.LeerM, "Die Leermasse der Stufe", "Leermasse"},
        {&m.Schub, "Der Schub der Stufe", "Schubboden"},
        {&m.SchubV, "Der Vakuumschub der Stufe", "Schub"},
        {&m.Flaeche, "Die Fläche der Stufe", "Flaeche"},
        {&m.Zuendzeiten, "Der Zündzeitpunkt der Stufe", "Zuendung"},
        {&m.Dauer, "Die Brenndauer der Stufe", "Dauer"},
        {&m.Anzahl, "Die Anzahl der Stufe", "Anzahl"},
        {&m.SpezImpuls, "Der spezifische Impuls der Stufe", "Impuls"},
    };
    for (int i = 1; i <= m.Stufenzahl; ++i)
        for (const auto& s : stufen) {
            const std::string name = std::string(s.name) + " " + std::to_string(i);
            // Beyond the common input limit the run overflows (a thrust of
            // 1E308 gave NaN losses and speeds).
            if (Eingabefehler f = eingabepruefung::Zahl((*s.werte)[i], s.feld + std::to_string(i), name))
                return f;
        }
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
