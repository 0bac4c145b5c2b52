#pragma once
// The commands of the planets wing: the distance statistics of the Earth
// and Mars, Venus or Mercury.

void RegistrierePlaneten();
