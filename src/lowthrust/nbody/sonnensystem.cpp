/*
 * Checks the inputs of an n-body run, builds its body list in SI units, runs it and turns the
 * orbits into tables and a chart. SonnensystemPruefen has to come first, because later steps
 * convert the entered doubles to integers and rely on its checks; KoerperlisteAufbauen then tests
 * the indices against the bodies really present. SonnensystemLauf refills the global
 * Zwischenbahnenliste, partly through the per-step callback. Tables and chart read that list, so
 * they belong to the latest run, and its first orbit also picks the unit of distance.
 */
#include "lowthrust/nbody/sonnensystem.hpp"

#include <cmath>
#include <random>

#include "charts/farbtabelle.hpp"
#include "charts/xygrafik.hpp"
#include "core/eingabepruefung.hpp"
#include "core/ephemeris.hpp"
#include "core/ganzzahl.hpp"
#include "core/zahlenformat.hpp"

namespace {

// Degrees per radian.
constexpr double kGrad = 180.0 / M_PI;
constexpr double kSondenmasse = 2000.0;  // kg

// True for whole numbers that fit an int: 3 passes, 2.5, NaN and infinity do not. The bound of 2e9
// stays below the largest int, 2147483647, so the casts after this test are defined.
bool ganz(double x) { return std::isfinite(x) && x == std::trunc(x) && std::fabs(x) < 2e9; }

// Brings an angle in degrees into [0, 360).
double normiert(double x) { return x - 360.0 * std::floor(x / 360.0); }

// Index text for the messages ("3").
std::string index_text(double x) { return zahlen::Format("%d", {static_cast<int>(x)}); }

}  // namespace

// Stops at the first bad value, so one message is shown at a time; an empty Eingabefehler means
// that the inputs passed.
Eingabefehler SonnensystemPruefen(const SonnensystemEingabe& e)
{
    namespace p = eingabepruefung;
    if (Eingabefehler f =
            p::Positiv(e.Schrittweite, {"Die Schrittweite muss größer als 0 Sekunden sein.", "Schrittweite"}))
        return f;
    // Checked in seconds, as the run counts it: the days must stay finite there.
    if (Eingabefehler f = p::NichtNegativ(e.Simulationszeit * 86400.0,
                                          {"Die Simulationszeit darf nicht negativ sein.", "Simulationszeit"}))
        return f;
    // 0 is allowed and leaves the start and the end orbit in the list.
    if (!ganz(e.AnzahlZwischenbahnen) || e.AnzahlZwischenbahnen < 0 || e.AnzahlZwischenbahnen > kMaxZwischenbahnen)
        return {zahlen::Format("Die Zahl der Zwischenbahnen muss eine ganze Zahl von 0 bis %d sein.",
                               {kMaxZwischenbahnen}),
                "AnzahlZwischenbahnen"};
    // The mass is looked at when the central body without a file is in use; otherwise a leftover
    // entry does not block the run.
    if (e.IsSonne)
        if (Eingabefehler f =
                p::Positiv(e.Mzentral, {"Die Masse des Zentralkörpers muss größer als 0 kg sein.", "Mzentral"}))
            return f;
    // The upper limit cannot be tested yet, as the number of bodies is known only after the files
    // are read. KoerperlisteAufbauen does that.
    if (!ganz(e.IndexZentralbody) || e.IndexZentralbody < 0)
        return {"Der Index des Zentralkörpers muss eine ganze Zahl ab 0 sein.", "IndexZentralbody"};
    if (!ganz(e.IndexBeobachtungsBody) || e.IndexBeobachtungsBody < 0)
        return {"Der Index des Beobachtungsobjekts muss eine ganze Zahl ab 0 sein.", "IndexBeobachtungsBody"};
    // The observed body's orbit is taken around the central body: around itself
    // it has no orbit (every row would be NaN).
    if (e.IndexBeobachtungsBody == e.IndexZentralbody)
        return {"Zentralkörper und Beobachtungsobjekt müssen verschiedene Körper sein.", "IndexBeobachtungsBody"};
    return {};
}

