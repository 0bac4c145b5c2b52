#include "ascent/landing/landung_vakuum.hpp"

#include <algorithm>
#include <cmath>

#include "core/eingabepruefung.hpp"
#include "core/pruefung.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"

namespace {

// This calculator's gravitational constant.
constexpr double kG = 6.67e-11;

// Every input a finite number.
Eingabefehler alle_zahlen(const LandungVakuumEingabe& e)
{
    return eingabepruefung::Zahlen({e.Startdistanz, e.Dauer, e.Schub, e.Startmasse, e.Endmasse, e.Geschwindigkeit,
                                    e.Koerpermasse, e.Koerperradius},
                                   flug::KeineZahl);
}

double schwere(const LandungAntrieb& a, double h)
{
    const double r = a.Radius + h;
    return a.GM / (r * r);
}

// After a step: false when the phase cannot go on (stop command, no usable
// number, time limit), with the reason in the state.
bool weiter(LandungZustand& z, long long k)
{
    if (!std::isfinite(z.h) || !std::isfinite(z.v))
        return false;
    return flug::Zwischenpruefung(k, z.t, z.Ende);
}

// The step just made from `vorher` took the lander to the ground (h <= 0):
// it ends at the moment of contact. The step moves the lander with its new
// speed, so the height falls linearly within it; at the share s where it
// reaches 0 the speed, the mass and the time have taken the share s of the
// step's change. The lander stands on the ground, never below it.
void bodenkontakt(LandungZustand& z, const LandungZustand& vorher)
{
    const double weg = vorher.h - z.h;
    const double s = weg > 0 ? std::clamp(vorher.h / weg, 0.0, 1.0) : 0.0;
    z.v = vorher.v + s * (z.v - vorher.v);
    z.m = vorher.m + s * (z.m - vorher.m);
    z.t = vorher.t + s * flug::Zeitschritt;
    z.h = 0;
    z.AmBoden = true;
}

LandungZustand startzustand(const LandungVakuumEingabe& e)
{
    LandungZustand z;
    z.h = e.Startdistanz;
    z.v = e.Geschwindigkeit;
    z.m = e.Startmasse;
    return z;
}

// The powered phase and, when it ended on its own criterion, the free fall:
// returns the burn-out state and leaves the landing state in `z`. Throws
// for a stop command.
LandungZustand landen(const LandungAntrieb& a, LandungZustand& z)
{
    LandungAntriebsphase(a, z);
    flug::AbbruchWerfen(z.Ende);
    const LandungZustand brennschluss = z;
    if (z.Ende == flug::FlugEnde::Gelandet)
        LandungFreifall(a, z);
    flug::AbbruchWerfen(z.Ende);
    return brennschluss;
}

}  // namespace

Eingabefehler LandungVakuumPruefen(const LandungVakuumEingabe& e)
{
    if (Eingabefehler f = alle_zahlen(e))
        return f;
    // Beyond the common input limit the descent overflows (an approach
    // speed of 1E308 m/s gave rows of 1E308 and -1E305 without a word).
    using eingabepruefung::Zahl;
    if (Eingabefehler f = ErsterFehler(
            {Zahl(e.Startdistanz, "Startdistanz", "Die Startdistanz"),
             Zahl(e.Dauer, "Dauer", e.Angabe == 1 ? "Der spezifische Impuls" : "Die Brenndauer"),
             Zahl(e.Schub, "Schub", "Der Schub"), Zahl(e.Startmasse, "Startmasse", "Die Startmasse"),
             Zahl(e.Endmasse, "Endmasse", "Die Trockenmasse"),
             Zahl(e.Geschwindigkeit, "Geschwindigkeit", "Die Annäherungsgeschwindigkeit")}))
        return f;
    if (!(e.Koerpermasse > 0))
        return {"Wählen Sie einen Himmelskörper mit einer Masse größer als 0 aus!", ""};
    // A body without extent would pull with infinite force at its centre.
    if (!(e.Koerperradius > 0))
        return {"Wählen Sie einen Himmelskörper mit einem Radius größer als 0 aus!", ""};
    if (e.Startdistanz < 0)
        return {"Die Startdistanz darf nicht negativ sein!", "Startdistanz"};
    if (!(e.Schub > 0))
        return {"Der Schub muss größer als 0 sein!", "Schub"};
    if (!(e.Dauer > 0))
        return {e.Angabe == 1 ? "Der spezifische Impuls muss größer als 0 sein!"
                              : "Die Brenndauer muss größer als 0 sein!",
                "Dauer"};
    if (!(e.Endmasse > 0))
        return {"Die Trockenmasse muss größer als 0 sein!", "Endmasse"};
    if (!(e.Startmasse > e.Endmasse))
        return {"Die Startmasse muss größer als die Trockenmasse sein!", "Startmasse"};
    const LandungAntrieb a = LandungVakuumAntrieb(e);
    namespace p = eingabepruefung;
    const p::Meldung nicht_berechenbar{"Brenndauer und spezifischer Impuls sind für diese Werte nicht berechenbar!",
                                       "Dauer"};
    if (Eingabefehler f = ErsterFehler({p::Positiv(a.Brenndauer, nicht_berechenbar),
                                        p::Positiv(a.SpezImpuls, nicht_berechenbar), p::Zahl(a.dm, nicht_berechenbar)}))
        return f;
    // The last step of the burn may take up to one step's mass below the dry
    // mass; a burn so short that one step takes the dry mass would leave no
    // mass at all (the speed and the delta-v would be infinite or no number).
    if (!(a.dm < e.Endmasse))
        return e.Angabe == 1
                   ? Eingabefehler{"Der Schub ist zu groß: in einem Rechenschritt (1 ms) würde mehr als die "
                                   "Trockenmasse an Treibstoff verbraucht!",
                                   "Schub"}
                   : Eingabefehler{"Die Brenndauer ist zu kurz: in einem Rechenschritt (1 ms) würde mehr als die "
                                   "Trockenmasse an Treibstoff verbraucht!",
                                   "Dauer"};
    return {};
}

