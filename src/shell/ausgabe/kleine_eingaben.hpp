#pragma once
// Computations of the small shared input dialogs (range, duration, start/
// end/step), Qt-free so tests reach them; the dialogs only show the fields.

#include <optional>
#include <string>
#include <vector>

namespace eingabe {

// The range dialog's three fields.
struct Bereich {
    double start = 100;
    double ende = 100;
    double intervall = 100;
};

// Exchanges start and end when start > end; interval := |interval|.
void Swap(Bereich& b);
// "5 Werte", "10 Werte", "20 Werte": Swap, then interval := range / n.
void StepN(Bereich& b, int n);
// "Berechnen": Swap; an interval of 0 becomes a tenth of the range. Returns
// true when that happened (the fields then show 3 decimals).
bool Berechnen(Bereich& b);
// The German message when StepN or Berechnen gave no interval that is a
// number (a range from near the most negative to near the largest number
// is wider than any number); `name` is the interval's label. Empty when
// the interval is a number.
std::optional<std::string> IntervallFehler(const Bereich& b, const std::string& name);

// Largest number of values a range loop may produce.
inline constexpr long long kMaxWerte = 100000;

// German message when a loop from `start` to `ende` by `schritt` must not
// run: a non-finite value, a step <= 0, an end below the start or too many
// values. Empty when the loop may run.
std::optional<std::string> BereichFehler(double start, double ende, double schritt);
// The values start, start + step, ... up to end (inclusive within a small
// tolerance); empty when BereichFehler refuses the range.
std::vector<double> BereichsWerte(double start, double ende, double schritt);

// Duration dialog: years of 365.2422 days, months of 30 days.
double ZeitInSekunden(double jahre, double monate, double tage, double stunden, double minuten,
                      double sekunden);
// The German message when that duration is no number (too long for one);
// empty otherwise.
std::optional<std::string> ZeitFehler(double sekunden);

}  // namespace eingabe
