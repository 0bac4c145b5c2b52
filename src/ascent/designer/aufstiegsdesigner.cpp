/*
 * Moves the designer's values between the form's fields, the run model and the vehicle record,
 * converting units on the way. A conversion button checks its inputs, reads the fields into the
 * model, converts there and writes the result to its field once it passes the check. Loading goes
 * from record through model to fields, writing back from fields through model to record. Start
 * conditions, body and atmosphere are shared by all designers, so loading a vehicle in one changes
 * what another reads next. The bound vehicle is held by identity, and its number is looked up when
 * needed.
 */
#include "ascent/designer/aufstiegsdesigner.hpp"

#include <algorithm>
#include <cmath>

#include "core/eingabepruefung.hpp"
#include "core/ganzzahl.hpp"
#include "core/pruefung.hpp"
#include "core/sincos_hoehe.hpp"
#include "core/umlaufbahnen.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ausgabe/tabellenform.hpp"

void AufstiegsdesignerZuruecksetzen()
{
    Startvorgaben = TStartvorgaben{};
    Stufenkurven = TStufenkurven{};
    AufstiegslaufZuruecksetzen();
}

// ---------------------------------------------------------------------------
// Fields

namespace {

// "Vollmasse3" -> prefix "Vollmasse", digit 3; false without a final digit.
bool name_teilen(const std::string& name, std::string& praefix, int& n)
{
    // At least one character must stand before the digit, so "3" alone is no field name.
    if (name.size() < 2)
        return false;
    const char c = name.back();
    if (c < '0' || c > '9')
        return false;
    praefix = name.substr(0, name.size() - 1);
    n = c - '0';
    return true;
}

// One body serves both FeldZeiger overloads: Zeiger is double* for a writable F and const double*
// for a const one. The casts are needed because a deduced return type must be the same at each
// return, and a bare nullptr would differ.
template <class F>
auto* feld_zeiger(F& f, const std::string& name)
{
    using Zeiger = decltype(&f.Nutzlast);
    // Names without a digit are settled first; what is left must split into a prefix and a digit.
    for (const auto& e : Einzelfelder)
        if (name == e.name)
            return static_cast<Zeiger>(&(f.*e.wert));
    std::string praefix;
    int n = 0;
    if (!name_teilen(name, praefix, n))
        return static_cast<Zeiger>(nullptr);
    if (praefix == "Umlenkzeit" || praefix == "Winkel") {
        // Slot 0 of the array exists but belongs to no field, so "Winkel0" gives nullptr and not a
        // pointer to that slot.
        if (n < 1 || n > 9)
            return static_cast<Zeiger>(nullptr);
        auto& reihe = praefix == "Winkel" ? f.Winkel : f.Umlenkzeit;
        return static_cast<Zeiger>(&reihe[static_cast<std::size_t>(n)]);
    }
    if (n < 1 || n > 6)
        return static_cast<Zeiger>(nullptr);
    // The whole prefix has to match: "Schub2" finds the vacuum thrust and is not mistaken for
    // "Schubboden2".
    for (const auto& r : Stufenreihen)
        if (praefix == r.praefix)
            return static_cast<Zeiger>(&(f.*r.werte)[static_cast<std::size_t>(n)]);
    return static_cast<Zeiger>(nullptr);
}

}  // namespace

double* FeldZeiger(TDesignerFelder& f, const std::string& name) { return feld_zeiger(f, name); }
const double* FeldZeiger(const TDesignerFelder& f, const std::string& name) { return feld_zeiger(f, name); }

// Nine stage rows of 6, two pitch rows of 9 and 12 single fields give 84 names. Each has to
// resolve in feld_zeiger, because EingabefelderLoeschen dereferences the pointer without a test.
std::vector<std::string> Feldnamen()
{
    std::vector<std::string> v;
    for (const auto& r : Stufenreihen)
        for (int i = 1; i <= 6; ++i)
            v.push_back(r.praefix + std::to_string(i));
    for (const char* p : {"Umlenkzeit", "Winkel"})
        for (int i = 1; i <= 9; ++i)
            v.push_back(p + std::to_string(i));
    for (const auto& e : Einzelfelder)
        v.emplace_back(e.name);
    return v;
}