LandungAntrieb LandungVakuumAntrieb(const LandungVakuumEingabe& e)
{
    LandungAntrieb a;
    const double treibstoff = e.Startmasse - e.Endmasse;
    if (e.Angabe == 1) {
        a.SpezImpuls = e.Dauer;
        a.Brenndauer = treibstoff * a.SpezImpuls / e.Schub;
    } else {
        a.Brenndauer = e.Dauer;
        a.SpezImpuls = e.Dauer * e.Schub / treibstoff;
    }
    a.dm = treibstoff / a.Brenndauer * flug::Zeitschritt;
    a.Schub = e.Schub;
    a.Endmasse = e.Endmasse;
    a.GM = kG * e.Koerpermasse;
    a.Radius = e.Koerperradius;
    return a;
}

void LandungAntriebsphase(const LandungAntrieb& a, LandungZustand& z)
{
    for (long long k = 1;; ++k) {
        const LandungZustand vorher = z;
        z.v = z.v + schwere(a, z.h) * flug::Zeitschritt - (a.Schub / z.m) * flug::Zeitschritt;
        z.m -= a.dm;
        z.t += flug::Zeitschritt;
        z.h -= z.v * flug::Zeitschritt;
        // The ground within this step: the burn ends at the contact, even
        // when the step also passed the burn time or the dry mass.
        if (z.h <= 0) {
            bodenkontakt(z, vorher);
            return;
        }
        if (z.t > a.Brenndauer || z.v < 0 || z.m < a.Endmasse)
            return;
        if (!weiter(z, k))
            return;
    }
}

void LandungFreifall(const LandungAntrieb& a, LandungZustand& z)
{
    // A burn that ended at the ground leaves nothing to fall.
    if (z.AmBoden)
        return;
    for (long long k = 1;; ++k) {
        const LandungZustand vorher = z;
        z.v += schwere(a, z.h) * flug::Zeitschritt;
        z.t += flug::Zeitschritt;
        z.h -= z.v * flug::Zeitschritt;
        if (z.h <= 0) {
            bodenkontakt(z, vorher);
            return;
        }
        if (!weiter(z, k))
            return;
    }
}

LandungVakuumErgebnis LandungVakuumBerechnen(const LandungVakuumEingabe& e, erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(LandungVakuumPruefen(e));
    const LandungAntrieb a = LandungVakuumAntrieb(e);
    LandungVakuumErgebnis r;
    LandungZustand z = startzustand(e);
    r.Brennschluss = landen(a, z);
    r.Landung = z;
    r.Hinweis = flug::FlugEndeText(z.Ende);

    const LandungZustand& b = r.Brennschluss;
    const double dv = a.SpezImpuls * std::log(e.Startmasse / b.m);
    using erg::AddGridRow;
    erg::SetGridHeader(tab, {"Parameter", "Wert"});
    AddGridRow(tab, {"Landung auf:", e.KoerperName});
    AddGridRow(tab, {"Starthöhe: [m]", e.Startdistanz});
    AddGridRow(tab, {"Schub: [kN]", e.Schub / 1000});
    AddGridRow(tab, {"Startmasse: [kg]", e.Startmasse});
    AddGridRow(tab, {"Trockenmasse: [kg]", e.Endmasse});
    AddGridRow(tab, {"Annäherungsgeschwindigkeit: [m/s]", e.Geschwindigkeit});
    AddGridRow(tab, {"Maximale Brenndauer: [s]", a.Brenndauer});
    AddGridRow(tab, {"Brennschlusshöhe [m]", b.h});
    AddGridRow(tab, {"Brennschlusshgeschwindigkeit [m/s]", b.v});
    AddGridRow(tab, {"Brennschlusshmasse [kg]", b.m});
    AddGridRow(tab, {"Brenndauer[s]", b.t});
    AddGridRow(tab, {"Landung"});
    AddGridRow(tab, {"Geschwindigkeit [m/s]", r.Landung.v});
    AddGridRow(tab, {"Dauer[s]", r.Landung.t});
    AddGridRow(tab, {"Antriebsdaten]"});
    AddGridRow(tab, {"Spez. Impuls [m/s]", a.SpezImpuls});
    AddGridRow(tab, {"Geschwindigkeitsänderung [m/s]", dv});
    AddGridRow(tab, {"Zusatzaufwand [m/s]", dv - e.Geschwindigkeit});
    AddGridRow(tab, {"Verbliebene Änderung [m/s]", a.SpezImpuls * std::log(b.m / e.Endmasse)});
    erg::AdjustTableWidth(tab);
    return r;
}

