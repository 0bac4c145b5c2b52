/*
 * Registers a designer extension that creates an analysis object for the form passed in.
 */
#include "ascent/analysis/analysis_menu_qt.hpp"

#include "ascent/analysis/aufstiegsanalyse_window.hpp"
#include "ascent/designer/aufstiegsdesigner_window.hpp"

void RegistriereAnalysis()
{
    RegistriereDesignerErweiterung([](TAufstiegsbahnEingabeForm& d) { new TAufstiegsanalyse(d); });
}