// The limits themselves belong to the finer step: 10000 shows one place and 1000 shows two. The
// sign is kept in the comparison, so negative values show two places whatever their size.
int FeldNachkommastellen(double x)
{
    if (x > 10000)
        return 0;
    if (x > 1000)
        return 1;
    return 2;
}

int StufeAusFeldname(const std::string& name)
{
    if (name.empty() || name.back() < '0' || name.back() > '9')
        return 0;
    return name.back() - '0';
}

void EingabefelderLoeschen(TDesignerFelder& f)
{
    for (const std::string& n : Feldnamen())
        *FeldZeiger(f, n) = 0.0;
    // The loop above zeroed the counts as well, so the ones have to come after it. Rechenmodus and
    // Einfach are not among the names and keep their values.
    for (int i = 1; i <= 6; ++i)
        f.Anzahl[static_cast<std::size_t>(i)] = 1.0;
}

// Sums mass in kg and thrust in kN; the factor 1000 turns kN into N, so 4500 kN on 300000 kg gives
// 15 m/s per second.
std::string StartdatenText(const TDesignerFelder& f)
{
    double masse = f.Nutzlast + f.Verkleidung;
    double schub = 0.0;
    for (std::size_t i = 1; i <= 6; ++i) {
        masse += static_cast<double>(Trunc(f.Anzahl[i])) * f.Vollmasse[i];
        if (f.Zuendung[i] <= 0)
            schub += f.Anzahl[i] * f.Schubboden[i];
    }
    // Without any mass (all fields cleared) there is no acceleration to
    // show: 0 rather than "NaN" or "INF".
    const double a = masse != 0 ? schub * 1000.0 / masse : 0.0;
    return zahlen::Format("Startmasse: %.0n kg, Schub: %0n kN, Beschleunigung: %.2n m/s", {masse, schub, a});
}

std::string VlabelText(double wert) { return zahlen::Format("%.0n", {wert}) + " m/s"; }

// ---------------------------------------------------------------------------
// Model and fields

void FelderLesen(const TDesignerFelder& f, TAufstiegsmodell& m)
{
    // Counted afresh: fields without any full mass leave no stage (a count
    // kept from the vehicle before would run and be written back).
    m.Stufenzahl = 0;
    for (std::size_t i = 1; i <= 6; ++i) {
        m.VollM[i] = f.Vollmasse[i];
        m.LeerM[i] = f.Leermasse[i];
        m.SpezImpuls[i] = f.Impuls[i];
        m.Schub[i] = f.Schubboden[i];
        m.SchubV[i] = f.Schub[i];
        m.Flaeche[i] = f.Flaeche[i];
        m.Zuendzeiten[i] = f.Zuendung[i];
        m.Dauer[i] = f.Dauer[i];
        m.Anzahl[i] = f.Anzahl[i];
        // The last stage with mass sets the count, so a gap does not shorten the vehicle: masses
        // in stages 1 and 3 give 3.
        if (m.VollM[i] > 0)
            m.Stufenzahl = static_cast<int>(i);
    }
    // Copies the whole array, points 7 to 9 included, while FelderAnzeigen brings back the first
    // six only.
    m.Winkel = f.Winkel;
    m.Umlenkzeit = f.Umlenkzeit;
    m.FlaecheNutzlast = f.FlaecheNutzlast;
    m.SeitenflaecheVerkleidung = f.SeitenflaecheVerkleidung;
    m.NutzlastWert = f.Nutzlast;
    m.Abwurfzeitpunkt = f.Abwurfzeitpunkt;
    m.Verkleidung = f.Verkleidung;
    m.MaxG = f.MaxG;
    m.PerigaeumWert = f.Perigaeum;
    m.ApogaeumWert = f.Apogaeum;
    m.GeschwWert = f.Geschw;
    m.VUebergangWert = f.VUebergang;
    m.SattelWert = f.Sattel;
    // From km^2/s^2 to m^2/s^2, so a typed 10 is held as 10000000. InC3 divides by the same
    // factor, and ZorbelZurueckschreiben stores the field's value, not this one.
    m.C3Wert = f.c3input * 1000000.0;
    m.Einfach = f.Einfach;

    // These come from the shared values at the moment of reading. A change in the start-conditions
    // dialog reaches this model with the next read, not before.
    const TStartvorgaben& s = Startvorgaben;
    m.VorgabeStarthoehe = s.VorgabeStarthoehe;
    m.VorgabeStartv = s.VorgabeStartv;
    m.VorgabeInklination = s.VorgabeInklination;
    m.VorgabeGeoBreite = s.VorgabeGeoBreite;
    m.VorgabeStartwinkel = s.VorgabeStartwinkel;
    m.VorgabeStartwinkelkonstant = s.VorgabeStartwinkelkonstant;
    m.VorgabeKoerperradius = s.VorgabeKoerperradius;
    m.VorgabeKoerpermasse = s.VorgabeKoerpermasse;
    m.VorgabeRotationsgeschwindigkeit = s.VorgabeRotationsgeschwindigkeit;
    m.FreiflugStartVorgabe = s.FreiflugStartVorgabe;
    m.FreiflugEndeVorgabe = s.FreiflugEndeVorgabe;
    m.Atmosphaere = Atmosphaerenwahl;
}

