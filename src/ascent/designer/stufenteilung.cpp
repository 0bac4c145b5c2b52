#include "ascent/designer/stufenteilung.hpp"

#include "core/eingabepruefung.hpp"
#include "core/zahlenformat.hpp"

namespace {

using Teil = TStufenteilung::Teil;
using Teilfeld = std::array<Teil, 3>;

// The values of a part: member, field prefix in the dialog, the German
// subject of a computed value.
struct Teilwert {
    double Teil::*wert;
    const char* feld;
    const char* name;
};
constexpr Teilwert kTeilwerte[] = {
    {&Teil::Vollmasse, "Vollmasse", "Die errechnete Vollmasse"},
    {&Teil::Leermasse, "Leermasse", "Die errechnete Leermasse"},
    {&Teil::Schub, "Schub", "Der errechnete Vakuumschub"},  // before the sea-level thrust taken from it
    {&Teil::Schubboden, "Schubboden", "Der errechnete Bodenschub"},
    {&Teil::Flaeche, "Flaeche", "Die errechnete Fläche"},
    {&Teil::Zuendung, "Zuendung", "Der errechnete Zündzeitpunkt"},
    {&Teil::Dauer, "Dauer", "Die errechnete Brenndauer"},
    {&Teil::Impuls, "Impuls", "Der errechnete spezifische Impuls"},
};

// The parts a button computed, taken when every value it changed passes the
// check a run applies to a stage's values (a finite number within
// kGroessterEingabewert): the parts go into the designer's stage fields.
// Otherwise the parts stay as they were and the message names the field.
Eingabefehler uebernehmen(Teilfeld& teile, const Teilfeld& neu)
{
    for (std::size_t k = 1; k <= 2; ++k)
        for (const Teilwert& w : kTeilwerte) {
            const double x = neu[k].*w.wert;
            if (x == teile[k].*w.wert)
                continue;  // unchanged (a changed value or one that is no number is checked)
            if (Eingabefehler f = eingabepruefung::Zahl(x, w.feld + std::to_string(k),
                                                        std::string(w.name) + " von Teil " + std::to_string(k)))
                return f;
        }
    teile = neu;
    return {};
}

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
    Teilfeld neu = Teile;
    Teil& t = neu[static_cast<std::size_t>(teil)];
    if (t.Schub == 0)
        return kein_vakuumschub(teil);
    t.Dauer = teil_brenndauer(t);
    return uebernehmen(Teile, neu);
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
    Teilfeld neu = Teile;
    for (int k = 1; k <= 2; ++k) {
        Teil& t = neu[static_cast<std::size_t>(k)];
        t.Schub = (t.Vollmasse - t.Leermasse) * t.Impuls / t.Dauer / 1000.0;
        t.Schubboden = t.Schub / r;
    }
    return uebernehmen(Teile, neu);
}

Eingabefehler TStufenteilung::SchubbodenCalc()
{
    double r = 0;
    if (!verhaeltnis(*this, r))
        return kSchubverhaeltnis;
    Teilfeld neu = Teile;
    for (int k = 1; k <= 2; ++k) {
        Teil& t = neu[static_cast<std::size_t>(k)];
        t.Schub = t.Schubboden * r;
        if (t.Schub == 0)
            return kein_vakuumschub(k);
        t.Dauer = teil_brenndauer(t);
    }
    neu[2].Zuendung = neu[1].Zuendung + neu[1].Dauer + zeitdiff;
    return uebernehmen(Teile, neu);
}

Eingabefehler TStufenteilung::SchubVakuumCalc()
{
    double r = 0;
    if (!verhaeltnis(*this, r))
        return kSchubverhaeltnis;
    for (int k = 1; k <= 2; ++k)
        if (Teile[static_cast<std::size_t>(k)].Schub == 0)
            return kein_vakuumschub(k);
    Teilfeld neu = Teile;
    for (int k = 1; k <= 2; ++k) {
        Teil& t = neu[static_cast<std::size_t>(k)];
        t.Schubboden = t.Schub / r;
        t.Dauer = teil_brenndauer(t);
    }
    neu[2].Zuendung = neu[1].Zuendung + neu[1].Dauer + zeitdiff;
    return uebernehmen(Teile, neu);
}

Eingabefehler TStufenteilung::Zuendungszeitpunkt()
{
    Teilfeld neu = Teile;
    neu[2].Zuendung = neu[1].Zuendung + neu[1].Dauer + zeitdiff;
    return uebernehmen(Teile, neu);
}

Eingabefehler TStufenteilung::FlaecheCalc()
{
    Teilfeld neu = Teile;
    neu[2].Flaeche = Flaeche - neu[1].Flaeche;
    return uebernehmen(Teile, neu);
}

Eingabefehler TStufenteilung::LeermasseCalc()
{
    if (leerm == 0)
        return {"Die ganze Stufe hat keine Leermasse: sie lässt sich nicht aufteilen.", "Leermasse1"};
    Teilfeld neu = Teile;
    neu[2].Leermasse = (1.0 - neu[1].Leermasse / leerm) * leerm;
    neu[2].Vollmasse = neu[2].Leermasse + (Vollm - leerm - (neu[1].Vollmasse - neu[1].Leermasse));
    return uebernehmen(Teile, neu);
}

Eingabefehler TStufenteilung::VollmasseChange()
{
    Teilfeld neu = Teile;
    neu[2].Vollmasse = Vollm - neu[1].Vollmasse;
    return uebernehmen(Teile, neu);
}
