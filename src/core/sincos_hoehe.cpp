/*
 * Answers sine, cosine, pressure and density queries, mostly by turning the argument into a table
 * index. Every table access goes through tabellen(), so no caller has to initialise anything
 * first. Only Earth has height tables; the other atmospheres evaluate the exponential formula on
 * each call with the constants in kModelle. Atmosphaerenwahl is shared state read anew by each
 * pressure or density query, so changing it affects the next query but not the tables.
 */
#include "core/sincos_hoehe.hpp"

#include <cmath>

#include "core/ganzzahl.hpp"
#include "core/konstanten.hpp"

namespace {

struct Atmosphaerenmodell {
    double skalenhoehe;  // m
    double bodendruck;   // bar
    // Density per bar of pressure: Mars at the surface gives 0.00636 * 3.1446, about 0.02 kg/m^3.
    double dichtefaktor;
};

// Indexed by TAthmosphere.
constexpr Atmosphaerenmodell kModelle[] = {
    {8400.0, 1.0135, 1.2041},   // AtErde
    {11100.0, 0.00636, 3.1446}, // AtMars
    {15900.0, 92.0, 70.65},     // AtVenus
    {21000.0, 14.67, 0.3572},   // AtTitan
    {1.0, 0.0, 0.0},            // AnonAthmosphere
};

double druck_formel(TAthmosphere modell, double hoehe) {
    // Comes first so that a value past the last real model never picks constants from kModelle;
    // the result is then 0 even for a NaN height.
    if (modell >= AnonAthmosphere) return 0.0;
    if (std::isnan(hoehe)) return konst::NaN;
    const auto& m = kModelle[modell];
    if (hoehe < 0.0) return m.bodendruck;
    // One scale height up, the pressure has fallen to 1/e: on Mars at 11100 m about 0.00234 bar.
    return m.bodendruck * std::exp(-hoehe / m.skalenhoehe);
}

struct Tabellen {
    std::array<double, SinCosTabellenLaenge> sinus;
    std::array<double, SinCosTabellenLaenge> cosinus;
    std::array<double, HoehenTabellenLaenge> druck;
    std::array<double, HoehenTabellenLaenge> dichte;

    Tabellen() {
        // The angle advances by repeated addition of 0.01 degrees (not by
        // index * 0.01), so the entries are exactly those of the original
        // tables.
        double winkel = 0.0;
        for (int i = 0; i < SinCosTabellenLaenge; ++i) {
            const double rad = winkel * 0.017453292519943295769;
            sinus[i] = std::sin(rad);
            cosinus[i] = std::cos(rad);
            winkel += 0.01;
        }
        for (int i = 0; i < HoehenTabellenLaenge; ++i) {
            // Uses AtErde explicitly, not the current selection, so the tables come out the same
            // whenever the first use happens.
            druck[i] = druck_formel(AtErde, static_cast<double>(i));
            // The factor repeats the Earth entry of kModelle; the two must be changed together.
            dichte[i] = druck[i] * 1.2041;
        }
    }
};

const Tabellen& tabellen() {
    // Built once on first use (thread-safe static initialisation).
    static const Tabellen t;
    return t;
}

// Reduces |grad| > 360 by whole turns, keeping the sign.
double reduziere(double grad) {
    if (std::fabs(grad) > 360.0) return std::fmod(grad, 360.0);
    return grad;
}

double erd_tabelle(const std::array<double, HoehenTabellenLaenge>& tab, double hoehe) {
    // NaN fails both comparisons below and would otherwise reach the index calculation.
    if (std::isnan(hoehe)) return konst::NaN;
    if (hoehe < 0.0) return tab[0];
    if (hoehe > 100000.0) return 0.0;
    return tab[static_cast<std::size_t>(table_index(hoehe, HoehenTabellenLaenge))];
}

}  // namespace

void SinCosHoeheTabellenAufbauen() {
    (void)tabellen();
    // Runs on every call, so a later call keeps the built tables but discards another atmosphere
    // chosen meanwhile.
    Atmosphaerenwahl = AtErde;
}

const std::array<double, SinCosTabellenLaenge>& SinusTabelle() { return tabellen().sinus; }
const std::array<double, SinCosTabellenLaenge>& CosinusTabelle() { return tabellen().cosinus; }
const std::array<double, HoehenTabellenLaenge>& LuftdruckTabelle() { return tabellen().druck; }
const std::array<double, HoehenTabellenLaenge>& LuftdichteTabelle() { return tabellen().dichte; }

// Negative angles use sin(-x) = -sin(x), since the table starts at 0: -30 reads entry 3000 and
// negates it. An angle of 725 is first reduced to 5 and reads entry 500, while exactly 360 stays
// and uses the last entry. A negative index marks an angle that cannot be looked up.
double SinGrad(double grad) {
    const double a = reduziere(grad);
    const auto& tab = tabellen().sinus;
    if (a < 0.0) {
        const int i = table_index(-a * 100.0, SinCosTabellenLaenge);
        return i < 0 ? konst::NaN : -tab[static_cast<std::size_t>(i)];
    }
    const int i = table_index(a * 100.0, SinCosTabellenLaenge);
    return i < 0 ? konst::NaN : tab[static_cast<std::size_t>(i)];
}

double CosGrad(double grad) {
    const double a = reduziere(grad);
    // Cosine is even, so the magnitude alone selects the entry and no sign has to be restored.
    const int i = table_index(std::fabs(a) * 100.0, SinCosTabellenLaenge);
    return i < 0 ? konst::NaN : tabellen().cosinus[static_cast<std::size_t>(i)];
}

double LuftdruckFormel(double hoehe) {
    return druck_formel(Atmosphaerenwahl, hoehe);
}

double LuftdruckBeiHoehe(double hoehe) {
    if (Atmosphaerenwahl == AtErde) return erd_tabelle(tabellen().druck, hoehe);
    return LuftdruckFormel(hoehe);
}

double LuftdichteBeiHoehe(double hoehe) {
    switch (Atmosphaerenwahl) {
        case AtErde: return erd_tabelle(tabellen().dichte, hoehe);
        case AtMars:
        case AtVenus:
        // The formula reads the same selection as this switch, so pressure and density factor
        // belong to one model.
        case AtTitan: return LuftdruckFormel(hoehe) * kModelle[Atmosphaerenwahl].dichtefaktor;
        default: return 0.0;
    }
}