void FelderAnzeigen(TAufstiegsmodell& m, TDesignerFelder& f)
{
    // Counted again from the full masses, so a count set by the caller beforehand does not
    // survive.
    m.Stufenzahl = 0;
    for (std::size_t i = 1; i <= 6; ++i) {
        f.Winkel[i] = m.Winkel[i];
        f.Umlenkzeit[i] = m.Umlenkzeit[i];
        f.Vollmasse[i] = m.VollM[i];
        // Blanks the fields of an empty stage but not the model, which keeps its old dry mass,
        // thrust and times until the fields are read again.
        if (m.VollM[i] <= 0) {
            f.Leermasse[i] = f.Schubboden[i] = f.Schub[i] = f.Impuls[i] = 0.0;
            f.Flaeche[i] = f.Zuendung[i] = f.Dauer[i] = 0.0;
            f.Anzahl[i] = 1.0;
        } else {
            f.Leermasse[i] = m.LeerM[i];
            f.Schubboden[i] = m.Schub[i];
            f.Schub[i] = m.SchubV[i];
            f.Impuls[i] = m.SpezImpuls[i];
            f.Flaeche[i] = m.Flaeche[i];
            f.Zuendung[i] = m.Zuendzeiten[i];
            f.Dauer[i] = m.Dauer[i];
            f.Anzahl[i] = m.Anzahl[i];
            m.Stufenzahl = static_cast<int>(i);
        }
    }
}

// ---------------------------------------------------------------------------
// Conversions

// The body radius of the conversions: the current body's. (The values of the
// last run's record would give the perigee without any radius before the
// first run, and another body's radius after a change of body.)
double InC3(const TAufstiegsmodell& m)
{
    // The perigee is a height in km and the conversion takes metres from the centre: 200 km over a
    // radius of 6371000 m is 6571000 m. The result goes back to the field's km^2/s^2.
    return Tsonne::Getc3(m.VorgabeKoerpermasse, m.PerigaeumWert * 1000.0 + m.VorgabeKoerperradius, m.GeschwWert) /
           1000000.0;
}

double InGeschw(const TAufstiegsmodell& m)
{
    // C3Wert was already scaled to m^2/s^2 by FelderLesen, so it takes no factor here and the
    // speed comes out in m/s.
    return Tsonne::GetGeschwindigkeitFromc3(m.VorgabeKoerpermasse, m.PerigaeumWert * 1000.0 + m.VorgabeKoerperradius,
                                            m.C3Wert);
}

double BahnInV(const TAufstiegsmodell& m)
{
    // TPlanet takes its radius in km, the model holds it in metres.
    TPlanet koerper(m.VorgabeKoerperradius / 1000.0, m.VorgabeKoerpermasse);
    InputRec ein;
    // Both orbits share apogee and inclination, so the transfer only moves the perigee and has no
    // plane change in it.
    ein.Peri1 = 160.9;
    ein.Apo1 = m.ApogaeumWert;
    ein.inkl1 = m.VorgabeGeoBreite;
    ein.Peri2 = m.PerigaeumWert;
    ein.Apo2 = m.ApogaeumWert;
    ein.inkl2 = m.VorgabeGeoBreite;
    OutputRec aus;
    // Kept in its own statement because the call fills aus: vrealp1 may be read only after it, and
    // the operands of one sum have no fixed order.
    const double dv = Tsonne::Hohmanntransfer(ein, aus, koerper);
    return dv + aus.vrealp1 +
           SinGrad(std::fabs(90.0 - m.VorgabeInklination)) * CosGrad(m.VorgabeInklination) *
               m.VorgabeRotationsgeschwindigkeit;
}

