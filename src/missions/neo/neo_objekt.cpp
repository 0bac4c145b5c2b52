/*
 * Turns an ephemeris record into an object with a loading table, derives its orbit around the Sun,
 * and formats the rows comparing two orbits. The checks for readable fields, a computable orbit
 * and a reachable distance either return an Eingabefehler or throw, so a command can stop before
 * it writes results. Lengths stay in metres inside and are scaled only for display. NeoFortschritt
 * and NeoHinweise accompany a run: the first gives the share done, the second collects messages
 * from the library's record of the last run.
 */
#include "missions/neo/neo_objekt.hpp"

#include <algorithm>
#include <cmath>

#include "charts/xygrafik.hpp"
#include "core/astmath.hpp"
#include "core/eingabepruefung.hpp"
#include "core/ephemeris.hpp"
#include "core/konstanten.hpp"
#include "core/pruefung.hpp"
#include "core/simulation/simulation.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ausgabe_bloecke.hpp"

using erg::AddGridRow;
using zahlen::Format;

// A million kilometres is 1e9 m, so 1.496e11 m is formatted from the value 149.6.
std::string MioKmText(double meter) { return Format("%.3g Mill. km", {meter / 1e9}); }

void NeoLadetabelle(const Himmelskoerper& k, erg::TErgebnisTabelle& tab)
{
    const TOrbitalelements bahn = NeoBahn(k);
    erg::SetGridHeader(tab, {"Parameter", "Wert"});
    AddGridRow(tab, {"Bezeichnung:", k.Name});
    AddGridRow(tab, {"Position X", MioKmText(k.Px)});
    AddGridRow(tab, {"Position Y", MioKmText(k.Py)});
    AddGridRow(tab, {"Position Z", MioKmText(k.Pz)});
    AddGridRow(tab, {"Geschwindigkeit X", Format("%.0f m/s", {k.vx})});
    AddGridRow(tab, {"Geschwindigkeit Y", Format("%.0f m/s", {k.vy})});
    AddGridRow(tab, {"Geschwindigkeit Z", Format("%.0f m/s", {k.vz})});
    AddGridRow(tab, {"Radius:", Format("%.0f m", {k.Radius})});
    AddGridRow(tab, {"Masse:", Format("%.0g kg", {k.Masse})});
    AddGridRow(tab, {"Perigäum", MioKmText(bahn.Peri)});
    AddGridRow(tab, {"Apogäum", MioKmText(bahn.apo)});
    AddGridRow(tab, {"Inklination", Format("%.3g Grad", {bahn.Inklpi * astmath::GradProRad})});
    AddGridRow(tab, {"Periode", Tsonne::Sectostr(bahn.Periode, true)});
    AddGridRow(tab, {"Entfernung von der Sonne", MioKmText(Laenge3D(k.Px, k.Py, k.Pz))});
    erg::AdjustTableWidth(tab);
}

void NeoObjektLaden(const std::string& pfad, NeoObjekt& objekt, erg::TErgebnisTabelle& tab)
{
    // Reading goes into a copy, which starts from the present body and not from a cleared record
    // as in NeoKoerperLesen.
    Himmelskoerper k = objekt.Koerper;
    std::string fehler;
    if (!EphemeridenDateiLesen(pfad, k, &fehler))
        throw Rechenfehler(fehler);
    // The table comes before the assignments: if building it throws, the object loaded before is
    // still whole.
    NeoLadetabelle(k, tab);
    objekt.Koerper = k;
    objekt.Dateiname = pfad;
    objekt.loaded = true;
}

Himmelskoerper NeoKoerperLesen(const std::string& pfad)
{
    Himmelskoerper k;
    HimmelskoerperLeeren(k);
    std::string fehler;
    if (!EphemeridenDateiLesen(pfad, k, &fehler))
        throw Rechenfehler(fehler);
    return k;
}

TOrbitalelements NeoBahn(const Himmelskoerper& k)
{
    TOrbitalelements bahn;
    BahnelementeAusHimmelskoerper(k, bahn, konst::Sonnenmasse);
    return bahn;
}

