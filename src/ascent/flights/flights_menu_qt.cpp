/*
 * Connects three calculator forms to the click names of their menu commands; the gun form alone is
 * registered with Anzeige::Modal.
 */
#include "ascent/flights/flights_menu_qt.hpp"

#include "ascent/flights/ballistischer_aufstieg_dialog.hpp"
#include "ascent/flights/kanonenschuss_dialog.hpp"
#include "ascent/flights/reichweite_icbm_dialog.hpp"

void RegistriereFlights()
{
    RegistriereRechner<Tgipfehoehenberechnung>("ZorbelSuborbitalClick");
    RegistriereRechner<TSchraegerSchussForm>("Kanonenschuss1Click", Anzeige::Modal);
    RegistriereRechner<TICBMFormularForm>("ReichweiteICBM1Click");
}