namespace {

// A converted target as its field takes it: the check a run applies to that
// field (a finite number no larger than kGroessterEingabewert; a perigee
// below the centre of the body, or a C3 below what the perigee allows,
// gives none); the message names the fields it was converted from.
Eingabefehler umrechnung_pruefen(double wert, const char* feld, const char* was, const char* aus)
{
    // An Eingabefehler tests true when the value was refused. Only then is the hint added, so an
    // accepted value returns an empty message.
    Eingabefehler f = eingabepruefung::Zahl(wert, feld, was);
    if (f)
        f.Meldung += std::string(" Prüfen Sie ") + aus + ".";
    return f;
}

Eingabefehler geschw_aus_c3_pruefen(double v)
{
    return umrechnung_pruefen(v, "Geschw", "Die errechnete Zielgeschwindigkeit", "Perigäum und C3");
}

Eingabefehler geschw_aus_bahn_pruefen(double v)
{
    return umrechnung_pruefen(v, "Geschw", "Die errechnete Zielgeschwindigkeit", "Perigäum und Apogäum");
}

}  // namespace

void BahnInVUebernehmen(const TAufstiegsmodell& m, double& geschw)
{
    const double v = BahnInV(m);
    // The refusal is dropped here without telling the user: callers convert on their own and not
    // at a button press, so the old speed simply stays.
    if (!geschw_aus_bahn_pruefen(v))
        geschw = v;
}

Eingabefehler TAufstiegsdesigner::Button1Click()
{
    using eingabepruefung::Zahl;
    // Checked before anything is read, so a refused input leaves the model as it was too. The
    // first fault found is the one reported.
    if (Eingabefehler f = ErsterFehler({Zahl(Felder.Perigaeum, "Perigaeum", "Das Perigäum"),
                                        Zahl(Felder.Geschw, "Geschw", "Die Zielgeschwindigkeit")}))
        return f;
    // The conversion works on the model, so without this read it would use the targets of the last
    // command and not what the fields show.
    FelderLesen();
    const double c3 = InC3(Modell);
    if (Eingabefehler f =
            umrechnung_pruefen(c3, "c3input", "Das errechnete C3", "Perigäum und Zielgeschwindigkeit"))
        return f;
    // Reached only after the result passed, which is why a refusal leaves the field alone. The
    // model still holds the C3 read before the conversion until the next read.
    Felder.c3input = c3;
    return {};
}

Eingabefehler TAufstiegsdesigner::C3inVClick()
{
    using eingabepruefung::Zahl;
    if (Eingabefehler f = ErsterFehler(
            {Zahl(Felder.Perigaeum, "Perigaeum", "Das Perigäum"), Zahl(Felder.c3input, "c3input", "C3")}))
        return f;
    // Takes in the shared body as well, so a central body changed since the last run counts here.
    FelderLesen();
    const double v = InGeschw(Modell);
    if (Eingabefehler f = geschw_aus_c3_pruefen(v))
        return f;
    Felder.Geschw = v;
    return {};
}

Eingabefehler TAufstiegsdesigner::BahninVClick()
{
    using eingabepruefung::Zahl;
    if (Eingabefehler f = ErsterFehler(
            {Zahl(Felder.Perigaeum, "Perigaeum", "Das Perigäum"), Zahl(Felder.Apogaeum, "Apogaeum", "Das Apogäum")}))
        return f;
    // Besides the two checked targets this brings in latitude, azimuth and rotation speed, which
    // BahnInV uses too.
    FelderLesen();
    const double v = BahnInV(Modell);
    if (Eingabefehler f = geschw_aus_bahn_pruefen(v))
        return f;
    Felder.Geschw = v;
    return {};
}

// ---------------------------------------------------------------------------
// Vehicle record