// Works on a local record and writes k at the very end, so k is unchanged on failure. Positions
// come in as km and are stored in m; velocities are m/s throughout.
bool VerfolgterKoerperSetzen(const VerfolgterKoerper& s, const Koerperarray& vorher, Himmelskoerper& k,
                             std::string& fehler)
{
    // With an absolute position and velocity the reference index is not used, so its value is not
    // checked either.
    const bool bezug_noetig = s.addpos || s.vmode == 1 || s.vmode == 2;
    const int n = static_cast<int>(vorher.size());
    // ganz stands before the comparisons so that a fraction or NaN never reaches the cast below.
    // An empty list has its own text, since the range would otherwise read 0 to -1.
    if (bezug_noetig && (!ganz(s.indexnr) || s.indexnr < 0 || s.indexnr >= n)) {
        fehler = n == 0 ? "Der verfolgte Körper bezieht sich auf einen Körper, aber die Liste enthält noch keinen."
                        : "Der Index des Bezugskörpers für den verfolgten Körper muss zwischen 0 und " +
                              index_text(n - 1) + " liegen.";
        return false;
    }
    // After this check the default branch of the switch below stands for mode 2 alone.
    if (s.vmode < 0 || s.vmode > 2) {
        fehler = "Wählen Sie, wie die Geschwindigkeit des verfolgten Körpers angegeben ist.";
        return false;
    }
    // Null when no reference is needed. The uses below sit under the same conditions as
    // bezug_noetig, and a new mode that reads bezug must be added there too.
    const Himmelskoerper* bezug = bezug_noetig ? &vorher[static_cast<std::size_t>(s.indexnr)] : nullptr;
    Himmelskoerper t;
    HimmelskoerperLeeren(t);
    // Converted before the offset is added, because the reference body's position and radius are
    // already in metres.
    t.Px = s.px * 1000.0;
    t.Py = s.py * 1000.0;
    t.Pz = s.pz * 1000.0;
    if (s.addpos) {
        // The reference body's radius goes onto each coordinate, as entered
        // values of 0 put the body "on the surface" along all three axes.
        t.Px += bezug->Px + bezug->Radius;
        t.Py += bezug->Py + bezug->Radius;
        t.Pz += bezug->Pz + bezug->Radius;
    }
    switch (s.vmode) {
    case 0:
        t.vx = s.vx;
        t.vy = s.vy;
        t.vz = s.vz;
        break;
    case 1:
        t.vx = bezug->vx + s.vx;
        t.vy = bezug->vy + s.vy;
        t.vz = bezug->vz + s.vz;
        break;
    default: {
        const double vb = Laenge3D(bezug->vx, bezug->vy, bezug->vz);
        // Written as a negation so that NaN is refused along with 0; the division below needs a
        // positive speed.
        if (!(vb > 0)) {
            fehler = "Der Bezugskörper ruht: Ohne seine Bewegungsrichtung kann die Geschwindigkeit des verfolgten "
                     "Körpers nicht entlang dieser Richtung addiert werden.";
            return false;
        }
        // Scaling the reference velocity keeps its direction. With a reference of (0, 1000, 0) and
        // an entry of (30, 0, 40) the entered speed is 50, f is 1.05 and the result is (0, 1050,
        // 0). The direction and signs of the entry play no part.
        const double f = 1.0 + Laenge3D(s.vx, s.vy, s.vz) / vb;
        t.vx = bezug->vx * f;
        t.vy = bezug->vy * f;
        t.vz = bezug->vz * f;
    }
    }
    t.Masse = kSondenmasse;
    // Checks the finished values rather than the entries, since the conversion to metres or a sum
    // can overflow even when each entry was finite.
    if (Eingabefehler f = eingabepruefung::Zahlen(
            {t.Px, t.Py, t.Pz, t.vx, t.vy, t.vz},
            "Position oder Geschwindigkeit des verfolgten Körpers ist keine gültige Zahl.")) {
        fehler = f.Meldung;
        return false;
    }
    k = t;
    return true;
}

