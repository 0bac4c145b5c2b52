#pragma once
// The satellite and radio-link calculators' menu commands: data rate,
// camera data and fly-by mapping, strip width, rate over distance,
// ground-station pass and hyperbolic approach.
void RegistriereSatelliten();
