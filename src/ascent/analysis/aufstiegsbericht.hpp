#pragma once
// The ascent designer's HTML report ("HTML Export"), without a window: a
// fresh run of the current inputs written as one document with the vehicle's
// data tables, the settings and results, the important ascent points, the
// per-stage table and up to three charts embedded as PNG data addresses.
//
// The document is UTF-8 (as the program's HTML frame declares), its lines
// separated by CR; every text from data is HTML-escaped. The charts are built
// in the chart module's single chart and drawn; their PNG bytes come from the
// caller (the Qt side encodes the picture), so the text stays Qt-free.

#include <array>
#include <functional>
#include <string>

#include "ascent/designer/aufstiegsdesigner.hpp"

// The section list, in document order; each section is written when its
// item is ticked.
inline constexpr std::array<const char*, 7> Berichtsabschnitte = {
    "Zorbelnbasisdaten",     "Simulationsvorgaben", "Umlenk/wichtige Aufstiegspunkte",
    "Flugbahnen der Stufen", "Diagramm Höhe/Zeit",  "Diagramm Höhe/Distanz",
    "Diagramm Beschleunigung/Zeit"};
using TBerichtsabschnitte = std::array<bool, 7>;

// The coast phase's condition texts of the report: start kinds 0..2 and end
// kinds 0..3 have texts of their own; the other kinds the coast dialog knows
// show the dialog's item text; a kind it does not know shows nothing.
std::string FreiflugStartText(int art);
std::string FreiflugEndeText(int art);

// The drawn chart's PNG bytes as base64 text.
using TPngBase64 = std::function<std::string()>;

// One chart of the report (kind 0 height over time, 1 height over distance,
// 2 acceleration over time) from `punkte`, with the saddle line of the
// height charts from X `beginn` to `ende`, drawn in the chart module into a
// picture of 800 x 600 pixels (labels and legend included).
void HTMLGrafikErstellen(int art, double beginn, double ende, TMesswerte punkte, const std::string& bezeichnung,
                         double sattel);

// The document for the designer's bound vehicle: the fields read, a fresh
// run, then the sections ticked. The events section fills the table window's
// grid (d.Ereignistabelle) as "Neuberechnen" does. The mode of the settings
// section becomes the model's OptModus.
std::string AufstiegsberichtErstellen(TAufstiegsdesigner& d, const TBerichtsabschnitte& abschnitte,
                                      const TPngBase64& png);

// The proposed file name: the vehicle name with its extension (from its last
// point on) replaced by ".html" ("Falcon.9" -> "Falcon.html"); a "/" (which
// would name a folder) becomes "_".
std::string BerichtDateiname(const std::string& bezeichnung);
