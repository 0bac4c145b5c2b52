// The designer's stage, pitch-point and vehicle commands.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "ascent/designer/aufstiegsdesigner.hpp"
#include "ascent/engine/aufstiegsvorbereitung.hpp"
#include "core/eingabepruefung.hpp"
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

Eingabefehler DatenbankstufePruefen(const Stufentyp& s)
{
    const TSicherungstufe t = StufeAusDatenbank(s);
    const struct {
        double wert;
        const char* name;
    } werte[] = {
        {t.Vollmasse, "Die Vollmasse"},   {t.Leermasse, "Die Leermasse"},
        {t.SchubBoden, "Der Schub"},      {t.SchubVakuum, "Der Vakuumschub"},
        {t.Flaeche, "Die Fläche"},        {t.Brenndauer, "Die errechnete Brenndauer"},
        {t.Impuls, "Der spezifische Impuls"},
    };
    for (const auto& w : werte)
        if (Eingabefehler f =
                eingabepruefung::Zahl(w.wert, "", std::string(w.name) + " der gewählten Datenbankstufe"))
            return f;
    return {};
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

namespace {

using Stufenreihe = TArray6 TAufstiegsmodell::*;

// One stage calculator over stages 1..6: `rechnet` says whether it computes
// stage i, `setzen` writes the stage's results. The values it reads
// (`liest`) and those it writes (`schreibt`) must pass the check a run
// applies to them, so no command puts a value into a field that is no
// number or that "Neuberechnen" would refuse. On the first failure the
// model stays as it was and the message names the field.
Eingabefehler stufen_rechnen(TAufstiegsmodell& m, std::initializer_list<Stufenreihe> liest,
                             std::initializer_list<Stufenreihe> schreibt,
                             bool (*rechnet)(const TAufstiegsmodell&, std::size_t),
                             void (*setzen)(TAufstiegsmodell&, std::size_t))
{
    TAufstiegsmodell neu = m;
    for (std::size_t i = 1; i <= 6; ++i) {
        if (!rechnet(m, i))
            continue;
        const int stufe = static_cast<int>(i);
        for (Stufenreihe r : liest)
            if (Eingabefehler f = StufenwertPruefen(m, r, stufe))
                return f;
        setzen(neu, i);
        for (Stufenreihe r : schreibt)
            if (Eingabefehler f = StufenwertPruefen(neu, r, stufe, true))
                return f;
    }
    m = neu;
    return {};
}

using M = TAufstiegsmodell;

}  // namespace

Eingabefehler TAufstiegsdesigner::BrenndauerausSchuberrechnenClick()
{
    FelderLesen();
    const Eingabefehler f = stufen_rechnen(
        Modell, {&M::VollM, &M::LeerM, &M::SpezImpuls, &M::SchubV}, {&M::Dauer},
        [](const M& m, std::size_t i) { return m.VollM[i] > 0 && m.SchubV[i] > 0; },
        [](M& m, std::size_t i) { m.Dauer[i] = (m.VollM[i] - m.LeerM[i]) * m.SpezImpuls[i] / m.SchubV[i] / 1000.0; });
    FelderAnzeigen();
    return f;
}

Eingabefehler TAufstiegsdesigner::SchubausBrenndauererrechnenClick()
{
    FelderLesen();
    const Eingabefehler f = stufen_rechnen(
        Modell, {&M::VollM, &M::LeerM, &M::SpezImpuls, &M::Dauer, &M::Schub, &M::SchubV}, {&M::SchubV, &M::Schub},
        [](const M& m, std::size_t i) { return m.VollM[i] > 0 && m.Dauer[i] > 0; },
        [](M& m, std::size_t i) {
            const double r = m.SchubV[i] <= 0 ? 1.0 : m.Schub[i] / m.SchubV[i];
            m.SchubV[i] = (m.VollM[i] - m.LeerM[i]) * m.SpezImpuls[i] / m.Dauer[i] / 1000.0;
            m.Schub[i] = m.SchubV[i] * r;
        });
    FelderAnzeigen();
    return f;
}

Eingabefehler TAufstiegsdesigner::TreibstoffberechnenClick()
{
    FelderLesen();
    const Eingabefehler f = stufen_rechnen(
        Modell, {&M::LeerM, &M::Dauer, &M::SchubV, &M::SpezImpuls}, {&M::VollM},
        [](const M& m, std::size_t i) { return m.VollM[i] > 0 && m.Dauer[i] > 0 && m.SpezImpuls[i] > 0; },
        [](M& m, std::size_t i) { m.VollM[i] = m.LeerM[i] + m.Dauer[i] * m.SchubV[i] * 1000.0 / m.SpezImpuls[i]; });
    FelderAnzeigen();
    return f;
}

Eingabefehler TAufstiegsdesigner::SpezifischenImpulsberechnenClick()
{
    FelderLesen();
    const Eingabefehler f = stufen_rechnen(
        Modell, {&M::VollM, &M::LeerM, &M::Dauer, &M::SchubV}, {&M::SpezImpuls},
        [](const M& m, std::size_t i) { return m.VollM[i] - m.LeerM[i] > 0 && m.Dauer[i] > 0 && m.SchubV[i] > 0; },
        [](M& m, std::size_t i) {
            m.SpezImpuls[i] = m.Dauer[i] * m.SchubV[i] * 1000.0 / (m.VollM[i] - m.LeerM[i]);
        });
    FelderAnzeigen();
    return f;
}

Eingabefehler TAufstiegsdesigner::ZuendungsZeitpunktCalc(int p, int s, double o)
{
    FelderLesen();
    // The times it adds up pass the run's check, the offset the same limit,
    // and so does every ignition time it writes.
    auto rechnen = [&]() -> Eingabefehler {
        if (Eingabefehler f = eingabepruefung::Zahl(o, "Zeitversatz", "Der Zeitversatz"))
            return f;
        for (int k = 1; k <= std::min(std::max(p + 1, Modell.Stufenzahl), 6); ++k)
            for (Stufenreihe r : {&M::Zuendzeiten, &M::Dauer})
                if (Eingabefehler f = StufenwertPruefen(Modell, r, k))
                    return f;
        TAufstiegsmodell neu = Modell;
        double c = 0.0;
        bool erste = true;
        for (int k = 1; k <= std::min(p + 1, 6); ++k) {
            const std::size_t i = static_cast<std::size_t>(k);
            const double ende = neu.Zuendzeiten[i] + neu.Dauer[i];
            c = erste ? ende : std::max(c, ende);
            erste = false;
        }
        for (int k = std::max(p + 2, 1); k <= std::min(neu.Stufenzahl, 6); ++k) {
            const std::size_t i = static_cast<std::size_t>(k);
            if (k >= s) {
                neu.Zuendzeiten[i] = c + o;
                if (Eingabefehler f = StufenwertPruefen(neu, &M::Zuendzeiten, k, true))
                    return f;
            }
            c = neu.Zuendzeiten[i] + neu.Dauer[i];
        }
        Modell = neu;
        return {};
    };
    const Eingabefehler f = rechnen();
    FelderAnzeigen();
    return f;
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
    // The halves added, not the sum halved: two large values of the fields
    // (1E308) would overflow their sum to "INF".
    p.insert(p.begin() + (k + 1), TWinkelRecord{vor.Winkel / 2.0 + nach.Winkel / 2.0,
                                                vor.zeitpunkt / 2.0 + nach.zeitpunkt / 2.0});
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