void ZorbelLaden(const Zorbelntyp& z, TDesignerFelder& f, TAufstiegsmodell& m)
{
    // Stage values go into the model first, so that FelderAnzeigen can apply its rule for empty
    // stages when it fills the fields.
    for (std::size_t i = 1; i <= 6; ++i) {
        m.VollM[i] = z.Vollmasse[i];
        m.LeerM[i] = z.Leermasse[i];
        m.SpezImpuls[i] = z.Impuls[i];
        m.Flaeche[i] = z.Flaeche[i];
        // The record holds thrust in N, model and fields in kN: 1500000 becomes 1500.
        // ZorbelZurueckschreiben multiplies by 1000 again, so both places must change together.
        m.SchubV[i] = z.Schub[i] / 1000.0;
        m.Schub[i] = z.SchubBoden[i] / 1000.0;
        m.Dauer[i] = z.Brennzeit[i];
        m.Zuendzeiten[i] = z.Zuendungszeit[i];
        m.Anzahl[i] = z.Anzahl[i];
    }
    for (std::size_t i = 1; i <= 9; ++i) {
        m.Umlenkzeit[i] = z.Umlenkzeitraum[i];
        m.Winkel[i] = z.Umlenkwinkel[i];
    }
    m.Stufenzahl = z.Stufenzahl;
    FelderAnzeigen(m, f);
    // FelderAnzeigen shows pitch points 1..6 only; a record holds nine.
    f.Umlenkzeit = m.Umlenkzeit;
    f.Winkel = m.Winkel;

    // Payload, fairing and targets go straight to the fields. The model receives them with the
    // next FelderLesen, so a conversion or run needs that read first.
    f.Nutzlast = z.Nutzlast;
    f.Verkleidung = z.Verkleidung;
    f.FlaecheNutzlast = z.Verkleidungflaeche;
    f.SeitenflaecheVerkleidung = z.VerkleidungflaecheSeite;
    f.Abwurfzeitpunkt = z.VerkleidungAbwurfzeitpunkt;
    f.Geschw = z.Geschwindigkeit;
    f.VUebergang = z.Transfergeschwindigkeit;
    f.Sattel = z.Sattelpunkt;
    f.Apogaeum = z.ZielApo;
    f.Perigaeum = z.ZielPeri;
    f.c3input = z.ZielC3;
    f.Einfach = z.StartAequator;
    // A mode beyond the last one the designer offers is replaced by no selection, so the radio
    // group is not handed an item it lacks.
    m.OptModus = z.Calcmodus <= TPredefGeschwindigkeit ? z.Calcmodus : TNoSelection;
    // The radio item is the mode's number less one: mode 1 is item 0, and mode 0 gives -1, none
    // chosen.
    f.Rechenmodus = static_cast<int>(m.OptModus) - 1;

    // A reference to the shared values, not a copy: the lines below change the start conditions
    // for all designers.
    TStartvorgaben& s = Startvorgaben;
    s.VorgabeStarthoehe = z.Hoehe;
    s.VorgabeStartv = z.Startv;
    s.VorgabeStartwinkel = z.Startwinkel;
    s.VorgabeStartwinkelkonstant = z.Startwinkelkonstant;
    s.VorgabeInklination = z.Zielinkl;
    s.VorgabeGeoBreite = z.Startinkl;
    s.FreiflugStartVorgabe.aktiv = z.Freiflugbahnaktiv;
    s.FreiflugStartVorgabe.art = z.freiflugbahnstartart;
    s.FreiflugStartVorgabe.Wert = z.freiflugbahnstartwert;
    s.FreiflugEndeVorgabe.art = z.freiflugbahnEndeart;
    s.FreiflugEndeVorgabe.Wert = z.freiflugbahnEndewert;
    s.VorgabeKoerperradius = z.Radiushimmelskoerper;
    s.VorgabeKoerpermasse = z.MasseHimmelskoerper;
    s.VorgabeRotationsgeschwindigkeit = z.Rotationsgeschwindigkeit;
    Atmosphaerenwahl = z.Atmosphere;
}