void NeoBahnPruefen(const TOrbitalelements& bahn, const std::string& was)
{
    // An open orbit has no period.
    const double periode = bahn.apo < 0 ? 0.0 : bahn.Periode;
    // A negative apo marks an open orbit, here as in NeoErreicht. Its period is replaced by 0 so
    // that the check for finite numbers does not refuse a valid hyperbola.
    FehlerWerfen(eingabepruefung::Zahlen(
        {bahn.Peri, bahn.apo, bahn.Halbachse, bahn.Exzentrizitaet, bahn.Inklpi, periode}, bahn.Peri > 0,
        {was + " ist nicht berechenbar (keine Ellipse oder Hyperbel um die Sonne)."}));
}

bool NeoErreicht(const TOrbitalelements& bahn, double abstand_m)
{
    // The apsides as the conversion gives them may lie a rounding step
    // beside a distance typed from the loading table.
    constexpr double rand = 1e-12;
    // The negated comparison also turns away a NaN distance or perihelion. The tolerance is
    // relative: at 1.5e11 m it allows 0.15 m.
    if (!(abstand_m >= bahn.Peri * (1 - rand)))
        return false;
    // An open orbit has no upper bound, so passing the perihelion test is enough.
    return bahn.apo < 0 || abstand_m <= bahn.apo * (1 + rand);
}

Eingabefehler NeoAbstandPruefen(const TOrbitalelements& bahn, double abstand_mio_km, const std::string& was,
                                const std::string& feld)
{
    // Input is in millions of km, the orbit in metres: 150 becomes 1.5e11 m.
    if (NeoErreicht(bahn, abstand_mio_km * 1e9))
        return {};
    // The message names only a lower limit for an open orbit, matching the test in NeoErreicht.
    const std::string bereich = bahn.apo < 0 ? Format("ab %.2n Mill. km", {bahn.Peri / 1e9})
                                              : Format("zwischen %.2n und %.2n Mill. km", {bahn.Peri / 1e9, bahn.apo / 1e9});
    return {Format("%s von %.2n Mill. km erreicht das Objekt nicht. Seine Bahn verläuft %s Abstand von der Sonne.",
                   {was, abstand_mio_km, bereich}),
            feld};
}

void NeoVergleichKopf(erg::TErgebnisTabelle& tab) { erg::SetGridHeader(tab, {"", "Bahn vorher", "Bahn nachher", "Einheit"}); }

void NeoBahnvergleich(erg::TErgebnisTabelle& tab, const TOrbitalelements& vorher, const TOrbitalelements& nachher)
{
    AddGridRow(tab, {"Perigäum", vorher.Peri / 1000, nachher.Peri / 1000, "km"});
    AddGridRow(tab, {"Apogäum", vorher.apo / 1000, nachher.apo / 1000, "km"});
    AddGridRow(tab, {"Inklination", vorher.Inklpi * astmath::GradProRad, nachher.Inklpi * astmath::GradProRad, "Grad"});
    // A perihelion lowered from 150,000,000 km to 149,999,990 km shows as +10 km; the sign is
    // opposite to that of the position rows below.
    AddGridRow(tab, {"Differenz Perigäum", (vorher.Peri - nachher.Peri) / 1000, "km"});
    AddGridRow(tab, {"Differenz Apogäum", (vorher.apo - nachher.apo) / 1000, "km"});
    AddGridRow(tab, {"Differenz Inklination", (vorher.Inklpi - nachher.Inklpi) * astmath::GradProRad, "Grad"});
}

void NeoPositionsdifferenz(erg::TErgebnisTabelle& tab, const Himmelskoerper& vorher, const Himmelskoerper& nachher)
{
    AddGridRow(tab, {"Positionsdifferenz X", (nachher.Px - vorher.Px) / 1000, "km"});
    AddGridRow(tab, {"Positionsdifferenz Y", (nachher.Py - vorher.Py) / 1000, "km"});
    AddGridRow(tab, {"Positionsdifferenz Z", (nachher.Pz - vorher.Pz) / 1000, "km"});
    // This row is the length of the difference vector, so it carries no sign: 3, 4 and 0 km give 5
    // km.
    AddGridRow(tab, {"Positionsdifferenz", NeoAbstand(vorher, nachher) / 1000, "km"});
}

