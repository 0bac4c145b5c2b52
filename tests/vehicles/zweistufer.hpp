#pragma once
// The two-stage vehicle of the payload tests: stage 1 100000/10000 kg at
// 3000 m/s, stage 2 20000/2000 kg at 4000 m/s, fairing 500 kg (on stage 1),
// losses 1600 m/s, stored payload 1000 kg.
#include "vehicles/model/zorbel_daten.hpp"

#include <string>

inline Zorbelntyp TestZweistufer(const std::string& name)
{
    Zorbelntyp z = NeuerZorbel();
    z.Name = name;
    z.Stufenzahl = 2;
    z.Vollmasse[1] = 100000;
    z.Leermasse[1] = 10000;
    z.Impuls[1] = 3000;
    z.Vollmasse[2] = 20000;
    z.Leermasse[2] = 2000;
    z.Impuls[2] = 4000;
    z.Verlust = 1600;
    z.Verkleidung = 500;
    z.Nutzlast = 1000;
    return z;
}