void ZorbelZurueckschreiben(TAufstiegsmodell& m, TDesignerFelder& f, Zorbelntyp& z, const TErgebnisRecord& letzter)
{
    // Has to come first: the conversions and the stage values written below are taken from the
    // model, which may be older than the fields.
    FelderLesen(f, m);
    // A conversion without a value the field takes leaves the field (and
    // the record's speed) as typed.
    if (m.OptModus == TC3) {
        // The speed is written to the field, not to the model, and the record takes it from the
        // field further down. That order carries the converted speed into the record.
        if (const double v = InGeschw(m); !geschw_aus_c3_pruefen(v))
            f.Geschw = v;
        z.ZielC3 = f.c3input;
    } else {
        BahnInVUebernehmen(m, f.Geschw);
        z.ZielC3 = 0.0;
    }
    for (std::size_t i = 1; i <= 6; ++i) {
        z.Vollmasse[i] = m.VollM[i];
        z.Leermasse[i] = m.LeerM[i];
        z.Impuls[i] = m.SpezImpuls[i];
        z.Flaeche[i] = m.Flaeche[i];
        z.Schub[i] = m.SchubV[i] * 1000.0;
        z.SchubBoden[i] = m.Schub[i] * 1000.0;
        z.Brennzeit[i] = m.Dauer[i];
        z.Zuendungszeit[i] = m.Zuendzeiten[i];
        // The field holds a count as a double, the record as an integer, so 2.7 is stored as 2.
        z.Anzahl[i] = TruncInt(m.Anzahl[i]);
    }
    for (std::size_t i = 1; i <= 9; ++i) {
        z.Umlenkzeitraum[i] = m.Umlenkzeit[i];
        z.Umlenkwinkel[i] = m.Winkel[i];
    }
    z.Nutzlast = f.Nutzlast;
    z.Verkleidung = f.Verkleidung;
    z.Verkleidungflaeche = f.FlaecheNutzlast;
    z.VerkleidungflaecheSeite = f.SeitenflaecheVerkleidung;
    z.VerkleidungAbwurfzeitpunkt = f.Abwurfzeitpunkt;
    z.Geschwindigkeit = f.Geschw;
    z.Transfergeschwindigkeit = f.VUebergang;
    z.Sattelpunkt = f.Sattel;
    z.ZielApo = f.Apogaeum;
    z.ZielPeri = f.Perigaeum;
    z.Calcmodus = m.OptModus;
    z.Stufenzahl = m.Stufenzahl;

    // Whatever the shared values hold now goes into the record, whichever designer or dialog set
    // them last.
    const TStartvorgaben& s = Startvorgaben;
    z.Hoehe = s.VorgabeStarthoehe;
    z.Startv = s.VorgabeStartv;
    z.Startwinkel = s.VorgabeStartwinkel;
    z.Startwinkelkonstant = s.VorgabeStartwinkelkonstant;
    z.Zielinkl = s.VorgabeInklination;
    z.Startinkl = s.VorgabeGeoBreite;
    z.Freiflugbahnaktiv = s.FreiflugStartVorgabe.aktiv;
    z.freiflugbahnstartart = s.FreiflugStartVorgabe.art;
    z.freiflugbahnstartwert = s.FreiflugStartVorgabe.Wert;
    z.freiflugbahnEndeart = s.FreiflugEndeVorgabe.art;
    z.freiflugbahnEndewert = s.FreiflugEndeVorgabe.Wert;
    z.Radiushimmelskoerper = s.VorgabeKoerperradius;
    z.MasseHimmelskoerper = s.VorgabeKoerpermasse;
    z.Rotationsgeschwindigkeit = s.VorgabeRotationsgeschwindigkeit;
    z.Atmosphere = Atmosphaerenwahl;
    z.StartAequator = f.Einfach;
    // This is the inclination of the run passed in; SchreibenButonClick replaces it afterwards, as
    // that run may belong to another vehicle.
    z.Bahninkl = letzter.Bahn.Inklpi;
}

// ---------------------------------------------------------------------------
// The designer

TAufstiegsdesigner::TAufstiegsdesigner()
    : Lauf(&Aufstiegslauf), Tabelle(&erg::ErgTab()), Ereignistabelle(&erg::Tabellenform())
{
}

int TAufstiegsdesigner::Zorbelnindex() const { return ZorbelNachKennung(kennung_); }

