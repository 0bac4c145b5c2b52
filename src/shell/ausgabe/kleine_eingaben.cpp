/*
 * Does the arithmetic and the checks behind the range, duration and start/end/step inputs. Swap
 * puts a range in order, and StepN and Berechnen run it first so that the interval they derive is
 * not negative. Failures come back as an optional German message, where no value means the input
 * is usable.
 */
#include "shell/ausgabe/kleine_eingaben.hpp"

#include <cmath>
#include <utility>

#include "core/eingabepruefung.hpp"
#include "core/zahlenformat.hpp"

namespace eingabe {

namespace {

// The message of a failed check, or none.
std::optional<std::string> meldung(const Eingabefehler& f)
{
    if (f)
        return f.Meldung;
    return std::nullopt;
}

}  // namespace

void Swap(Bereich& b)
{
    if (b.start > b.ende)
        std::swap(b.start, b.ende);
    b.intervall = std::fabs(b.intervall);
}

void StepN(Bereich& b, int n)
{
    Swap(b);
    // With n <= 0 the division is skipped and the interval keeps its absolute value. Example: 200
    // to 100 with n = 5 becomes 100 to 200 with interval 20.
    if (n > 0)
        b.intervall = (b.ende - b.start) / n;
}

bool Berechnen(Bereich& b)
{
    Swap(b);
    if (b.intervall == 0) {
        // When start equals end this gives 0 again, yet the result is still true.
        b.intervall = (b.ende - b.start) / 10;
        return true;
    }
    return false;
}

std::optional<std::string> IntervallFehler(const Bereich& b, const std::string& name)
{
    return meldung(eingabepruefung::Zahl(
        b.intervall,
        {"„" + name + "“ lässt sich nicht berechnen: der Bereich vom Start- bis zum Endwert ist zu groß."}));
}

std::optional<std::string> BereichFehler(double start, double ende, double schritt)
{
    if (Eingabefehler f = eingabepruefung::Bereichszahlen(start, ende, schritt, "Schrittweite"))
        return f.Meldung;
    // Written as a negation so that a NaN would be refused too; it also protects the division
    // below from a zero step.
    if (!(schritt > 0))
        return std::string("Die Schrittweite muss größer als 0 sein!");
    if (ende < start)
        return std::string("Der Bereich ist leer: der Endwert ist kleiner als der Startwert!");
    if ((ende - start) / schritt >= static_cast<double>(kMaxWerte))
        return zahlen::Format("Zu viele Werte: höchstens %d Schritte sind möglich!",
                              {static_cast<long long>(kMaxWerte)});
    return std::nullopt;
}

std::vector<double> BereichsWerte(double start, double ende, double schritt)
{
    std::vector<double> w;
    if (BereichFehler(start, ende, schritt))
        return w;
    // Rounding can push the last value just past the end: 3 * 0.1 is slightly more than 0.3, and
    // the tolerance of 1e-10 keeps it.
    const double toleranz = schritt * 1e-9;
    for (long long i = 0; i <= kMaxWerte; ++i) {
        // Multiplying by the index avoids the rounding error that repeated addition would build
        // up.
        const double x = start + static_cast<double>(i) * schritt;
        if (x > ende + toleranz)
            break;
        w.push_back(x);
    }
    return w;
}

double ZeitInSekunden(double jahre, double monate, double tage, double stunden, double minuten,
                      double sekunden)
{
    // Twelve months count as 360 days here, so they are shorter than one year.
    return jahre * 86400 * 365.2422 + monate * 30 * 86400 + tage * 86400 + stunden * 3600 + minuten * 60 +
           sekunden;
}

std::optional<std::string> ZeitFehler(double sekunden)
{
    return meldung(eingabepruefung::Zahl(
        sekunden,
        {"Die Zeitdauer aus Jahren, Monaten, Tagen, Stunden, Minuten und Sekunden ist zu groß für eine Zahl."}));
}

}  // namespace eingabe
