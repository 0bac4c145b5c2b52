/*
 * Reads and writes two kinds of stage collection: text lists of key and value lines, and a binary
 * database of fixed-size records. Both readers fetch the whole file, check each number against the
 * limit for typed input, and collect the rejected ones for a message built by one shared function.
 * Both writers first build the complete content in memory and then hand it to the atomic save. A
 * list is sorted before it is written, while the database keeps its order.
 */
#include "vehicles/model/stufendateien.hpp"

#include "core/eingabepruefung.hpp"
#include "core/zahlenformat.hpp"
#include "core/zitat.hpp"
#include "platform/atomic_save.hpp"
#include "platform/cp1252.hpp"
#include "vehicles/model/zorbelordner.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

// Works on a copy and replaces just the first point, so "12.5" is converted as "12,5". A second
// point stays in the text for the converter to judge.
bool StrToFloatMitPunkt(const std::string& text, double& wert)
{
    std::string t = text;
    const auto p = t.find('.');
    if (p != std::string::npos)
        t[p] = ',';
    return zahlen::TextZuZahl(t, wert, false);
}

namespace {

// Turns the decimal comma of the formatted number into the point used in the list files;
// StrToFloatMitPunkt turns it back when reading.
std::string mit_punkt(double v)
{
    std::string s = zahlen::FormatFest(v, 1, false);
    for (char& c : s)
        if (c == ',')
            c = '.';
    return s;
}

// Shifting the bit pattern out from the lowest byte makes the file independent of the byte order
// of the machine: 1.0 gives six zero bytes, then F0 and 3F.
void lege_double(std::string& out, double v)
{
    const auto u = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

double hole_double(const char* p)
{
    std::uint64_t u = 0;
    // The step through unsigned char matters where char is signed: a byte such as F0 would
    // otherwise be sign-extended and set all higher bits of the result.
    for (int i = 0; i < 8; ++i)
        u |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return std::bit_cast<double>(u);
}

}  // namespace

std::string NichtUebernommeneWerte(const std::string& kopf, const std::vector<std::string>& zeilen, long long anzahl,
                                   const std::string& schluss)
{
    std::string t = kopf;
    for (std::size_t k = 0; k < zeilen.size() && k < kGezeigteWerte; ++k)
        t += "\r" + zeilen[k];
    // `anzahl` may be larger than the number of lines passed, since callers stop collecting at the
    // limit but go on counting. With 14 rejected values and 10 lines the note ends with 4 further
    // ones.
    const long long gezeigt = static_cast<long long>(std::min(zeilen.size(), kGezeigteWerte));
    if (anzahl > gezeigt)
        t += zahlen::Format("\r... und %d weitere Werte.", {anzahl - gezeigt});
    return t + "\r" + schluss;
}

void SchluesselwertZeilen(const std::string& text,
                          const std::function<void(const std::string& key, const std::string& wert)>& f)
{
    size_t a = 0;
    while (a < text.size()) {
        size_t e = text.find('\n', a);
        // The start of the next line is fixed before `e` is moved back over a CR; computing it
        // afterwards would land on the line feed again.
        const size_t naechste = e == std::string::npos ? text.size() : e + 1;
        if (e == std::string::npos)
            e = text.size();
        // The test e > a keeps an empty line from looking at the character before its own start.
        if (e > a && text[e - 1] == '\r')
            --e;
        const std::string zeile = text.substr(a, e - a);
        a = naechste;
        const auto gl = zeile.find('=');
        if (gl == std::string::npos)
            continue;
        std::string key = zeile.substr(0, gl);
        // Plain ASCII arithmetic instead of a locale function, so other bytes of the key pass
        // through unchanged.
        for (char& c : key)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        f(key, zeile.substr(gl + 1));
    }
}

Ladeergebnis StufenlisteLesen(const std::string& datei, Stufenfeld& liste)
{
    Ladeergebnis erg;
    const std::string pfad = ZorbelDatenordner() + DateinamenTeil(datei);
    const platform::ReadResult r = platform::read_file(pfad);
    if (!r.ok) {
        erg.Zustand = r.missing ? Ladezustand::Fehlt : Ladezustand::Fehler;
        erg.Meldung = r.missing ? std::string() : r.error;  // names the file and why
        return erg;
    }
    const std::string text = platform::decode_text_file(r.bytes);
    // The list is emptied only now, after the read has succeeded, which is what keeps the old
    // content on the error paths above.
    liste.Anzahl = 0;
    bool voll = false;
    // The values not taken: the first few named, all counted.
    std::vector<std::string> abgewiesen;
    SchluesselwertZeilen(text, [&](const std::string& key, const std::string& wert) {
        if (key == "NAME") {
            if (liste.Anzahl >= MaxListenstufen) {
                // Besides triggering the message, the flag makes the value lines that follow be
                // skipped. Without it the values of stage 201 would overwrite those of stage 200,
                // which is still the current entry.
                voll = true;
                return;
            }
            ++liste.Anzahl;
            // A new entry starts empty: a key missing in the file must not
            // leave the value the slot held from an earlier list.
            const int n = liste.Anzahl;
            // Entries count from 1, so the raised Anzahl is also the index of the new stage.
            liste.Namen[n] = wert;
            liste.Vollmasse[n] = liste.Leermasse[n] = liste.Impuls[n] = liste.Impulsboden[n] = 0;
            return;
        }
        double* ziel = nullptr;
        const int i = liste.Anzahl;
        if (i < 1 || voll)  // no entry to go to
            return;
        if (key == "VOLL")
            ziel = &liste.Vollmasse[i];
        else if (key == "LEER")
            ziel = &liste.Leermasse[i];
        else if (key == "IMPULS")
            ziel = &liste.Impuls[i];
        else if (key == "IMPULSBODEN")
            ziel = &liste.Impulsboden[i];
        if (!ziel || wert.find_first_not_of(" \t") == std::string::npos)
            return;  // another key, or no value
        // A value must be a number within the limit of typed numbers; a line
        // with one that is not is without effect, and named.
        std::string fehler;
        // Converted into a local first, so a rejected value never reaches the list. If a key
        // occurs twice in one stage, the last accepted value wins.
        double v = 0;
        if (!StrToFloatMitPunkt(wert, v))
            fehler = "Der Wert von " + key + " (\"" + ZitatKuerzen(wert) + "\") ist keine gültige Zahl.";
        else if (const Eingabefehler f = eingabepruefung::Zahl(v, key, "Der Wert von " + key))
            fehler = f.Meldung;
        if (fehler.empty()) {
            *ziel = v;
            return;
        }
        // The text is built for the first few rejections only, but the counter below runs for each
        // of them.
        if (abgewiesen.size() < kGezeigteWerte)
            abgewiesen.push_back(zahlen::Format("Stufe %d (%s): ", {i, ZitatKuerzen(liste.Namen[i])}) + fehler +
                                 " Die Zeile bleibt ohne Wirkung.");
        ++erg.Abgewiesen;
    });
    std::vector<std::string> teile;
    if (voll)
        teile.push_back(zahlen::Format("Die Stufenliste %s enthält mehr als %d Stufen; die weiteren wurden nicht gelesen.",
                                       {pfad, MaxListenstufen}));
    if (erg.Abgewiesen > 0)
        teile.push_back(NichtUebernommeneWerte("Aus der Stufenliste " + pfad + " wurden diese Werte nicht übernommen:",
                                               abgewiesen, erg.Abgewiesen,
                                               "Die Datei bleibt unverändert, solange die Liste nicht gespeichert wird."));
    for (const std::string& t : teile)
        erg.Meldung += (erg.Meldung.empty() ? "" : "\r\r") + t;
    return erg;
}

std::string StufenlisteText(const Stufenfeld& l)
{
    std::string t;
    // Limits the count to the range 0 to MaxListenstufen, so a wrong Anzahl cannot lead the loop
    // outside the arrays.
    const int n = l.Anzahl < 0 ? 0 : (l.Anzahl > MaxListenstufen ? MaxListenstufen : l.Anzahl);
    for (int i = 1; i <= n; ++i) {
        t += "NAME=" + l.Namen[i] + "\r\n";
        t += "VOLL=" + mit_punkt(l.Vollmasse[i]) + "\r\n";
        t += "LEER=" + mit_punkt(l.Leermasse[i]) + "\r\n";
        t += "IMPULS=" + mit_punkt(l.Impuls[i]) + "\r\n";
        t += "IMPULSBODEN=" + mit_punkt(l.Impulsboden[i]) + "\r\n";
    }
    return t;
}

std::string StufenlisteSchreiben(const std::string& datei, Stufenfeld& liste)
{
    // Sorts the caller's list itself, not a copy: stage indices held from before the call may mean
    // another stage afterwards, even if saving fails.
    StufenfeldSortieren(liste);
    const std::string pfad = ZorbelDatenordner() + DateinamenTeil(datei);
    // Windows-1252, or UTF-8 with byte-order mark for a name that code page
    // cannot hold (the reader takes both).
    const std::string text = StufenlisteText(liste);
    const platform::SaveResult r =
        platform::save_atomic(pfad, platform::encode_text_file(text, !platform::cp1252_darstellbar(text)));
    return r.ok ? std::string() : r.error;
}

Ladeergebnis StufendatenbankLesen(const std::string& pfad, TStufenfeld& db)
{
    Ladeergebnis erg;
    db.clear();
    const platform::ReadResult r = platform::read_file(pfad);
    if (!r.ok) {
        erg.Zustand = r.missing ? Ladezustand::Fehlt : Ladezustand::Fehler;
        erg.Meldung = r.missing ? std::string() : r.error;  // names the file and why
        return erg;
    }
    // Integer division drops a partial record at the end: 250 bytes give 3 records, and the last
    // 10 bytes are not read.
    const size_t n = r.bytes.size() / Stufenrecordgroesse;
    db.reserve(n);
    bool gekappt = false;
    std::vector<std::string> abgewiesen;
    for (size_t k = 0; k < n; ++k) {
        const char* p = r.bytes.data() + k * Stufenrecordgroesse;
        // The first byte of a record is the name length. Read as unsigned it can be up to 255, but
        // the name field has 31 bytes, so a larger length would run into the numbers behind it.
        size_t laenge = static_cast<unsigned char>(p[0]);
        const bool lang = laenge > 31;
        if (lang)
            laenge = 31;
        Stufentyp s;
        s.Name.assign(p + 1, laenge);
        // Keeps the whole name field, including the bytes behind the name's end, so that
        // StufendatenbankBytes can write them back unchanged.
        s.Namensbytes.assign(p + 1, 31);
        // The numbers start at 32, after the length byte and 31 name bytes; six of them at 8 bytes
        // each end exactly at 80. StufendatenbankBytes must keep the same order.
        s.Vollmasse = hole_double(p + 32);
        s.Leermasse = hole_double(p + 40);
        s.Impuls = hole_double(p + 48);
        s.Schub = hole_double(p + 56);
        s.SchubBoden = hole_double(p + 64);
        s.Flaeche = hole_double(p + 72);
        // Every value within the limit of typed numbers; one beyond (NaN,
        // infinity, 1E308) is not taken: the field holds 0, the record stays.
        const std::pair<const char*, double*> werte[] = {{"Vollmasse", &s.Vollmasse}, {"Leermasse", &s.Leermasse},
                                                         {"Impuls", &s.Impuls},       {"Schub", &s.Schub},
                                                         {"SchubBoden", &s.SchubBoden}, {"Flaeche", &s.Flaeche}};
        // The pointers refer to the fields of `s`, so this check has to run before `s` is moved
        // into the database.
        for (const auto& [feld, wert] : werte) {
            const Eingabefehler fehler = eingabepruefung::Zahl(*wert, std::string(feld), std::string("Der Wert von ") + feld);
            if (!fehler)
                continue;
            *wert = 0;
            if (abgewiesen.size() < kGezeigteWerte)
                abgewiesen.push_back(zahlen::Format("Stufe %d (%s): ", {static_cast<long long>(k + 1),
                                                                        ZitatKuerzen(StufennameText(s))}) +
                                     fehler.Meldung + " Stattdessen gilt der Wert 0.");
            ++erg.Abgewiesen;
        }
        gekappt = gekappt || lang;
        db.push_back(std::move(s));
    }
    if (gekappt)
        erg.Meldung = "Die Stufendatenbank " + pfad + " enthält Namen mit mehr als 31 Zeichen; sie wurden gekürzt.";
    if (erg.Abgewiesen > 0)
        erg.Meldung += (erg.Meldung.empty() ? "" : "\r\r") +
                       NichtUebernommeneWerte("Aus der Stufendatenbank " + pfad + " wurden diese Werte nicht übernommen:",
                                              abgewiesen, erg.Abgewiesen,
                                              "Die Datei bleibt unverändert, solange die Datenbank nicht geändert wird.");
    return erg;
}

// Builds each record as 1 length byte, 31 name bytes and 48 bytes of numbers. Any change to this
// layout must be made in StufendatenbankLesen as well.
std::string StufendatenbankBytes(const TStufenfeld& db)
{
    std::string out;
    out.reserve(db.size() * Stufenrecordgroesse);
    for (const Stufentyp& s : db) {
        const size_t laenge = s.Name.size() > 31 ? 31 : s.Name.size();
        out.push_back(static_cast<char>(laenge));
        std::string namen = s.Name.substr(0, laenge);
        // The bytes kept from reading are reused if they still begin with the current name, so an
        // unchanged record keeps its name field byte for byte. After a rename that does not match
        // them, the new name is padded with zeros instead.
        if (s.Namensbytes.size() == 31 && s.Namensbytes.compare(0, laenge, namen) == 0)
            namen = s.Namensbytes;
        namen.resize(31, '\0');
        out += namen;
        lege_double(out, s.Vollmasse);
        lege_double(out, s.Leermasse);
        lege_double(out, s.Impuls);
        lege_double(out, s.Schub);
        lege_double(out, s.SchubBoden);
        lege_double(out, s.Flaeche);
    }
    return out;
}

// Takes its records from the global Stufendatenbank, whereas StufendatenbankLesen fills whichever
// collection the caller passes.
std::string StufendatenbankSchreiben(const std::string& pfad)
{
    const platform::SaveResult r = platform::save_atomic(pfad, StufendatenbankBytes(Stufendatenbank));
    return r.ok ? std::string() : r.error;
}
