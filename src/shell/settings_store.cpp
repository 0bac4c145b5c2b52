/*
 * Reads, limits and writes the size and place of a window as four integers in an ini section. The
 * functions share no state: a loader passes the result of GespeichertePosition to
 * PositionBegrenzen, while PositionSpeichern opens, changes and saves the file in one call.
 */
#include "shell/settings_store.hpp"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

FormPosition GespeichertePosition(const TIniDatei& ini, std::string_view sektion, const FormPosition& vorgabe)
{
    FormPosition p;
    p.Width = ini.ReadInteger(sektion, "Width", vorgabe.Width);
    p.Height = ini.ReadInteger(sektion, "Height", vorgabe.Height);
    p.Left = ini.ReadInteger(sektion, "Left", vorgabe.Left);
    p.Top = ini.ReadInteger(sektion, "Top", vorgabe.Top);
    return p;
}

FormPosition PositionBegrenzen(const FormPosition& g, int design_breite, int design_hoehe, int bildschirm_breite,
                               int bildschirm_hoehe)
{
    FormPosition p;
    // Example: screen 1024x768, design 1100x800, stored 1500x900. The width goes to 992 and back
    // up to 1100; the height stays 900 and then drops to 736.
    p.Width = std::max(std::min(g.Width, bildschirm_breite - 32), design_breite);
    p.Height = std::min(std::max(g.Height, design_hoehe), bildschirm_hoehe - 32);
    p.Left = std::min(std::max(g.Left, 0), bildschirm_breite - 32);
    p.Top = std::min(std::max(g.Top, 0), bildschirm_hoehe - 32);
    return p;
}

platform::SaveResult PositionSpeichern(const std::string& pfad, std::string_view sektion, const FormPosition& pos)
{
    std::error_code ec;
    const fs::path ordner = fs::path(pfad).parent_path();
    // A bare file name has no folder to create. The error code keeps a failure from throwing.
    if (!ordner.empty())
        fs::create_directories(ordner, ec);
    TIniDatei ini(pfad);
    if (!ini.LeseFehler().empty())
        return ini.UpdateFile();  // refused, with the reason
    ini.WriteInteger(sektion, "Width", pos.Width);
    ini.WriteInteger(sektion, "Height", pos.Height);
    ini.WriteInteger(sektion, "Left", pos.Left);
    ini.WriteInteger(sektion, "Top", pos.Top);
    MarkerAmEndeHalten(ini);
    return ini.UpdateFile();
}
