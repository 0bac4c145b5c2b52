/*
 * Builds the caption from the current atmosphere and body; callers refresh it after changes.
 */
#include "ascent/designer/startbedingungen.hpp"

#include "core/sincos_hoehe.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"

std::string StartvorgabenTitel()
{
    if (Atmosphaerenwahl == AtErde)
        return "Startvorgaben (Erde)";
    return "Startvorgaben (" + ZentralkoerperName + ")";
}
