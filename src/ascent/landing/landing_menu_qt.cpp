#include "ascent/landing/landing_menu_qt.hpp"

#include "ascent/landing/landung_atmosphaere_dialog.hpp"
#include "ascent/landing/landung_vakuum_dialog.hpp"

#include <utility>

void RegistriereLanding()
{
    RegistriereRechner<TLandeformular>("LandungaufdemMond1Click");
    // One dialog for the three items; each window keeps the mode of the
    // item that opened it.
    const std::pair<const char*, Landemodus> landungen[] = {{"LandingAthmosphreClick_0", Landemodus::Fallschirm},
                                                            {"LandingAthmosphreClick_1", Landemodus::Triebwerk},
                                                            {"LandingAthmosphreClick_2", Landemodus::Gleiter}};
    for (const auto& [id, modus] : landungen)
        RegistriereRechner(id, [m = modus](QWidget* parent) { return new TLandungAtmosphereForm(parent, m); });
}
