/*
 * Fills a SwingbyEingabe from one section of a settings file, using the values already in the
 * record as fallbacks, so the caller passes in an initialised record.
 */
#include "missions/model/swingby_eingabe.hpp"

#include <cmath>

#include "platform/ini_datei.hpp"

void SwingbyEingabeLesen(const TIniDatei& ini, const std::string& s, SwingbyEingabe& e)
{
    // NaN is the default for an absent key, so it fails isfinite and the field stays as it was.
    auto zahl = [&](const char* key, double& wert) {
        const double v = ini.ReadFloat(s, key, std::nan(""), true);
        if (std::isfinite(v))
            wert = v;
    };
    zahl("Startentfernung", e.Startentfernung);
    zahl("Zielentfernung", e.Zielentfernung);
    zahl("startgeschwindigkeit", e.startgeschwindigkeit);
    zahl("winkelkorrektur", e.winkelkorrektur);
    zahl("Masse", e.Masse);
    zahl("Ausschnitt", e.Ausschnitt);
    zahl("Simdauer", e.Simdauer);
    zahl("SimMaxEntfernung", e.SimMaxEntfernung);
    zahl("Genauigkeit", e.Genauigkeit);
    e.Liste = ini.ReadInteger(s, "ListeI", e.Liste);
    e.Mondliste = ini.ReadInteger(s, "MondlisteI", e.Mondliste);
    e.Abbruchkriterium = ini.ReadInteger(s, "Abbruchkriterium", e.Abbruchkriterium);
    e.HohmannTypIIBahn = ini.ReadBool(s, "HohmannTypIIBahn", e.HohmannTypIIBahn);
}
