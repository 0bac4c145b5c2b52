#pragma once
// The settings store, Qt-free part: the values files (platform/werte_datei.hpp:
// the settings file, the layout of the values sections, the "Check" marker,
// the ".bak" backup) and the position sections with the window-position
// rules. The Qt side (settings_store_qt.hpp) maps a dialog's controls to keys
// and calls these functions.
//
// Layout of a position section, written beside the values sections:
//   [<full dialog name>]
//   Width=.. Height=.. Left=.. Top=..

#include <string>
#include <string_view>

#include "platform/atomic_save.hpp"
#include "platform/ini_datei.hpp"
#include "platform/werte_datei.hpp"

// Size and position of a window in pixels.
struct FormPosition {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const FormPosition&) const = default;
};

// The stored position of section `sektion`; each missing or unreadable key
// takes the value of `vorgabe`.
FormPosition GespeichertePosition(const TIniDatei& ini, std::string_view sektion, const FormPosition& vorgabe);

// Constrains a stored position to the screen:
//   width  := max(min(width, screen width - 32), design width)   (design wins)
//   height := min(max(height, design height), screen height - 32) (screen wins)
//   left   := min(max(left, 0), screen width - 32)
//   top    := min(max(top, 0), screen height - 32)
FormPosition PositionBegrenzen(const FormPosition& gespeichert, int design_breite, int design_hoehe,
                               int bildschirm_breite, int bildschirm_hoehe);

// Writes Width, Height, Left and Top into section `sektion` of `pfad`
// (created with its folder when missing) and saves it atomically.
platform::SaveResult PositionSpeichern(const std::string& pfad, std::string_view sektion, const FormPosition& pos);
