#pragma once
// The satellite-orbit calculators' menu commands: NORAD TLE, aerobraking
// and the sun-synchronous orbit table.
void RegistriereSatellitenbahnen();
