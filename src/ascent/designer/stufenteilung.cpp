#include "ascent/designer/stufenteilung.hpp"

#include "core/zahlenformat.hpp"

namespace {

std::string nr(const char* praefix, int teil) { return praefix + std::to_string(teil); }

Eingabefehler kein_vakuumschub(int teil)
{
    return {zahlen::Format("Teil %d hat keinen Vakuumschub: seine Brenndauer lässt sich nicht berechnen.", {teil}),
            nr("Schub", teil)};
}

const Eingabefehler kSchubverhaeltnis{
    "Die ganze Stufe hat keinen Boden- oder keinen Vakuumschub: das Verhältnis der beiden Schübe ist nicht bestimmt.",
    "Schubboden1"};

// Burn time of a part: propellant x impulse / vacuum thrust in N.
double teil_brenndauer(const TStufenteilung::Teil& t) { return (t.Vollmasse - t.Leermasse) * t.Impuls / (t.Schub * 1000.0); }

// The ratio of vacuum to sea-level thrust of the whole stage; false when
// either thrust is 0 (a division by 0 on the way there or back).
bool verhaeltnis(const TStufenteilung& s, double& r)
{
    if (s.schubSL == 0 || s.Schubvac == 0)
        return false;
    r = s.Schubvac / s.schubSL;
    return true;
}

}  // namespace

void TStufenteilung::InitFields()
{
    Teile[1] = {Vollm, leerm, schubSL, Schubvac, Flaeche, zuendung, brenndauer, SpezImpuls};
    Teile[2] = {};
    Teile[2].Impuls = SpezImpuls;
    Teile[2].Zuendung = zuendung + 0.04 + brenndauer;
    zeitdiff = 0.04;
}

Eingabefehler TStufenteilung::SpezImpulsCalc(int teil)
{
    if (teil != 1 && teil != 2)
        return {};
    Teil& t = Teile[static_cast<std::size_t>(teil)];
    if (t.Schub == 0)
        return kein_vakuumschub(teil);
    t.Dauer = teil_brenndauer(t);
    return {};
}

Eingabefehler TStufenteilung::BrenndauerCalc()
{
    double r = 0;
    for (int k = 1; k <= 2; ++k)
        if (Teile[static_cast<std::size_t>(k)].Dauer == 0)
            return {zahlen::Format("Teil %d hat keine Brenndauer: sein Schub lässt sich nicht berechnen.", {k}),
                    nr("Dauer", k)};
    if (!verhaeltnis(*this, r))
        return kSchubverhaeltnis;
    for (int k = 1; k <= 2; ++k) {
        Teil& t = Teile[static_cast<std::size_t>(k)];
        t.Schub = (t.Vollmasse - t.Leermasse) * t.Impuls / t.Dauer / 1000.0;
        t.Schubboden = t.Schub / r;
    }
    return {};
}

Eingabefehler TStufenteilung::SchubbodenCalc()
{
    double r = 0;
    if (!verhaeltnis(*this, r))
        return kSchubverhaeltnis;
    std::array<Teil, 3> neu = Teile;
    for (int k = 1; k <= 2; ++k) {
        Teil& t = neu[static_cast<std::size_t>(k)];
        t.Schub = t.Schubboden * r;
        if (t.Schub == 0)
            return kein_vakuumschub(k);
        t.Dauer = teil_brenndauer(t);
    }
    Teile = neu;
    Zuendungszeitpunkt();
    return {};
}

Eingabefehler TStufenteilung::SchubVakuumCalc()
{
    double r = 0;
    if (!verhaeltnis(*this, r))
        return kSchubverhaeltnis;
    for (int k = 1; k <= 2; ++k)
        if (Teile[static_cast<std::size_t>(k)].Schub == 0)
            return kein_vakuumschub(k);
    for (int k = 1; k <= 2; ++k) {
        Teil& t = Teile[static_cast<std::size_t>(k)];
        t.Schubboden = t.Schub / r;
        t.Dauer = teil_brenndauer(t);
    }
    Zuendungszeitpunkt();
    return {};
}

void TStufenteilung::Zuendungszeitpunkt() { Teile[2].Zuendung = Teile[1].Zuendung + Teile[1].Dauer + zeitdiff; }

void TStufenteilung::FlaecheCalc() { Teile[2].Flaeche = Flaeche - Teile[1].Flaeche; }

Eingabefehler TStufenteilung::LeermasseCalc()
{
    if (leerm == 0)
        return {"Die ganze Stufe hat keine Leermasse: sie lässt sich nicht aufteilen.", "Leermasse1"};
    Teile[2].Leermasse = (1.0 - Teile[1].Leermasse / leerm) * leerm;
    Teile[2].Vollmasse = Teile[2].Leermasse + (Vollm - leerm - (Teile[1].Vollmasse - Teile[1].Leermasse));
    return {};
}

void TStufenteilung::VollmasseChange() { Teile[2].Vollmasse = Vollm - Teile[1].Vollmasse; }
