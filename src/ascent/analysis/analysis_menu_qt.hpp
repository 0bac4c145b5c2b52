#pragma once
// The ascent analysis: its menus ("Optimieren", "Parameter verändern",
// "Grafik", "Vergleichsgrafik", "HTML Export") join every new designer window.
void RegistriereAnalysis();
