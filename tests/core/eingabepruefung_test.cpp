/*
 * Checks the validation of typed numbers, where each check returns an error record whose message
 * and field name are both empty when the value passes. One group of checks builds its German
 * message from a subject such as "Der Wert"; the other returns a message supplied by the caller
 * for every kind of failure. The tests list calls and expected texts in tables and send each row
 * through one shared comparison. The last test covers the naming of floating-point faults in
 * computed results.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"

namespace p = eingabepruefung;

namespace {

// The check runs while the table is being built; a row therefore holds its finished result, not a
// call still to be made.
struct Fall {
    const char* name;
    Eingabefehler fehler;
    std::string meldung;  // empty: the value passes
};

// Compares the message and the field. A failing row must name "feld", so every check in the tables
// has to be given that field name; a passing row must leave the field empty.
void pruefen(const Fall& f)
{
    EXPECT_EQ(f.fehler.Meldung, f.meldung) << f.name;
    EXPECT_EQ(f.fehler.Feld, f.meldung.empty() ? "" : "feld") << f.name;
}

}  // namespace

// One value against the common limit, a limit of its own, or none.
TEST(Eingabepruefung, SingleValuesAndTheirLimits)
{
    // The common limit applies to the magnitude and includes its end: -1e12 passes, 2e12 fails. A
    // limit passed as the last argument replaces it, so 1500 fails against 1000. Endlich and
    // kOhneGrenze lift the limit, which lets 6e24 through, but still refuse NaN. NaN is reported
    // as no valid number rather than as not greater than 0, so that fault takes precedence over
    // the sign rule.
    const Fall faelle[] = {
        {"NaN", p::Zahl(NAN, "feld", "Der Wert"), "Der Wert ist keine gültige Zahl."},
        {"Unendlich", p::Zahl(-INFINITY, "feld", "Der Wert"), "Der Wert ist keine gültige Zahl."},
        {"an der Grenze", p::Zahl(-1e12, "feld", "Der Wert"), ""},
        {"über der Grenze", p::Zahl(2e12, "feld", "Der Wert"), "Der Wert darf höchstens 1.000.000.000.000 betragen."},
        {"eigene Grenze", p::Zahl(1500, "feld", "Der Wert", 1000), "Der Wert darf höchstens 1.000 betragen."},
        {"ohne Grenze", p::Endlich(6e24, "feld", "Die Masse"), ""},
        {"ohne Grenze NaN", p::Endlich(NAN, "feld", "Die Masse"), "Die Masse ist keine gültige Zahl."},
        {"positiv ohne Grenze", p::Positiv(6e24, "feld", "Die Masse", p::kOhneGrenze), ""},
        {"positiv 0", p::Positiv(0, "feld", "Die Masse", p::kOhneGrenze), "Die Masse muss größer als 0 sein."},
        {"positiv NaN", p::Positiv(NAN, "feld", "Die Masse", p::kOhneGrenze), "Die Masse ist keine gültige Zahl."},
        {"nicht negativ 0", p::NichtNegativ(0, "feld", "Die Dauer"), ""},
        {"nicht negativ", p::NichtNegativ(-1, "feld", "Die Dauer"), "Die Dauer darf nicht negativ sein."},
        {"nicht negativ eigene Grenze", p::NichtNegativ(11, "feld", "Die Dauer", 10),
         "Die Dauer darf höchstens 10 betragen."},
    };
    for (const Fall& f : faelle)
        pruefen(f);
}

// One message of the check's own for every failure; no common limit.
TEST(Eingabepruefung, MessagesOfTheirOwn)
{
    const p::Meldung sekunden{"Die Schrittweite muss größer als 0 Sekunden sein.", "feld"};
    const p::Meldung winkel{"Der Winkel muss größer als 0 und kleiner als 90 Grad sein.", "feld"};
    // The bool is the caller's own condition, already evaluated, and the value must be finite as
    // well: -INFINITY fails although true is passed. Zero, NaN and infinity all give the same
    // text. 2e12 passes here, though it exceeds the common limit of the checks above.
    const Fall faelle[] = {
        {"positiv", p::Positiv(0.5, sekunden), ""},
        {"positiv ohne gemeinsame Grenze", p::Positiv(2e12, sekunden), ""},
        {"positiv 0", p::Positiv(0, sekunden), sekunden.text},
        {"positiv NaN", p::Positiv(NAN, sekunden), sekunden.text},
        {"positiv unendlich", p::Positiv(INFINITY, sekunden), sekunden.text},
        {"nicht negativ 0", p::NichtNegativ(0, sekunden), ""},
        {"nicht negativ", p::NichtNegativ(-1e-9, sekunden), sekunden.text},
        {"nicht negativ NaN", p::NichtNegativ(NAN, sekunden), sekunden.text},
        {"eigene Bedingung", p::Zahl(89.9, true, winkel), ""},
        {"eigene Bedingung verfehlt", p::Zahl(90, false, winkel), winkel.text},
        {"eigene Bedingung unendlich", p::Zahl(-INFINITY, true, winkel), winkel.text},
        {"Zahl", p::Zahl(-1e300, winkel), ""},
        {"keine Zahl", p::Zahl(NAN, winkel), winkel.text},
    };
    for (const Fall& f : faelle)
        pruefen(f);
    // There is no tolerance around zero: the tiny 1e-300 is positive, while -0.0 compares equal to
    // 0 and is not. Infinity is refused although it is greater than 0.
    EXPECT_TRUE(p::IstPositiv(1e-300));
    EXPECT_FALSE(p::IstPositiv(INFINITY));
    EXPECT_FALSE(p::IstPositiv(-0.0));
}

// Values one message names together, such as a table's range.
TEST(Eingabepruefung, ValuesNamedTogether)
{
    const p::Meldung bahn{"Die Bahn ist nicht berechenbar.", "feld"};
    // One non-finite value fails the whole group, even when the caller's condition is true. For a
    // range, the fourth argument names the step in the message, so "Schrittweite" takes the place
    // of "Intervall". A step of 1e300 passes, as only finiteness counts.
    const Fall faelle[] = {
        {"alle Zahlen", p::Zahlen({1, -1e300, 0}, "Alle müssen Zahlen sein.", "feld"), ""},
        {"eine NaN", p::Zahlen({1, NAN, 0}, "Alle müssen Zahlen sein.", "feld"), "Alle müssen Zahlen sein."},
        {"eigene Bedingung", p::Zahlen({7000, 0.1}, true, bahn), ""},
        {"eigene Bedingung verfehlt", p::Zahlen({-5, 0.1}, false, bahn), bahn.text},
        {"eigene Bedingung, eine unendlich", p::Zahlen({7000, INFINITY}, true, bahn), bahn.text},
        {"Bereich", p::Bereichszahlen(0, 100, 1e300, "Intervall", "feld"), ""},
        {"Bereich Ende unendlich", p::Bereichszahlen(0, INFINITY, 1, "Intervall", "feld"),
         "Ungültiger Wert: Start, Ende und Intervall müssen Zahlen sein!"},
        {"Bereich Schritt NaN", p::Bereichszahlen(0, 1, NAN, "Schrittweite", "feld"),
         "Ungültiger Wert: Start, Ende und Schrittweite müssen Zahlen sein!"},
    };
    for (const Fall& f : faelle)
        pruefen(f);
}

// A computed result that is no finite number names its floating-point fault.
TEST(Eingabepruefung, FloatingPointFaultsOfResults)
{
    // STREQ compares the text; the returned pointers need not be the same.
    EXPECT_STREQ(Gleitkommafehler(INFINITY), "Gleitkommaüberlauf");
    // exp(1000) exceeds the largest double, about 1.8e308, and becomes infinite; a negative
    // infinity counts as overflow too.
    EXPECT_STREQ(Gleitkommafehler(-std::exp(1000.0)), "Gleitkommaüberlauf");
    EXPECT_STREQ(Gleitkommafehler(NAN), "Ungültige Gleitkommaoperation");
    // Infinity minus infinity gives NaN, hence an invalid operation and not an overflow.
    EXPECT_STREQ(Gleitkommafehler(INFINITY - INFINITY), "Ungültige Gleitkommaoperation");
    // A null pointer means no fault. The largest double, negative zero and the smallest subnormal
    // are all finite, so underflow is not reported.
    EXPECT_EQ(Gleitkommafehler(DBL_MAX), nullptr);
    EXPECT_EQ(Gleitkommafehler(-0.0), nullptr);
    EXPECT_EQ(Gleitkommafehler(DBL_TRUE_MIN), nullptr);
}