// The order of the pushes defines the body indices: central body, files, tracked body. With a
// central body and files A, B, C of which B holds no state, A is 1, C is 2 and the tracked body is
// 3. The caller's list is replaced on success alone.
bool KoerperlisteAufbauen(const SonnensystemEingabe& e, Koerperarray& koerper, std::string& fehler)
{
    Koerperarray k;
    // Room for the files plus the central and the tracked body.
    k.reserve(e.dateien.size() + 2);
    if (e.IsSonne) {
        Himmelskoerper z;
        HimmelskoerperLeeren(z);
        z.Masse = e.Mzentral;
        k.push_back(z);
    }
    for (const std::string& name : e.dateien) {
        Himmelskoerper b;
        std::string meldung;
        switch (KoerperDateiLesen(e.dir + name, b, &meldung)) {
        case KoerperDateiStatus::Gelesen:
            k.push_back(b);
            break;
        case KoerperDateiStatus::KeinStart:
            break;  // no state record: no body, the next file takes its number
        case KoerperDateiStatus::Fehler:
            // The reader's message names the file and says why.
            fehler = meldung + " Es wurde nichts simuliert.";
            return false;
        }
    }
    // Comes after the files so that its reference index can name any body already in the list, but
    // not the tracked body itself.
    if (e.koerperadd) {
        Himmelskoerper t;
        if (!VerfolgterKoerperSetzen(e.sonde, k, t, fehler))
            return false;
        k.push_back(t);
    }
    const int n = static_cast<int>(k.size());
    // Has to precede the range text below, which would otherwise give -1 as the highest index.
    if (n == 0) {
        fehler = e.dateien.empty()
                     ? "Es gibt keinen Körper zu simulieren: Wählen Sie Ephemeridendateien (\"Dateien\"), einen "
                       "Zentralkörper ohne Datei oder einen verfolgten Körper (\"Sonde\")."
                     : "Keine der gewählten Dateien enthält Zustandsdaten (eine Zeile \"$$SOE\"): Es gibt keinen "
                       "Körper zu simulieren.";
        return false;
    }
    const std::string bereich = "zwischen 0 und " + index_text(n - 1) + " liegen (die Liste enthält " +
                                zahlen::Format("%d", {n}) + (n == 1 ? " Körper)." : " Körper).");
    // Only the upper end is tested; negative and fractional indices were refused by
    // SonnensystemPruefen.
    if (e.IndexZentralbody >= n) {
        fehler = "Der Index des Zentralkörpers muss " + bereich;
        return false;
    }
    // As the two indices must differ, a list with a single body fails at this check or the one
    // above.
    if (e.IndexBeobachtungsBody >= n) {
        fehler = "Der Index des Beobachtungsobjekts muss " + bereich;
        return false;
    }
    koerper = std::move(k);
    return true;
}

TOrbitalelements BahnUmZentralkoerper(const Himmelskoerper& k, const Himmelskoerper& z)
{
    TOrbitalelements e;
    BahnelementeAusZustand(k.Px - z.Px, k.Py - z.Py, k.Pz - z.Pz, k.vx - z.vx, k.vy - z.vy, k.vz - z.vz, e, z.Masse);
    return e;
}

std::string FortschrittText(double abbruchzeit, double maxzeit)
{
    // A run of zero length counts as finished instead of dividing by zero; 43200 s of 86400 s give
    // 50 percent.
    const double p = maxzeit > 0 ? abbruchzeit / maxzeit * 100.0 : 100.0;
    return zahlen::Format("%.2n Prozent fertig", {p});
}

std::string GebrauchtText(double sekunden) { return zahlen::Format("%.1n s gebraucht", {sekunden}); }

namespace {

// Does no range check: both indices in sim must name bodies of k. The orbit is stamped with the
// simulated time reached so far.
void bahn_loggen(const Koerperarray& k, const TSimType& sim)
{
    TOrbitalelements e = BahnUmZentralkoerper(k[static_cast<std::size_t>(sim.Indexobjekt)],
                                              k[static_cast<std::size_t>(sim.IndexBody)]);
    e.Zeit = sim.Abbruchzeit;
    Zwischenbahnenliste.push_back(e);
}

// Steps between two looks at the clock: the callback runs after every step
// of a run whose steps may take well under a microsecond.
constexpr int kUhrAlle = 16;

}  // namespace

// The callback logs marks 1 to Anzahlbahnen - 1, as the start and the end are logged by
// SonnensystemLauf. With 365 days and 10 orbits the interval is 3153600 s, the callback logs at
// most 9, and the list ends up with up to 11. For 0 or 1 the last mark is 0, below the first, so
// the callback logs none.
SimulationFortschritt::SimulationFortschritt(const TSimType& sim, Titel titel)
    : intervall_(sim.Anzahlbahnen > 0 ? sim.Maxzeit / sim.Anzahlbahnen : 0.0),
      naechste_(1),
      letzte_(sim.Anzahlbahnen > 0 && sim.Maxzeit > 0 ? sim.Anzahlbahnen - 1 : 0),
      titel_(std::move(titel)),
      zuletzt_(std::chrono::steady_clock::now())
{
}

