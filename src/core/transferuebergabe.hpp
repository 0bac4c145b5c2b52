#pragma once
// The planet-orbit window opens the planet-transfer window (another wing)
// modally through the menu command kPlanetentransferModal, without including
// that window's header. The `parent` the command gets carries the planet
// (row of the planet table) in the dynamic property kUebergabePlanet; when
// the transfer window is closed, the command writes its planet back into
// that property and the arrival speed difference of its last computation
// (m/s) into kUebergabeVBrems; it leaves kUebergabeVBrems unset when no
// computation gave one.
inline constexpr const char* kPlanetentransferModal = "PlanetentransferModal";
inline constexpr const char* kUebergabePlanet = "Uebergabe_Planet";
inline constexpr const char* kUebergabeVBrems = "Uebergabe_VBrems";
