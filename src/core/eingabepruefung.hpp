#pragma once
// Checks of single input values of the vehicle calculators, each giving the
// German message and the field concerned (empty when the value is usable).
// `was` is the subject of the sentence, e.g. "Die Startmasse".
//
// Every value must be a finite number no larger in magnitude than
// kGroessterEingabewert: far beyond any vehicle, yet small enough that sums
// and products of the computations stay finite. A value with a limit of its
// own passes it as `grenze`; kOhneGrenze asks for a finite number only.

#include <cmath>
#include <initializer_list>
#include <string>

#include "core/rechenfehler.hpp"
#include "core/zahlenformat.hpp"

inline constexpr double kGroessterEingabewert = 1e12;

namespace eingabepruefung {

// A value with no limit but finiteness, such as the mass of a body, which
// comes from its table far beyond kGroessterEingabewert.
inline constexpr double kOhneGrenze = HUGE_VAL;

// A finite number no larger in magnitude than `grenze`.
inline Eingabefehler Zahl(double x, const std::string& feld, const std::string& was,
                          double grenze = kGroessterEingabewert)
{
    if (!std::isfinite(x))
        return {was + " ist keine gültige Zahl.", feld};
    if (std::fabs(x) > grenze)
        return {zahlen::Format("%s darf höchstens %.0n betragen.", {was, grenze}), feld};
    return {};
}

// A finite number, of any size.
inline Eingabefehler Endlich(double x, const std::string& feld, const std::string& was)
{
    return Zahl(x, feld, was, kOhneGrenze);
}

inline Eingabefehler Positiv(double x, const std::string& feld, const std::string& was,
                             double grenze = kGroessterEingabewert)
{
    if (Eingabefehler f = Zahl(x, feld, was, grenze))
        return f;
    if (!(x > 0))
        return {was + " muss größer als 0 sein.", feld};
    return {};
}

inline Eingabefehler NichtNegativ(double x, const std::string& feld, const std::string& was,
                                  double grenze = kGroessterEingabewert)
{
    if (Eingabefehler f = Zahl(x, feld, was, grenze))
        return f;
    if (x < 0)
        return {was + " darf nicht negativ sein.", feld};
    return {};
}

// Values one message names together: each a finite number, of any size.
inline Eingabefehler Zahlen(std::initializer_list<double> werte, const std::string& meldung,
                            const std::string& feld = {})
{
    for (double x : werte)
        if (!std::isfinite(x))
            return {meldung, feld};
    return {};
}

// Start, end and step of a table's range, each a finite number; the message
// names the step as its field is labelled ("Schrittweite", "Intervall").
inline Eingabefehler Bereichszahlen(double start, double ende, double schritt, const std::string& schrittname,
                                    const std::string& feld = {})
{
    return Zahlen({start, ende, schritt}, "Ungültiger Wert: Start, Ende und " + schrittname + " müssen Zahlen sein!",
                  feld);
}

// Checks whose one message of their own covers every failure, a value that
// is no number as well as one out of range: a message that names a unit
// ("größer als 0 Sekunden") or says where to choose a body first. They know
// no common limit; `feld` may be empty.
struct Meldung {
    std::string text;
    std::string feld = {};
};

// A finite number for which the condition of its own holds, e.g.
// Zahl(w, w > 0 && w < 90, …).
inline Eingabefehler Zahl(double x, bool passt, const Meldung& m)
{
    if (!std::isfinite(x) || !passt)
        return {m.text, m.feld};
    return {};
}

inline Eingabefehler Zahl(double x, const Meldung& m) { return Zahl(x, true, m); }

// Values one message names together, each a finite number, for which the
// condition of their own holds.
inline Eingabefehler Zahlen(std::initializer_list<double> werte, bool passt, const Meldung& m)
{
    if (!passt)
        return {m.text, m.feld};
    return Zahlen(werte, m.text, m.feld);
}

// A finite number above 0, for a caller that has no message to give.
inline bool IstPositiv(double x) { return std::isfinite(x) && x > 0; }

inline Eingabefehler Positiv(double x, const Meldung& m) { return Zahl(x, IstPositiv(x), m); }

inline Eingabefehler NichtNegativ(double x, const Meldung& m) { return Zahl(x, x >= 0, m); }

// The mass of a body a probe flies by or swings in at: a number above 0
// and at most 1E32 kg.
inline Eingabefehler Koerpermasse(double kg, const std::string& feld)
{
    if (!std::isfinite(kg) || !(kg > 0) || kg > 1e32)
        return {"Die Masse muss eine Zahl größer als 0 (höchstens 1E32 kg) sein.", feld};
    return {};
}

// The step of an orbit simulation: at least 1 s.
inline Eingabefehler Schrittweite(double s, const std::string& feld)
{
    if (s < 1)
        return {"Die Genauigkeit (Schrittweite) muss mindestens 1 s betragen.", feld};
    return {};
}

// A start distance counted from the surface of the central body: below 0
// the probe would start inside it. For the field and for the sweeps that
// vary it.
inline constexpr const char* kStartentfernungNegativ =
    "Die Startentfernung darf nicht negativ sein (sie zählt von der Oberfläche).";
inline Eingabefehler StartUeberDerOberflaeche(double d, const std::string& feld)
{
    if (d < 0)
        return {kStartentfernungNegativ, feld};
    return {};
}

// The field name of a numbered control, e.g. Nummeriert("impuls", 2) = "impuls2".
inline std::string Nummeriert(const char* name, int i) { return name + std::to_string(i); }

}  // namespace eingabepruefung