bool SimulationFortschritt::operator()(Koerperarray& koerper, TSimType& sim)
{
    // Marks are computed as index times interval instead of being summed up, so rounding errors do
    // not accumulate. With an interval of 100 s and steps of 250 s, the first step logs one orbit
    // and moves on to mark 3, the second, at 500 s, logs one and moves on to mark 6.
    if (naechste_ <= letzte_ && sim.Abbruchzeit >= static_cast<double>(naechste_) * intervall_) {
        bahn_loggen(koerper, sim);
        // A step longer than the interval passes several marks: one orbit.
        while (naechste_ <= letzte_ && sim.Abbruchzeit >= static_cast<double>(naechste_) * intervall_)
            ++naechste_;
    }
    // The countdown starts at 1, so the first step looks at the clock and then one in kUhrAlle
    // does. Without a caption function the clock is not read here at all.
    if (titel_ && --countdown_ <= 0) {
        countdown_ = kUhrAlle;
        const auto jetzt = std::chrono::steady_clock::now();
        if (jetzt - zuletzt_ >= std::chrono::milliseconds(100)) {
            zuletzt_ = jetzt;
            titel_(FortschrittText(sim.Abbruchzeit, sim.Maxzeit));
        }
    }
    return true;
}

// Expects inputs that passed SonnensystemPruefen and a list from KoerperlisteAufbauen.
void SonnensystemLauf(Koerperarray& koerper, const SonnensystemEingabe& e, const SimulationFortschritt::Titel& titel,
                      double& sekunden)
{
    const auto start = std::chrono::steady_clock::now();
    TSimType sim;  // all zero but what the run needs
    sim.Step = e.Schrittweite;
    sim.Maxzeit = e.Simulationszeit * 86400.0;
    sim.IndexBody = TruncInt(e.IndexZentralbody);
    sim.Indexobjekt = TruncInt(e.IndexBeobachtungsBody);
    sim.Anzahlbahnen = TruncInt(e.AnzahlZwischenbahnen);
    const int n = static_cast<int>(koerper.size());

    // Orbits of an earlier run must not mix with the new ones.
    Zwischenbahnenliste.clear();
    // Logged before the run because the simulation moves the bodies in place. This entry becomes
    // the front of the list, which sets the unit of the tables and the start orbit of the chart.
    if (sim.IndexBody >= 0 && sim.IndexBody < n && sim.Indexobjekt >= 0 && sim.Indexobjekt < n)
        bahn_loggen(koerper, sim);
    // Created once sim is filled in, since the constructor takes the interval and the last mark
    // from it.
    SimulationFortschritt fortschritt(sim, titel);
    // The lambda refers to the one callback object, so its mark and countdown carry over from step
    // to step.
    NKoerperSimulation(koerper, sim, [&fortschritt](Koerperarray& k, TSimType& s) { return fortschritt(k, s); });
    // A run refused for its inputs leaves no orbits, not even the start orbit. After any other
    // end, an early one included, the state reached is logged with its time.
    if (LetzterLauf().Grund == Laufende::Eingabefehler)
        Zwischenbahnenliste.clear();
    else
        bahn_loggen(koerper, sim);
    sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The first orbit alone decides, so the rows of both tables share one unit. A perihelion of
// 1.47e11 m is shown as 147 million km, one of 3.6e8 m as 360000 km. An empty list or a perihelion
// of NaN leaves the unit at km.
Entfernungseinheit EinheitAusZwischenbahnen()
{
    Entfernungseinheit u;
    if (!Zwischenbahnenliste.empty() && Zwischenbahnenliste.front().Peri > 1e9) {
        u.teiler = 1e9;
        u.format = "%.3n";
        u.millionen = true;
    }
    return u;
}

void ZwischenbahnenTabelle(erg::TErgebnisTabelle& tab)
{
    const Entfernungseinheit u = EinheitAusZwischenbahnen();
    const std::string einheit = u.millionen ? " [Mill km]" : " [km]";
    erg::SetGridHeader(tab, {"Nr. ", "Perihel" + einheit, "Aphel" + einheit, "Periode [Jahre]", "Inklination [Grad]",
                             "Argument Peri", "Omega", "Wahre Anomaly"});
    int i = 0;
    for (const TOrbitalelements& b : Zwischenbahnenliste) {
        ++i;
        // The period is turned from seconds into years of 365.2422 days, so 31556926 s come out as
        // 1.00; the angles are stored in radians and shown in degrees.
        erg::AddGridRowStrings(tab, {zahlen::Format("%d:", {i}), zahlen::Format(u.format, {b.Peri / u.teiler}),
                                     zahlen::Format(u.format, {b.apo / u.teiler}),
                                     zahlen::Format("%.2n", {b.Periode / 365.2422 / 86400.0}),
                                     zahlen::Format("%.3n", {b.Inklpi * kGrad}), zahlen::Format("%.3n", {b.ArgPi * kGrad}),
                                     zahlen::Format("%.3n", {b.omegapi * kGrad}),
                                     zahlen::Format("%.3n", {b.TrueAnomalyPi * kGrad})});
    }
    erg::AdjustTableWidth(tab);
}

void EndbahnenTabelle(const Koerperarray& koerper, int zentral, int beobachtet, erg::TErgebnisTabelle& tab)
{
    const Entfernungseinheit u = EinheitAusZwischenbahnen();
    const std::string einheit = u.millionen ? " [Mill km]" : " [km]";
    erg::SetGridHeader(tab, {"Körper", "Perihel" + einheit, "Aphel" + einheit, "Periode [Jahre]", "Inklination [Grad]",
                             "Argument Peri", "Omega", "Wahre Anomaly", "Minimum" + einheit,
                             u.millionen ? "Maximum [Mill. Km]" : "Maximum [Km]"});
    const int n = static_cast<int>(koerper.size());
    // Without a valid central body there is nothing to take the orbits around, so the table keeps
    // just its header.
    if (zentral < 0 || zentral >= n)
        return;
    const Himmelskoerper& z = koerper[static_cast<std::size_t>(zentral)];
    for (int i = 0; i < n; ++i) {
        if (i == zentral)
            continue;
        const Himmelskoerper& k = koerper[static_cast<std::size_t>(i)];
        const TOrbitalelements b = BahnUmZentralkoerper(k, z);
        std::vector<std::string> zeile{k.Name,
                                       zahlen::Format(u.format, {b.Peri / u.teiler}),
                                       zahlen::Format(u.format, {b.apo / u.teiler}),
                                       zahlen::Format("%.2n", {b.Periode / 365.2422 / 86400.0}),
                                       zahlen::Format("%.3n", {b.Inklpi * kGrad}),
                                       zahlen::Format("%.3n", {b.ArgPi * kGrad}),
                                       zahlen::Format("%.3n", {b.omegapi * kGrad}),
                                       zahlen::Format("%.3n", {b.TrueAnomalyPi * kGrad})};
        if (i != beobachtet) {
            // Bodies that touched end the run overlapping: the least surface
            // distance shows 0.
            zeile.push_back(zahlen::Format(u.format, {HoeheUeberOberflaeche(k.Minimum) / u.teiler}));
            zeile.push_back(zahlen::Format(u.format, {k.Maximum / u.teiler}));
        } else {
            // Empty cells keep the row at the ten columns of the header.
            zeile.push_back({});
            zeile.push_back({});
        }
        erg::AddGridRowStrings(tab, zeile);
    }
    erg::AdjustTableWidth(tab);
}

// Steps through the eccentric anomaly, gets distance and true anomaly for each degree, and turns
// the direction into ecliptic longitude and latitude before projecting it. Lengths come in as
// metres, angles as radians.
void BahnpunkteEkliptik(const TOrbitalelements& bahn, TMesswerte& punkte)
{
    punkte.clear();
    punkte.reserve(360);
    const double e = bahn.Exzentrizitaet, a = bahn.Halbachse;
    // The substitutions of the state conversion for the special shapes: an
    // ellipse in the ecliptic counts its periapsis from the x axis (LonPer,
    // no node), a circle has no periapsis. Angles still undefined count as 0,
    // so the outline is drawn all the same.
    const bool kreis = bahn.Exzentrizitaet < 1e-8;
    const bool eben = bahn.Inklpi < 1e-8 || std::fabs(bahn.Inklpi - M_PI) < 1e-8;
    double wr = bahn.ArgPi, Or = bahn.omegapi;
    // LonPer is already measured from the x axis, so the node must be 0 here; an undefined node
    // would otherwise have to be added on top.
    if (std::isnan(wr) && eben && !kreis) {
        wr = bahn.LonPer;
        Or = 0.0;
    }
    if (!std::isfinite(wr))
        wr = 0.0;
    if (!std::isfinite(Or))
        Or = 0.0;
    const double i = bahn.Inklpi * kGrad, w = wr * kGrad, O = Or * kGrad;
    const double si = std::sin(i / kGrad), ci = std::cos(i / kGrad);
    // For an eccentricity above 1 the root is NaN and passes through nu into the coordinates, so
    // open orbits need no branch of their own.
    const double wurzel = std::sqrt((1 + e) / (1 - e));
    for (int E = 0; E < 360; ++E) {
        const double Er = E / kGrad;
        const double r = a * (1 - e * std::cos(Er));
        // For e = 0.5 the root is 1.732: E = 90 gives atan(1.732) = 60 and so a true anomaly of
        // 120 degrees. Past E = 180 the tangent is negative, and normiert brings the -120 of E =
        // 270 to 240.
        const double nu = normiert(2 * std::atan(wurzel * std::tan(Er / 2)) * kGrad);
        const double u = (w + nu) / kGrad;
        // u is the angle from the node along the orbit. With an inclination of 60 and u = 90
        // degrees, beta is 60 and its cosine 0.5, so the projected point lies at half the
        // distance, 90 degrees from the node.
        const double beta = std::asin(si * std::sin(u));
        const double cb = std::cos(beta);
        // The angle whose sine is cos i sin u / cos b and whose cosine is
        // cos u / cos b; atan2 of the two numerators (cos b > 0) gives it.
        const double lambda = normiert(normiert(std::atan2(ci * std::sin(u), std::cos(u)) * kGrad) + O) / kGrad;
        punkte.push_back({r * cb * std::cos(lambda) / 1e9, r * cb * std::sin(lambda) / 1e9, 0});
    }
}

// The same seed gives the same colours again within one build. Draws are independent, so two
// bodies can get the same colour.
void ZeichneKoerperbahnen(const Koerperarray& koerper, int zentral, std::uint32_t zufall)
{
    std::mt19937 gen(zufall);
    std::uniform_int_distribution<int> farbe(0, static_cast<int>(Farbkonstanten.size()) - 1);
    // The reset first: it starts the chart without the switches of the one
    // before, so what is set after it holds.
    GrafikReset();
    GrafikSetAspekt(0);
    GrafikSetGroesse(700, 700, 2, 1, true);
    GrafikSetFont("Arial Narrow", 20);
    GrafikSetRunden(false, true);
    GrafikSetFormat("%.0n", "%.0n");
    const int n = static_cast<int>(koerper.size());
    // With an invalid central index the final orbits are left out, while the logged ones below are
    // still drawn.
    const bool mit_zentrum = zentral >= 0 && zentral < n;
    TMesswerte punkte;
    if (mit_zentrum) {
        const Himmelskoerper& z = koerper[static_cast<std::size_t>(zentral)];
        for (int i = 0; i < n; ++i) {
            if (i == zentral)
                continue;
            BahnpunkteEkliptik(BahnUmZentralkoerper(koerper[static_cast<std::size_t>(i)], z), punkte);
            GrafikAddSerie(punkte, Farbkonstanten[static_cast<std::size_t>(farbe(gen))].farbe,
                           koerper[static_cast<std::size_t>(i)].Name);
        }
    }
    // The front is the orbit at the start and the back the one at the end of the run. Both get
    // fixed colours, unlike the bodies; after a refused run the list is empty and neither is
    // added.
    if (!Zwischenbahnenliste.empty()) {
        const std::string name = (mit_zentrum ? koerper[static_cast<std::size_t>(zentral)].Name : std::string()) +
                                 " Startbahn";
        BahnpunkteEkliptik(Zwischenbahnenliste.front(), punkte);
        GrafikAddSerie(punkte, 0x8000, name);
        BahnpunkteEkliptik(Zwischenbahnenliste.back(), punkte);
        GrafikAddSerie(punkte, 0xFF, name);
    }
    GrafikSetTitel("Sonnensystemauswertung", "Mill km", "Mill km");
}

// With 3 files, 0 and 1 both give entry 0, 3 gives entry 2, 4 gives -1, and 5 or 1.5 give -2. When
// each file yields a body, 4 is the index of the tracked body, which has no entry among the files.
// With no files, 0 gives -2 and 1 gives -1.
int ListenzeileFuerIndex(double index, int dateien)
{
    if (!ganz(index))
        return -2;
    if (index == 0)
        return dateien > 0 ? 0 : -2;
    if (index >= 1 && index <= dateien)
        return static_cast<int>(index) - 1;
    if (index == dateien + 1)
        return -1;
    return -2;
}
