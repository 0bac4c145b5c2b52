// The designer's stage, pitch-point and vehicle commands.
#include <algorithm>
#include <cmath>

#include "ascent/designer/aufstiegsdesigner.hpp"
#include "ascent/engine/aufstiegsvorbereitung.hpp"
#include "core/zahlenformat.hpp"
#include "vehicles/editors/zorbel_editor.hpp"

namespace {

using anwendung::TSicherungstufe;

TSicherungstufe stufe_holen(const TAufstiegsmodell& m, int a)
{
    const std::size_t i = static_cast<std::size_t>(a);
    return {m.VollM[i], m.LeerM[i], m.Schub[i], m.SchubV[i],    m.Flaeche[i],
            m.Zuendzeiten[i], m.Dauer[i], m.Anzahl[i], m.SpezImpuls[i]};
}

void stufe_setzen(TAufstiegsmodell& m, int a, const TSicherungstufe& s)
{
    const std::size_t i = static_cast<std::size_t>(a);
    m.VollM[i] = s.Vollmasse;
    m.LeerM[i] = s.Leermasse;
    m.Schub[i] = s.SchubBoden;
    m.SchubV[i] = s.SchubVakuum;
    m.Flaeche[i] = s.Flaeche;
    m.Zuendzeiten[i] = s.Zuendzeit;
    m.Dauer[i] = s.Brenndauer;
    m.Anzahl[i] = s.Anzahl;
    m.SpezImpuls[i] = s.Impuls;
}

// Stages a+1..6 take the values of the stage below them; stage 6 is lost,
// stage a keeps its values.
void hochschieben(TAufstiegsmodell& m, int a)
{
    for (int j = 6; j >= a + 1; --j)
        stufe_setzen(m, j, stufe_holen(m, j - 1));
}

bool stufe_gueltig(int a) { return a >= 1 && a <= 6; }

anwendung::Zustand& haupt() { return anwendung::Anwendungsdaten(); }

}  // namespace

// ---------------------------------------------------------------------------
// Stages

void TAufstiegsdesigner::NeueStufeClick(int a)
{
    if (!stufe_gueltig(a))
        return;
    FelderLesen();
    hochschieben(Modell, a);
    FelderAnzeigen();
}

void TAufstiegsdesigner::DelStufeClick(int a)
{
    if (!stufe_gueltig(a))
        return;
    FelderLesen();
    if (a > Modell.Stufenzahl)
        return;
    for (int j = a; j < Modell.Stufenzahl; ++j)
        stufe_setzen(Modell, j, stufe_holen(Modell, j + 1));
    stufe_setzen(Modell, Modell.Stufenzahl, TSicherungstufe{});
    FelderAnzeigen();
}

void TAufstiegsdesigner::KopiereStufeinClipboardClick(int a)
{
    if (!stufe_gueltig(a))
        return;
    FelderLesen();
    haupt().Sicherungstufe = stufe_holen(Modell, a);
    haupt().Sicherungstufeaktiv = true;
}

void TAufstiegsdesigner::InsertStufeFromClipboardAtPosClick(int a)
{
    if (!stufe_gueltig(a))
        return;
    FelderLesen();
    hochschieben(Modell, a);
    stufe_setzen(Modell, a, haupt().Sicherungstufe);
    FelderAnzeigen();
}

void TAufstiegsdesigner::InsertStufeFromClipboardAsLastClick()
{
    FelderLesen();
    if (haupt().Sicherungstufeaktiv && Modell.Stufenzahl < 6)
        stufe_setzen(Modell, Modell.Stufenzahl + 1, haupt().Sicherungstufe);
    FelderAnzeigen();
}

void TAufstiegsdesigner::ReplaceStufeFromClipboardClick(int a)
{
    if (!stufe_gueltig(a))
        return;
    FelderLesen();
    if (haupt().Sicherungstufeaktiv)
        stufe_setzen(Modell, a, haupt().Sicherungstufe);
    FelderAnzeigen();
}

