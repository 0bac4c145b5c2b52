#pragma once
// Two-body orbit classes: an object stands for one central body (mass and
// radius) with one orbit around it (periapsis and apoapsis); its methods give
// speeds, periods, transfer costs, flight times and durations as text.
//
// Tsonne is the base class (by default the Sun), Terde a Tsonne with the
// Earth's data, TPlanet a Terde for any body of given radius and mass.
//
// Distance convention of the km-based methods: a distance `Abstand` in km
// becomes the centre distance r = 1000*Abstand metres, plus the radius while
// Withradius is true (the value is then a height above the surface). The km
// read-outs Peri()/Apo() give centre distances in km.
//
// These classes use their own rounded constants: G = 6.67408e-11, the Sun
// 1.9891e30 kg, the Earth 5.976e24 kg and 6378100 m.
//
// Formulas without a real result give NaN and never throw.

#include <string>

#include "core/planetentabelle.hpp"
#include "core/qivtypes.hpp"

// Input of a transfer computation.
struct InputRec {
    double Peri1 = 0.0;  // start orbit periapsis, km in the body object's convention
    double Apo1 = 0.0;   // start orbit apoapsis, km
    double inkl1 = 0.0;  // start orbit inclination, degrees
    double Peri2 = 0.0;  // target orbit periapsis, km
    double Apo2 = 0.0;   // target orbit apoapsis, km
    double inkl2 = 0.0;  // target orbit inclination, degrees
    bool UseOpt = false; // split the plane change between the two burns
};

// Output of a transfer computation (speeds m/s, times s).
struct OutputRec {
    double vkreisp1 = 0.0, vkreisa1 = 0.0, vrealp1 = 0.0, vreala1 = 0.0;
    double vdiff1 = 0.0;
    double vkreisp2 = 0.0, vkreisa2 = 0.0, vrealp2 = 0.0, vreala2 = 0.0;
    double vdiff2 = 0.0;
    double vkreispt = 0.0, vkreisat = 0.0;
    double vrealpt = 0.0, vrealat = 0.0;  // transfer speeds (larger, smaller); 0 when undefined
    double vinkl = 0.0;                   // extra speed change for the plane change
    double Inklz = 0.0;                   // inclination after the first burn, degrees
    bool zuerstApoaendern = false;        // first burn at the start orbit's periapsis
    double Zeit1 = 0.0, zeit2 = 0.0, zeitt = 0.0;  // periods of start, target, transfer orbit
};

class Tsonne {
public:
    // Gravitational constant of these classes, m^3/(kg s^2).
    static constexpr double G = 6.67408e-11;
    // The Sun's mass of these classes, kg: their own older value (as the
    // planet table's Sun row), not konst::Sonnenmasse (1.98892e30 kg) of the
    // numeric runs.
    static constexpr double Sonnenmasse = 1.9891e30;

    double Myperi = 0.0;       // periapsis, centre distance, m
    double Myapo = 0.0;        // apoapsis, centre distance, m (negative for a hyperbola)
    double Myinkl = 0.0;       // inclination; stored for callers only
    double Mymasse = 0.0;      // kg
    double Myradius = 0.0;     // m
    double Myhalbachse = 0.0;  // (Myperi + Myapo) / 2, m
    bool Withradius = false;   // km distances are heights above the surface
    TOrbitalelements Bahn;     // the orbit as a record (m), kept up to date by the setters

    // A Sun object: 1.9891e30 kg, radius 0; Withradius takes the argument.
    explicit Tsonne(bool Ohneradius);

