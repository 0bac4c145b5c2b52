#pragma once
// The mission calculators' part in the program: the menu commands of their
// wings (transfers, swing-by, insertion, Earth–Moon, satellites, orbit decay,
// near-Earth objects, planets). app/main.cpp calls it once at start-up.
void RegistriereMissions();