double NeoAbstand(const Himmelskoerper& a, const Himmelskoerper& b)
{
    return Laenge3D(b.Px - a.Px, b.Py - a.Py, b.Pz - a.Pz);
}

namespace {

// Whole numbers label an axis whose ten grid steps are at least 1 wide; a
// narrower one (years of a short run, Δv up to a few m/s) gets as many
// decimals as tell its labels apart.
std::string achsenformat(double von, double bis)
{
    // An empty, reversed or non-finite range falls back to whole numbers, which also keeps log10
    // away from arguments it cannot handle.
    const double schritt = (bis - von) / 10;
    if (!(schritt > 0) || !std::isfinite(schritt) || schritt >= 1)
        return "%.0n";
    // A range of 0 to 0.5 has steps of 0.05; -log10 gives 1.3, rounded up to 2 decimals. The cap
    // of 6 keeps labels short for tiny ranges.
    const int stellen = std::clamp(static_cast<int>(std::ceil(-std::log10(schritt))), 1, 6);
    return "%." + std::to_string(stellen) + "n";
}

}  // namespace

void NeoGrafikVorgaben(bool keepaspekt)
{
    Grafikvorgaben(keepaspekt, false);
    // Set after the general defaults, so that this choice is the one that holds.
    GrafikSetNullpunkt(false, true);
    double xmin, xmax, ymin, ymax;
    // The Y range is widened to zero as the axis will be. For data from 5 to 5.4 the step is then
    // 0.54 and one decimal is enough, where the bare data range would ask for two. Without usable
    // limits the label formats stay as they are.
    if (xygrafik::auto_grenzen(GrafikAktuell(), xmin, xmax, ymin, ymax))
        GrafikSetFormat(achsenformat(xmin, xmax), achsenformat(std::min(ymin, 0.0), ymax));
}

Eingabefehler NeoZahlenPruefen(std::initializer_list<NeoFeldwert> felder)
{
    // The list order decides which field is reported when several are bad.
    for (const NeoFeldwert& f : felder)
        if (Eingabefehler e = eingabepruefung::Endlich(f.wert, f.name, f.was))
            return e;
    return {};
}

double NeoFortschritt::Anteil() const
{
    double innen = 0;
    // Without a run, or with a duration of 0, the inner share stays 0 and nothing is divided by
    // zero.
    if (lauf && lauf->Maxzeit > 0 && std::isfinite(lauf->Abbruchzeit))
        innen = std::clamp(lauf->Abbruchzeit / lauf->Maxzeit, 0.0, 1.0);
    if (teile <= 0)
        return innen;
    // With teil 2 of 4 and the current run half done, the result is (2 + 0.5) / 4 = 0.625.
    return std::clamp((teil + innen) / teile, 0.0, 1.0);
}

void NeoHinweise::Pruefen(bool zeitlimit_ist_ende)
{
    // LetzterLauf() tells only of the latest run, so this must be called after each run and before
    // the next one starts.
    const Laufergebnis& l = LetzterLauf();
    switch (l.Grund) {
    case Laufende::Eingabefehler:
        throw Rechenfehler(l.Meldung);
    case Laufende::Kriterium:
        return;
    case Laufende::Zeitlimit:
        // A caller whose run should end by its criterion passes false, and reaching the time limit
        // then becomes a note.
        if (zeitlimit_ist_ende)
            return;
        break;
    default:
        break;
    }
    Hinzufuegen(l.Meldung);
}

void NeoHinweise::Hinzufuegen(const std::string& meldung)
{
    // The search is for a substring, so repeated runs with the same message add it once, and a
    // message contained in a longer earlier one is dropped too.
    if (meldung.empty() || Text.find(meldung) != std::string::npos)
        return;
    if (!Text.empty())
        Text += "\r";
    Text += meldung;
}
