/*
 * Turns the orbit-decay inputs into the lowest sail height by deriving the light force from the
 * area and passing it to MinimaleSegelhoehe.
 */
#include "missions/decay/sonnensegel.hpp"

#include "core/eingabepruefung.hpp"
#include "core/rechenfehler.hpp"
#include "core/zahlenformat.hpp"
#include "missions/decay/zerfallsmodell.hpp"

double Sonnensegelhoehe(const BahnzerfallEingabe& e)
{
    // Without area there is no force the drag could fall below.
    if (Eingabefehler f = eingabepruefung::Positiv(e.Oberflaeche, "Oberflaeche", "Die Oberfläche"))
        throw Rechenfehler(f);
    // An area of 1000 m^2 gives 0.0025 N.
    Segelkraft = e.Oberflaeche * 5 / 1e6 / 2;
    return MinimaleSegelhoehe(e.Starthoehe, e.SFU, e.Oberflaeche, e.Masse, e.apflux, Segelkraft, 1.17);
}

std::string SonnensegelText(double hoehe) { return zahlen::FloatToStr(hoehe); }
