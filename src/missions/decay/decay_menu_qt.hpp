#pragma once
// The orbit-decay commands: "Lebensdauer im Orbit" (menu "Bahnberechnung")
// and "Bahnhöhe - Abbremsung" (menu "Diagramme"), both showing the program's
// one orbit-decay window. "Sonnensegel" uses that window's sail mode
// (ObitDecaySegelmodus) and MinimaleSegelhoehe from where it is registered.
void RegistriereBahnzerfall();