void TAufstiegsdesigner::StufeTeilen(int a, const Teilstufe& teil1, const Teilstufe& teil2)
{
    if (a < 1 || a > 5)
        return;
    FelderLesen();
    hochschieben(Modell, a + 1);
    const double anzahl = Modell.Anzahl[static_cast<std::size_t>(a)];
    const Teilstufe* teile[] = {&teil1, &teil2};
    for (int k = 0; k < 2; ++k) {
        const Teilstufe& t = *teile[k];
        stufe_setzen(Modell, a + k,
                     {t.Vollmasse, t.Leermasse, t.Schubboden, t.Schub, t.Flaeche, t.Zuendung, t.Dauer, anzahl,
                      t.Impuls});
    }
    FelderAnzeigen();
}

anwendung::TSicherungstufe StufeAusDatenbank(const Stufentyp& s)
{
    TSicherungstufe t;
    t.Vollmasse = s.Vollmasse;
    t.Leermasse = s.Leermasse;
    t.SchubBoden = s.SchubBoden / 1000.0;
    t.SchubVakuum = s.Schub / 1000.0;
    t.Flaeche = s.Flaeche;
    t.Zuendzeit = 0.0;
    t.Brenndauer = s.Schub == 0 ? 0.0 : (s.Vollmasse - s.Leermasse) * s.Impuls / s.Schub;
    t.Anzahl = 1.0;
    t.Impuls = s.Impuls;
    return t;
}

std::string StufenHinweis(const Stufentyp& s)
{
    return zahlen::Format("%.0n kg Vollmasse\r%.0n kg Leermasse\r%.0n m/s Spez. Impuls\r%.0n kN Schub Vakuum\r"
                          "%.0n kN Schub Boden\r%.1n m² Seitenfläche",
                          {s.Vollmasse, s.Leermasse, s.Impuls, s.Schub / 1000.0, s.SchubBoden / 1000.0, s.Flaeche});
}

void StufenAusDatenbankLoeschen(const std::vector<bool>& markiert)
{
    TStufenfeld bleibt;
    for (std::size_t i = 0; i < Stufendatenbank.size(); ++i)
        if (i >= markiert.size() || !markiert[i])
            bleibt.push_back(Stufendatenbank[i]);
    if (bleibt.size() != Stufendatenbank.size()) {
        Stufendatenbank = std::move(bleibt);
        StufendatenbankGeaendert = true;
    }
}

// ---------------------------------------------------------------------------
// Calculators

void TAufstiegsdesigner::BrenndauerausSchuberrechnenClick()
{
    FelderLesen();
    for (std::size_t i = 1; i <= 6; ++i)
        if (Modell.VollM[i] > 0 && Modell.SchubV[i] > 0)
            Modell.Dauer[i] = (Modell.VollM[i] - Modell.LeerM[i]) * Modell.SpezImpuls[i] / Modell.SchubV[i] / 1000.0;
    FelderAnzeigen();
}

void TAufstiegsdesigner::SchubausBrenndauererrechnenClick()
{
    FelderLesen();
    for (std::size_t i = 1; i <= 6; ++i)
        if (Modell.VollM[i] > 0 && Modell.Dauer[i] > 0) {
            const double r = Modell.SchubV[i] <= 0 ? 1.0 : Modell.Schub[i] / Modell.SchubV[i];
            Modell.SchubV[i] = (Modell.VollM[i] - Modell.LeerM[i]) * Modell.SpezImpuls[i] / Modell.Dauer[i] / 1000.0;
            Modell.Schub[i] = Modell.SchubV[i] * r;
        }
    FelderAnzeigen();
}

void TAufstiegsdesigner::TreibstoffberechnenClick()
{
    FelderLesen();
    for (std::size_t i = 1; i <= 6; ++i)
        if (Modell.VollM[i] > 0 && Modell.Dauer[i] > 0 && Modell.SpezImpuls[i] > 0)
            Modell.VollM[i] = Modell.LeerM[i] + Modell.Dauer[i] * Modell.SchubV[i] * 1000.0 / Modell.SpezImpuls[i];
    FelderAnzeigen();
}

void TAufstiegsdesigner::SpezifischenImpulsberechnenClick()
{
    FelderLesen();
    for (std::size_t i = 1; i <= 6; ++i)
        if (Modell.VollM[i] - Modell.LeerM[i] > 0 && Modell.Dauer[i] > 0 && Modell.SchubV[i] > 0)
            Modell.SpezImpuls[i] = Modell.Dauer[i] * Modell.SchubV[i] * 1000.0 / (Modell.VollM[i] - Modell.LeerM[i]);
    FelderAnzeigen();
}

