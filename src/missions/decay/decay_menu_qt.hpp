#pragma once
// The orbit-decay commands: "Lebensdauer im Orbit" (menu "Bahnberechnung")
// and "Bahnhöhe - Abbremsung" (menu "Diagramme"), both showing the program's
// one orbit-decay window, and "Sonnensegel" (menu "Diagramme"), that window
// in its sail mode followed by the lowest sail height.
void RegistriereBahnzerfall();