void TAufstiegsdesigner::Binden(int n)
{
    // Only the identity is kept. The call below then sets the caption, or clears the binding if
    // the identity finds no vehicle.
    kennung_ = ZorbelKennung(n);
    BindungAktualisieren();
}

void TAufstiegsdesigner::BindungAktualisieren()
{
    const int n = Zorbelnindex();
    // Forgets the identity of a vehicle that is gone, so the designer stays unbound until
    // something binds it again.
    if (n == 0)
        kennung_ = 0;
    Bezeichnung = n > 0 ? Zorbelliste[static_cast<std::size_t>(n)].Name : std::string();
}

void TAufstiegsdesigner::ZorbelAuswaehlen(int n)
{
    // Binding comes before loading, so a number outside the table leaves the fields and shared
    // values as they were.
    Binden(n);
    if (Zorbelnindex() == 0)
        return;
    const Zorbelntyp& z = Zorbelliste[static_cast<std::size_t>(n)];
    // This also puts the record's own body and atmosphere into the shared values, so the reset to
    // the Earth has to follow it.
    ZorbelLaden(z, Felder, Modell);
    Vlabel = VlabelText(z.Verlust);
    // A loaded vehicle always flies from the Earth, whatever body it holds.
    Startvorgaben.VorgabeKoerperradius = ErdradiusVorgabe;
    Startvorgaben.VorgabeKoerpermasse = ErdmasseVorgabe;
    Startvorgaben.VorgabeRotationsgeschwindigkeit = ErdrotationVorgabe;
    Atmosphaerenwahl = AtErde;
}

void TAufstiegsdesigner::nach_name_binden(const std::string& name)
{
    // The table counts from 1. With several vehicles of one name the first is bound.
    for (int i = 1; i <= Zorbelanzahl; ++i)
        if (Zorbelliste[static_cast<std::size_t>(i)].Name == name) {
            Binden(i);
            return;
        }
    Binden(0);
}

void TAufstiegsdesigner::WinkelprogrammAnzeigen(const TUmlenkVorgabe& programm)
{
    // Field k shows programme point k + 1.
    const int l = static_cast<int>(programm.size());
    // A programme of 8 points fills fields 1 to 5 from points 2 to 6; points 0, 1 and 7 have no
    // field. The size is held as a signed int so that a programme of fewer than 3 points gives a
    // negative bound and no pass, not a huge unsigned one.
    for (int feld = 1; feld <= std::min(l - 3, 9); ++feld) {
        const TWinkelRecord& p = programm[static_cast<std::size_t>(feld + 1)];
        Felder.Winkel[static_cast<std::size_t>(feld)] = p.Winkel;
        Felder.Umlenkzeit[static_cast<std::size_t>(feld)] = p.zeitpunkt;
    }
    // Goes on where the loop above stopped: with 8 points, fields 6 to 9 are cleared. The lower
    // bound 1 keeps short programmes off slot 0, and from 12 points on nothing is cleared.
    for (int feld = std::max(1, l - 2); feld <= 9; ++feld) {
        Felder.Winkel[static_cast<std::size_t>(feld)] = 0.0;
        Felder.Umlenkzeit[static_cast<std::size_t>(feld)] = 0.0;
    }
}

Eingabefehler TAufstiegsdesigner::SchreibenButonClick()
{
    const int n = Zorbelnindex();
    if (n < 1)
        return {kNichtGebunden, ""};
    Zorbelntyp& z = Zorbelliste[static_cast<std::size_t>(n)];
    // Saved before the write-back, which overwrites z.Bahninkl. The run's inclination counts only
    // if that run flew the vehicle bound now.
    const double inklination = lauf_kennung_ == kennung_ ? lauf_inklination_ : z.Bahninkl;
    ZorbelZurueckschreiben(Modell, Felder, z, Lauf->Aufstiegsergebnis);
    z.Bahninkl = inklination;
    // Sorting moves records, so z and n may stand for another vehicle from here on and must not be
    // used again.
    ZorbellisteSortieren(Zorbelliste, Zorbelanzahl);
    anwendung::Anwendungsdaten().Modified = true;
    // Finds the vehicle at its new place and refreshes the caption before the other windows are
    // told to update.
    BindungAktualisieren();
    anwendung::Liste_Aktualisieren();
    return {};
}