    // --- properties ---------------------------------------------------------
    // Periapsis / apoapsis as centre distances in km.
    double Peri() const { return Perigaeum(); }
    double Apo() const { return Apogaeum(); }
    double Perigaeum() const { return Myperi / 1000.0; }
    double Apogaeum() const { return Myapo / 1000.0; }
    // Store the apsis (km; a height while Withradius) and update the orbit.
    void Setperigaeum(double km);
    void Setapogaeum(double km);
    double Inkl() const { return Myinkl; }
    void SetInkl(double x) { Myinkl = x; }
    // (Apo - Peri) / (Apo + Peri).
    double Exzent() const;
    double Halbachse() const { return Myhalbachse / 1000.0; }  // km
    // (1 - e^2) * semi-major axis in m; NaN when 1 - e^2 <= 0.
    double KleineHalbachseMeter() const;
    double Radius() const { return Myradius; }
    void SetRadius(double m) { Myradius = m; }
    double Masse() const { return Mymasse; }
    void SetMasse(double kg) { Mymasse = kg; }
    double PeriMeter() const { return Myperi; }
    double ApoMeter() const { return Myapo; }
    double HalbachseMeter() const { return Myhalbachse; }

    // --- class-level methods (SI units, no object data) ------------------------
    // Circular speed sqrt(G*M/r); NaN when the radicand is negative.
    static double KreisbahnGeschw(double Masse, double Abstand);
    // C3 = v^2 - 2*KreisbahnGeschw(M, r)^2.
    static double Getc3(double Masse, double Abstand, double Geschwindigkeit);
    // sqrt(2*v_circ^2 + c3).
    static double GetGeschwindigkeitFromc3(double Masse, double Abstand, double c3);
    // Vis-viva speed with a = (Apo + Peri)/2, all in m; NaN when negative.
    static double Ellipsengeschwindigkeit(double Masse, double Peri, double Apo, double Abstand);
    // True anomaly (0..pi) at which the conic has the distance (m). Exactly at
    // the periapsis 0, at the apoapsis pi; a distance outside the orbit still
    // gives a defined value (the fractional part of the cosine argument).
    static double TrueAnomalyFromAbstand(double Abstand, double Halbachse, double Exzentrizitaet);
    // Time from periapsis to the distance on a hyperbola (m, kg; Apo < 0);
    // fills Peri, apo, Halbachse, Exzentrizitaet, KleineHalbachse,
    // TrueAnomalyPi and MeananomalyPi of Bahn. The search is bounded. A
    // distance within 1000 m of the periapsis or inside it gives 0; a NaN
    // distance gives NaN, and so does a walk that never passes the distance
    // (an ellipse that does not reach it).
    static double FlugzeitHyperbel(double Peri, double Apo, double Abstand, double Masse,
                                   TOrbitalelements& Bahn);
    // Splits seconds into years of 365.2422 days, days, hours, minutes
    // (each truncated) and the remaining seconds.
    static void EncodeTime(double Umlaufszeit, double& Jahre, double& Tage, double& Stunden,
                           double& Minuten, double& Sekunden);
    // Duration as text ("1 d 1 h 1 m 2 s"); the short form stops after two
    // printed units. A duration of 1 s or less is its seconds with up to
    // three significant digits ("1 s", "0,5 s", "0 s"); NaN and infinities
    // give an empty text.
    static std::string Sectostr(double secs, bool shortformat);
    // Two-burn transfer around the body object (its orbit is overwritten);
    // returns the total speed change, m/s. Both burn orders are costed: the
    // apoapsis first (burns at Peri1 and Apo2) and the periapsis first (at
    // Apo1 and Apo2); each burn compares the speeds of the two orbits at its
    // own point. The cheaper order is kept: the apoapsis first on a tie,
    // the periapsis first when either cost is NaN.
    static double Hohmanntransfer(const InputRec& Eingabe, OutputRec& Ausgabe, Tsonne& Koerper);
    // Single-burn change of one apsis; orders the apsides of each orbit in
    // Eingabe (the caller sees the ordered record); returns the speed change.
    // The burn is at the apsis both orbits share (the apoapsis when they
    // share both), at the periapsides when they share none.
    static double EinBahnpunktaendern(InputRec& Eingabe, OutputRec& Ausgabe, Tsonne& Koerper);