LandungHoehensuche LandungVakuumHoehensuche(const LandungVakuumEingabe& e)
{
    FehlerWerfen(LandungVakuumPruefen(e));
    if (!(e.Geschwindigkeit > 0))
        throw Rechenfehler("Die Höhensuche braucht eine Annäherungsgeschwindigkeit größer als 0!",
                           "Geschwindigkeit");
    const LandungAntrieb a = LandungVakuumAntrieb(e);
    LandungHoehensuche s;
    double h = e.Startdistanz;
    double alt = h;
    do {
        LandungZustand z = startzustand(e);
        z.h = h;
        LandungAntriebsphase(a, z);
        flug::AbbruchWerfen(z.Ende);
        // A pass that does not come down within the time limit cannot
        // settle the search: it ends with the height reached.
        if (z.Ende != flug::FlugEnde::Gelandet) {
            s.Hinweis = flug::FlugEndeText(z.Ende);
            ++s.Durchgaenge;
            break;
        }
        alt = h;
        // A burn that reached the ground ends there at height 0: the
        // search tells it from one that ended above the ground by the
        // contact, not by the height.
        if (z.AmBoden)
            h = alt * (std::fabs(z.v) / e.Geschwindigkeit + 1);
        else
            h = alt - z.h;
        // With an approach speed near 0 the first step of thrust already
        // lifts the lander: the burn ends above its ignition height and the
        // next height would lie below the ground. (A pass from there then
        // drove the height to "-INF" through the factor |v| / approach
        // speed, 1E-10 m/s.) No ignition height can be found then.
        FehlerWerfen(eingabepruefung::NichtNegativ(
            h, {"Mit dieser Annäherungsgeschwindigkeit findet die Höhensuche keine Zündhöhe.", "Geschwindigkeit"}));
        ++s.Durchgaenge;
        KeepAlive();
    } while (!(std::fabs(alt - h) < 200 || s.Durchgaenge > 100));
    s.Hoehe = h;
    return s;
}

std::string LandungVakuumTabelle(const LandungVakuumEingabe& e, double start, double ende, double schritt,
                                 erg::TErgebnisTabelle& tab)
{
    FehlerWerfen(LandungVakuumPruefen(e));
    // A step <= 0 would never end; an end below the start would give an
    // empty table without a word: both are refused with a message.
    if (auto f = eingabe::BereichFehler(start, ende, schritt))
        throw Rechenfehler(*f, "Schrittweite");
    // The varied input keeps the limit of its field: the range's two ends
    // bound every value of it.
    {
        static const char* const namen[] = {"Die Startdistanz", "Die Brenndauer",  "Der Schub",
                                            "Die Startmasse",   "Die Trockenmasse", "Die Annäherungsgeschwindigkeit"};
        const char* name = namen[std::clamp(e.Tabelle, 0, 5)];
        using eingabepruefung::Zahl;
        FehlerWerfen(ErsterFehler({Zahl(start, "", name), Zahl(ende, "", name)}));
    }
    // The values run upwards from `start`: a start below ground or a lander
    // without mass (the thrust would accelerate it infinitely) is refused.
    if (e.Tabelle == 0 && start < 0)
        throw Rechenfehler("Die Startdistanz darf nicht negativ sein: der Bereich beginnt unter 0!");
    if (e.Tabelle == 3 && !(start > 0))
        throw Rechenfehler("Die Startmasse muss größer als 0 sein: der Bereich beginnt bei 0 oder darunter!");
    const LandungAntrieb basis = LandungVakuumAntrieb(e);
    std::string hinweis;
    erg::SetGridHeader(tab, {"Parameter", "Brennschlusshöhe", "Brennschluss-v", "Masse", "Zeitpunkt", "Höhe",
                             "Geschwindigkeit", "Landezeitpunkt"});
    for (double x : eingabe::BereichsWerte(start, ende, schritt)) {
        LandungAntrieb a = basis;
        LandungZustand z = startzustand(e);
        switch (e.Tabelle) {
        case 0: z.h = x; break;
        case 1: a.Brenndauer = x; break;
        case 2: a.Schub = x; break;
        case 3: z.m = x; break;
        case 4: a.Endmasse = x; break;
        case 5: z.v = x; break;
        default: break;
        }
        const LandungZustand b = landen(a, z);
        if (z.Ende != flug::FlugEnde::Gelandet)
            hinweis = flug::FlugEndeText(z.Ende);
        erg::AddGridRow(tab, {x, b.h, b.v, b.m, b.t, z.h, z.v, z.t});
    }
    erg::AdjustTableWidth(tab);
    return hinweis;
}