void TAufstiegsdesigner::ZuendungsZeitpunktCalc(int p, int s, double o)
{
    FelderLesen();
    double c = 0.0;
    bool erste = true;
    for (int k = 1; k <= std::min(p + 1, 6); ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        const double ende = Modell.Zuendzeiten[i] + Modell.Dauer[i];
        c = erste ? ende : std::max(c, ende);
        erste = false;
    }
    for (int k = std::max(p + 2, 1); k <= std::min(Modell.Stufenzahl, 6); ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        if (k >= s)
            Modell.Zuendzeiten[i] = c + o;
        c = Modell.Zuendzeiten[i] + Modell.Dauer[i];
    }
    FelderAnzeigen();
}

// ---------------------------------------------------------------------------
// Pitch points

void TAufstiegsdesigner::DelpointClick(int k)
{
    if (k < 1)
        return;
    FelderLesen();
    TUmlenkVorgabe p;
    WinkelprogrammAufbauen(Modell, p);
    const int l = static_cast<int>(p.size());
    // Beyond the last pitch point nothing changes: showing the programme
    // would drop the points the user typed out of time order.
    if (k + 1 > l - 2)
        return;
    p.erase(p.begin() + (k + 1));
    WinkelprogrammAnzeigen(p);
}

Eingabefehler TAufstiegsdesigner::InsertPointClick(int k)
{
    if (k < 1)
        return {};
    FelderLesen();
    TUmlenkVorgabe p;
    WinkelprogrammAufbauen(Modell, p);
    const int l = static_cast<int>(p.size());
    if (k + 1 > l - 1)
        return {};
    // The points between the start angle's hold and the closing point have
    // nine fields; a tenth would be lost at the next reading of the fields.
    if (l - 3 >= 9)
        return {kZehnterPunkt, "Umlenkzeit" + std::to_string(k)};
    const TWinkelRecord vor = p[static_cast<std::size_t>(k)];
    const TWinkelRecord nach = p[static_cast<std::size_t>(k + 1)];
    p.insert(p.begin() + (k + 1),
             TWinkelRecord{(vor.Winkel + nach.Winkel) / 2.0, (vor.zeitpunkt + nach.zeitpunkt) / 2.0});
    WinkelprogrammAnzeigen(p);
    return {};
}

// ---------------------------------------------------------------------------
// Vehicles

Eingabefehler TAufstiegsdesigner::ZorbelAnfuegen(const std::string& name)
{
    // The same refusal as the main window's vehicle list.
    if (Zorbelanzahl >= MaxZorbeln)
        return {zorbeleditor::kListeVoll, ""};
    if (const auto fehler = zorbeleditor::NamenPruefen(name, 0))
        return {*fehler, ""};
    ++Zorbelanzahl;
    Zorbelliste[static_cast<std::size_t>(Zorbelanzahl)].Name = name;
    // The slot may have held another vehicle: the new one is a new identity.
    // The designer's last run was of these inputs, so it counts for it.
    const bool gelaufen = lauf_kennung_ != 0 && lauf_kennung_ == kennung_;
    kennung_ = ZorbelNeueKennung(Zorbelanzahl);
    if (gelaufen)
        lauf_kennung_ = kennung_;
    Bezeichnung = name;
    SchreibenButonClick();
    nach_name_binden(name);
    anwendung::Liste_Aktualisieren();
    return {};
}

void TAufstiegsdesigner::ZorbelLoeschen(const std::function<void()>& loeschen)
{
    const int vorher = Zorbelanzahl;
    if (loeschen)
        loeschen();
    if (Zorbelanzahl == vorher)
        return;
    // The binding follows the vehicle's identity, so nothing is reloaded:
    // the fields keep what the user typed.
    BindungAktualisieren();
    anwendung::Liste_Aktualisieren();
}

Eingabefehler TAufstiegsdesigner::ZorbelUmbenennen(const std::string& name)
{
    const int n = Zorbelnindex();
    if (n < 1)
        return {};
    if (const auto fehler = zorbeleditor::NamenPruefen(name, n))
        return {*fehler, ""};
    Zorbelliste[static_cast<std::size_t>(n)].Name = name;
    Bezeichnung = name;
    SchreibenButonClick();
    nach_name_binden(name);
    anwendung::Liste_Aktualisieren();
    return {};
}