    // --- instance methods (km distances by the convention above) ---------------
    void Setapoperi(double fPeri, double fApo);
    // Semi-major axis in km (no radius added) and eccentricity; Bahn is not updated.
    void Setexzentrizitaet(double Abstand, double Extzent);
    double Kreisbahngeschwindigkeit(double Abstand) const;
    double Ellipsengeschwindigkeit(double Abstand) const;
    // Vis-viva with explicit apsides: all three are centre distances in km.
    double Ellipsengeschwindigkeit(double Peri, double Apo, double Abstand) const;
    double Kreisbahndifferenz(double Abstand) const;
    double Perigeschwindigkeit() const;
    double Apogeschwindigkeit() const;
    // Period in s; NaN when the apoapsis is not positive.
    double Umlaufszeit() const;
    double Transferbahnzeit() const;
    // Time from periapsis to the distance (elliptic segment or hyperbola).
    // A distance the orbit does not reach still gives a time: Segment turns
    // it into a quarter turn of the eccentric anomaly, FlugzeitHyperbel a
    // distance inside the periapsis into 0.
    double Segmentzeit(double Abstand);
    // The same for distances the orbit reaches only: NaN below the periapsis
    // and, on a closed orbit, beyond the apoapsis.
    double SegmentzeitGeprueft(double Abstand);
    // Fraction of half a period from periapsis to the distance.
    double Segment(double Abstand) const;
    // Mean anomaly at the distance, degrees.
    double Winkelstart(double Abstand);
    // Size (km) of the orbit whose period is `Zeit`, scaled from the current one.
    double Berechneter_Abstand(double Zeit) const;
    // Semi-major axis from vis-viva (Abstand in m).
    double Berechnete_Halbachse(double V, double Abstand) const;
    double Berechnetes_Apogaeum(double V) const;
    double Berechnetes_Perigaeum(double V) const;
    // Pure plane change 2*V*sin(|i|/2), i in degrees.
    double Inklinationsaenderung(double V, double Inklination) const;
    // Combined change by the law of cosines (i in degrees); exactly
    // |Vend - Vakt| without a turn; NaN when the radicand is negative.
    double Inklinationssumme(double Vakt, double Vend, double Inklination) const;
    // Extra cost of turning the plane during a speed change.
    double Inklinationsdifferenz(double vstart, double vende, double Inklination) const;
    // C3 of the orbit at its periapsis, m^2/s^2.
    double c3() const;
    // Speed for a C3 in km^2/s^2 at the distance.
    double Getvfromc3(double Abstand, double C3inkm2) const;
    // A centre distance in m as km: /1000 while Withradius, else the radius
    // is subtracted first.
    double GetHoeheFromDistanceMeter(double Abstand) const;
    // The class-level transfer with this object as the body.
    double Hohmanntransfer(const InputRec& Eingabe, OutputRec& Ausgabe);

protected:
    // Centre distance in m of a km distance by the object's convention.
    double zentrumsabstand(double Abstand) const;
    // The periapsis / apoapsis in km as the speed methods take it.
    double peri_km() const;
    double apo_km() const;
    void bahn_aktualisieren();
};

class Terde : public Tsonne {
public:
    static constexpr double Erdmasse = 5.976e24;
    static constexpr double Erdradius = 6378100.0;

    // An Earth object: 5.976e24 kg; radius 6378100 m when Mitradius
    // (heights from the surface), else 0 (centre distances).
    explicit Terde(bool Mitradius);

    // Escape speed at the periapsis.
    double Fluchtgeschwindigkeit() const;
    // sqrt(escape speed^2 + excess speed^2).
    double C3Geschwindigkeit(double Transfergeschwindigkeit) const;
    double Maximalgeschwindigkeit(double Transfergeschwindigkeit) const;
    // Apsides of the record as heights above the surface, km.
    void OrbitalElements2PeriApo(const TOrbitalelements& Elements, double& Peri, double& Apo) const;
};

class TPlanet : public Terde {
public:
    // Radius in km (stored in m), mass in kg; Withradius true.
    TPlanet(double fRadius, double fMasse);
};
