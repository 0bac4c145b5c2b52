/*
 * Computes on the editor's field values and applies the results to vehicle records and to the
 * global Zorbelliste. Values go from a record into Felder through Auslesen, are reworked there by
 * the stage functions, and return through Schreiben once Pruefen accepts them. Velocity, losses
 * and payload hang together by one equation, ideal velocity = Geschwindigkeit + Verluste, and the
 * three Neu functions each solve it for one of them. Stages and vehicles count from 1, which
 * leaves 0 free to mean "none".
 */
#include "vehicles/editors/zorbel_editor.hpp"

#include "core/eingabepruefung.hpp"
#include "core/zahlenformat.hpp"
#include "shell/anwendung_dienste.hpp"
#include "vehicles/model/raketengleichung.hpp"

namespace zorbeleditor {

namespace {

double ideal(const Zorbelntyp& z, double nutzlast, double verkleidung)
{
    // Idealgeschwindigkeit needs somewhere to put the values per stage; only the total is used
    // here.
    Stufengeschwindigkeittyp v{};
    return Idealgeschwindigkeit(z, v, nutzlast, verkleidung);
}

bool name_bei_anderem(const std::string& name, int ausser)
{
    // Names are compared exactly, including upper and lower case. Vehicles start at 1, so ausser =
    // 0 exempts no entry.
    for (int i = 1; i <= Zorbelanzahl; ++i)
        if (i != ausser && Zorbelliste[static_cast<std::size_t>(i)].Name == name)
            return true;
    return false;
}

void verschiebe(Felder& f, int nach, int von)
{
    f.Voll[nach] = f.Voll[von];
    f.Leer[nach] = f.Leer[von];
    f.Impuls[nach] = f.Impuls[von];
}

void leeren(Felder& f, int n)
{
    f.Voll[n] = 0;
    f.Leer[n] = 0;
    f.Impuls[n] = 0;
}

bool gueltig(int n) { return n >= 1 && n <= MaxStufen; }

}  // namespace

Felder Auslesen(Zorbelntyp& z)
{
    // Writes into the caller's record too. With an ideal velocity of 9400 and a Geschwindigkeit of
    // 7800 the losses become 1600.
    z.Verlust = ideal(z, z.Nutzlast, z.Verkleidung) - z.Geschwindigkeit;
    Felder f;
    f.Name = z.Name;
    f.Verkleidung = z.Verkleidung;
    f.Nutzlast = z.Nutzlast;
    f.Geschwindigkeit = z.Geschwindigkeit;
    f.Verluste = z.Verlust;
    for (int n = 1; n <= MaxStufen; ++n) {
        f.Voll[n] = z.Vollmasse[n];
        f.Leer[n] = z.Leermasse[n];
        f.Impuls[n] = z.Impuls[n];
        f.Anzahl[n] = z.Anzahl[n];
    }
    return f;
}

Felder Nullen() { return Felder{}; }

Pruefung Pruefen(const Felder& f)
{
    // Gives nothing for a value within the limit, otherwise a finished refusal that names the
    // field and stage to focus.
    const auto grenze = [](double x, const std::string& was, Feld feld, int stufe) -> std::optional<Pruefung> {
        if (const Eingabefehler e = eingabepruefung::Zahl(x, std::string(), was))
            return Pruefung{false, e.Meldung, feld, stufe};
        return std::nullopt;
    };
    for (int n = 1; n <= MaxStufen; ++n) {
        const std::string stufe = " der Stufe " + std::to_string(n);
        // All three results are built first, then the first refusal in the order Voll, Leer,
        // Impuls is returned.
        for (const auto& p : {grenze(f.Voll[n], "Die Vollmasse" + stufe, Feld::Voll, n),
                              grenze(f.Leer[n], "Die Leermasse" + stufe, Feld::Leer, n),
                              grenze(f.Impuls[n], "Der spezifische Impuls" + stufe, Feld::Impuls, n)})
            if (p)
                return *p;
    }
    for (const auto& p : {grenze(f.Nutzlast, "Die Nutzlast", Feld::Nutzlast, 0),
                          grenze(f.Geschwindigkeit, "Die Geschwindigkeit", Feld::Geschwindigkeit, 0),
                          grenze(f.Verkleidung, "Die Verkleidung", Feld::Verkleidung, 0)})
        if (p)
            return *p;
    for (int n = 1; n <= MaxStufen; ++n) {
        // A stage is either unused or complete: 0/0/0 and 100/10/300 pass, while 100/10/0 and a
        // negative value match neither case. The focus goes to Voll whichever value is missing.
        const bool alle_null = f.Voll[n] == 0 && f.Leer[n] == 0 && f.Impuls[n] == 0;
        const bool alle_positiv = f.Voll[n] > 0 && f.Leer[n] > 0 && f.Impuls[n] > 0;
        if (!alle_null && !alle_positiv)
            return {false, zahlen::Format("Fehler: Daten von Stufe %d unvollständig", {n}), Feld::Voll, n};
    }
    // Written as !(x > 0) so that NaN is refused as well; x <= 0 would let it through.
    if (!(f.Nutzlast > 0))
        return {false, "Fehler: Keine Nutzlast angegeben !", Feld::Nutzlast, 0};
    if (!(f.Geschwindigkeit > 0))
        return {false, "Fehler: Keine Geschwindigkeit angegeben !", Feld::Geschwindigkeit, 0};
    return {};
}

void FelderUebernehmen(const Felder& f, Zorbelntyp& z)
{
    z.Name = f.Name;
    z.Verkleidung = f.Verkleidung;
    z.Verlust = f.Verluste;
    z.Geschwindigkeit = f.Geschwindigkeit;
    z.Nutzlast = f.Nutzlast;
    for (int n = 1; n <= MaxStufen; ++n) {
        z.Vollmasse[n] = f.Voll[n];
        z.Leermasse[n] = f.Leer[n];
        z.Impuls[n] = f.Impuls[n];
        z.Anzahl[n] = f.Anzahl[n];
    }
    // Must come after the loop, as the count is taken from the stage values just copied.
    z.Stufenzahl = StufenzahlErmitteln(z);
}

Pruefung Schreiben(const Felder& f, Zorbelntyp& z)
{
    // A refused check returns before z is touched, so the record keeps its old state.
    const Pruefung p = Pruefen(f);
    if (!p.ok)
        return p;
    FelderUebernehmen(f, z);
    z.Verlust = ideal(z, z.Nutzlast, z.Verkleidung) - z.Geschwindigkeit;
    return p;
}

std::optional<std::string> NeuGeschwindigkeit(Felder& f, Zorbelntyp& z)
{
    // The record takes the fields even if the computation then fails. Only the assignment to f is
    // skipped, because the exception leaves before it.
    FelderUebernehmen(f, z);
    try {
        Stufengeschwindigkeittyp v{};
        f.Geschwindigkeit = IdealgeschwindigkeitStreng(z, v, f.Nutzlast, f.Verkleidung) - f.Verluste;
    } catch (const ZorbelRechenfehler& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

void NeuVerluste(Felder& f, Zorbelntyp& z)
{
    FelderUebernehmen(f, z);
    try {
        Stufengeschwindigkeittyp v{};
        f.Verluste = IdealgeschwindigkeitStreng(z, v, f.Nutzlast, f.Verkleidung) - f.Geschwindigkeit;
    } catch (const ZorbelRechenfehler&) {
        // The field keeps its value.
    }
}

void NeuNutzlast(Felder& f, Zorbelntyp& z)
{
    FelderUebernehmen(f, z);
    try {
        Stufengeschwindigkeittyp v{};
        // The payload is sought for the ideal velocity that covers the losses too: 7800 wanted
        // plus 1600 lost asks for 9400.
        f.Nutzlast = NutzlastFuerGeschwindigkeit(z, v, f.Geschwindigkeit + f.Verluste, f.Verkleidung);
    } catch (const ZorbelRechenfehler&) {
        // The field keeps its value.
    }
}

void StufeLoeschen(Felder& f, int n)
{
    if (!gueltig(n))
        return;
    // Runs upwards so each stage is read before it is overwritten. Deleting 2 of 6 copies 3 to 2,
    // 4 to 3, 5 to 4 and 6 to 5; the last stage is then cleared.
    for (int i = n; i < MaxStufen; ++i)
        verschiebe(f, i, i + 1);
    leeren(f, MaxStufen);
}

void StufeEinfuegen(Felder& f, int n)
{
    if (n < 1 || n >= MaxStufen)
        return;
    // Runs downwards for the same reason: inserting at 2 copies 5 to 6, 4 to 5, 3 to 4 and 2 to 3
    // before 2 is cleared.
    for (int i = MaxStufen; i > n; --i)
        verschiebe(f, i, i - 1);
    leeren(f, n);
}

void StufeMultiplizieren(Felder& f, int n)
{
    // A count of 0 is refused, as it would wipe out the masses. The count itself stays, so a
    // second call multiplies again: 100 with count 3 gives 300, then 900.
    if (!gueltig(n) || f.Anzahl[n] <= 0)
        return;
    f.Voll[n] *= f.Anzahl[n];
    f.Leer[n] *= f.Anzahl[n];
}

Listenstufe StufeFuerListe(const Felder& f, int n)
{
    if (!gueltig(n))
        return {};
    Listenstufe s{f.Voll[n], f.Leer[n], f.Impuls[n]};
    // Also keeps a count of 0 from becoming a divisor. A full mass of 300 with count 3 is handed
    // over as 100.
    if (f.Anzahl[n] > 1) {
        s.Voll /= f.Anzahl[n];
        s.Leer /= f.Anzahl[n];
    }
    return s;
}

void StufeAusListe(Felder& f, int n, const Listenstufe& s)
{
    if (!gueltig(n))
        return;
    f.Voll[n] = s.Voll * f.Anzahl[n];
    f.Leer[n] = s.Leer * f.Anzahl[n];
    f.Impuls[n] = s.Impuls;
}

int VorgeschlageneKategorie(const Felder& f, int n)
{
    int komplett = 0;
    for (int i = 1; i <= MaxStufen; ++i)
        if (f.Voll[i] > 0 && f.Leer[i] > 0 && f.Impuls[i] > 0)
            ++komplett;
    // A single complete stage gives 5 whatever n is. With two complete stages, n = 1 gives 2 and n
    // = 2 gives 3. Otherwise n itself is suggested, and stage 6 gets 0 because there are only five
    // lists.
    if (komplett == 1)
        return 5;
    if (komplett == 2 && (n == 1 || n == 2))
        return n + 1;
    return n >= 1 && n <= Stufenlistenzahl ? n : 0;
}

std::optional<std::string> NamenPruefen(const std::string& name, int ausser)
{
    if (name_bei_anderem(name, ausser))
        return std::string(kNameVorhanden);
    return std::nullopt;
}

std::optional<std::string> ZorbelAendern(int n, const Zorbelntyp& z)
{
    // An n outside the list returns nothing, just like success, but changes neither list nor flag.
    if (n < 1 || n > Zorbelanzahl)
        return std::nullopt;
    if (name_bei_anderem(z.Name, n))
        return std::string(kNameVorhanden);
    Zorbelliste[static_cast<std::size_t>(n)] = z;
    anwendung::Anwendungsdaten().Modified = true;
    return std::nullopt;
}

std::optional<std::string> ZorbelAnfuegen(const Zorbelntyp& z)
{
    if (name_bei_anderem(z.Name, 0))
        return std::string(kNameVorhanden);
    if (Zorbelanzahl >= MaxZorbeln)
        return std::string(kListeVoll);
    // Counted up only after both refusals, so a refused vehicle leaves the list unchanged. With 12
    // vehicles the new one goes into entry 13.
    ++Zorbelanzahl;
    Zorbelntyp& neu = Zorbelliste[static_cast<std::size_t>(Zorbelanzahl)];
    neu = z;
    // A copy of another vehicle ("Vorbelegen") is a vehicle of its own: it
    // must not carry the original's identity, or an ascent designer bound to
    // the original would find the copy in its place.
    neu.Kennung = 0;
    anwendung::Anwendungsdaten().Modified = true;
    return std::nullopt;
}

void ZorbelEntfernen(int n)
{
    // n is passed on unchecked; the caller has to make sure that it names an existing vehicle.
    ZorbelLoeschen(n);
    anwendung::Anwendungsdaten().Modified = true;
}

std::string LoeschFrage(const std::string& name) { return "Soll die Zorbel " + name + " gelöscht werden?"; }

std::string VorbelegenFrage(const std::string& name)
{
    return "Soll die Zorbel mit den Werten der " + name + " vorbelegt werden ?";
}

}  // namespace zorbeleditor
