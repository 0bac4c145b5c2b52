#pragma once
// The two-stage example vehicle of the rocket-equation helpers as an ascent
// model, shared by the ascent tests and the ascent run's fuzz harness (no
// test framework needed):
// stage 1 100000/10000 kg, impulse 3000 m/s, 150 s; stage 2 20000/2000 kg,
// 4000 m/s, 400 s from 150 s; thrust = propellant * impulse / burn time, the
// same at sea level and in vacuum (1800 kN, 180 kN); payload 1000 kg;
// fairing 500 kg off at 150 s; engine Einfach; start angle 90 degrees
// without pitch points; stop mode "Zielgeschwindigkeit erreicht" with an
// unreachable 50000 m/s; no acceleration limit.

#include "ascent/engine/aufstiegsmodell.hpp"

inline TAufstiegsmodell Beispielfahrzeug() {
    TAufstiegsmodell m;
    m.Stufenzahl = 2;
    m.VollM[1] = 100000;
    m.LeerM[1] = 10000;
    m.SpezImpuls[1] = 3000;
    m.Dauer[1] = 150;
    m.Schub[1] = m.SchubV[1] = 1800;
    m.VollM[2] = 20000;
    m.LeerM[2] = 2000;
    m.SpezImpuls[2] = 4000;
    m.Dauer[2] = 400;
    m.Zuendzeiten[2] = 150;
    m.Schub[2] = m.SchubV[2] = 180;
    m.Anzahl[1] = m.Anzahl[2] = 1;
    m.NutzlastWert = 1000;
    m.Verkleidung = 500;
    m.Abwurfzeitpunkt = 150;
    m.MaxG = 0;
    m.Einfach = true;
    m.OptModus = TGeschwindigkeit;
    m.GeschwWert = 50000;
    return m;
}
