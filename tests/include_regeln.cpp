// Checks the #include lines and the type names of a source tree (src/ of the
// project) against the layout rules and prints every breach; exit code 1
// when there is one.
//
//  1. No include cycle: a unit (a .hpp/.cpp pair of one stem; an internal
//     header "<stem>_intern.hpp" belongs to the unit <stem>) never reaches
//     itself through the includes of its files.
//  2. A Qt-free file (any whose stem does not end in _dialog, _window,
//     _widget or _qt) includes no Qt header and no header of the Qt side.
//  3. A file of a wing (src/<subsystem>/<wing>/...) includes no file of the
//     Qt side of another wing: no dialog, no menu file, no window, widget or
//     other _qt file. The shell's sub-folders are no wings: the dialog kit
//     (shell/rechner/) serves every dialog. A subsystem's model/ is the
//     floor its wings share, so its Qt services (no dialog, no menu file)
//     serve every wing. A wing that extends another wing's window (its
//     commands register into that window) includes the window it extends.
//  4. One type name, one type: no two files define a class, struct, union or
//     enum of the same name in the same named namespace (or outside any).
//     The program would hold two layouts under one name, and the linker
//     keeps only one of their inline member functions. Types in an
//     anonymous namespace or inside a class or function are not affected.
//  5. A file includes a header once: a second #include of the same header
//     (the same <...> name, or a quoted one that finds the same file) is a
//     leftover.
//  6. The platform stand-ins (platform/) are the lowest floor: their files
//     include no project file outside platform/.
//  7. The chart module (charts/) stands below the subsystems: its Qt-free
//     files, the chart description, include only charts/, core/ and
//     platform/; its windows and dialogs also the shell's services and
//     dialog kit (shell/), never a subsystem's file.
//  8. The core (core/) stands on the platform stand-ins alone: its files
//     include only core/ and platform/ files.
//  9. The shell (shell/) includes no calculator: no file of a subsystem
//     folder (anything but shell/, charts/, core/ and platform/).
// 10. The result-table model (shell/ausgabe/) is Qt-free and stands with
//     the core and the chart description: its files include only
//     shell/ausgabe/, core/, platform/ and the Qt-free files of charts/.
// 11. A value that is no finite number is refused through the one input
//     check (core/eingabepruefung.hpp), whose forms take the message: no
//     `if` outside core/ tests a value with isfinite, isnan, isinf or
//     AlleEndlich and gives a message in its branches (throws a
//     Rechenfehler, calls FehlerWerfen, returns a braced message starting
//     with a text or a k-constant, assigns to a *fehler or *Fehler, names
//     a Meldung). A test that only leaves out a row or picks a formula
//     gives no message and stays.
// The floors: app -> subsystem dialogs -> shell and chart windows ->
// calculation code -> core, result-table model, chart description,
// platform. Rule 2 keeps the calculation code (every Qt-free file) from
// including a dialog or window; rules 6 to 10 keep the floors below it
// from reaching up.
//
// Usage: include_regeln <source folder>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Datei {
    std::string pfad;                    // relative to the source folder, with "/"
    std::vector<std::string> projekt;    // project headers it includes (resolved)
    std::vector<std::string> system;     // <...> headers it includes
    std::vector<std::string> typen;      // types it defines at namespace scope ("ns::Name", "Name")
    std::vector<std::string> doppelt;    // headers included a second time, as written
    std::vector<int> von_hand;           // lines of an `if` that refuses a non-finite value by hand
};

std::string stamm(const std::string& pfad)
{
    const auto punkt = pfad.rfind('.');
    return punkt == std::string::npos ? pfad : pfad.substr(0, punkt);
}

bool endet_mit(const std::string& s, const std::string& e)
{
    return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

std::string einheit(const std::string& pfad)
{
    std::string s = stamm(pfad);
    if (endet_mit(s, "_intern"))
        s.resize(s.size() - 7);
    return s;
}

bool qt_seite(const std::string& pfad)
{
    const std::string s = stamm(pfad);
    for (const char* e : {"_dialog", "_window", "_widget", "_qt"})
        if (endet_mit(s, e))
            return true;
    return false;
}

// A header of Qt: <QString>, <QtCore/QString>, or the lower-case <qstring.h>
// (the standard library has no header "q*.h").
bool qt_header(const std::string& h)
{
    return h.rfind("Q", 0) == 0 || (h.rfind("q", 0) == 0 && endet_mit(h, ".h"));
}

// The floor of a file: the first folder of its path ("core", "shell", ...;
// the file name itself for a file directly in the source folder).
std::string boden(const std::string& pfad) { return pfad.substr(0, pfad.find('/')); }

// Wings whose commands extend another wing's window: {extension, host}.
const std::set<std::pair<std::string, std::string>> erweitert = {
    {"ascent/analysis", "ascent/designer"},
};

// "vehicles/payload/x.hpp" -> "vehicles/payload"; empty outside a wing
// (files directly in a subsystem folder, or in src/ itself).
std::string fluegel(const std::string& pfad)
{
    const auto a = pfad.find('/');
    if (a == std::string::npos)
        return {};
    const auto b = pfad.find('/', a + 1);
    if (b == std::string::npos)
        return {};
    return pfad.substr(0, b);
}

// The text without comments, string and character literals (their quotes
// kept) and preprocessor lines; every line break stays, so lines keep
// their numbers.
std::string ohne_kommentare(const std::string& t)
{
    std::string r;
    r.reserve(t.size());
    std::size_t i = 0;
    bool zeilenanfang = true;
    while (i < t.size()) {
        const char c = t[i];
        if (zeilenanfang && c == '#') {
            // A directive, with its continuation lines.
            while (i < t.size() && !(t[i] == '\n' && t[i - 1] != '\\'))
                ++i;
            continue;
        }
        if (c == '/' && i + 1 < t.size() && t[i + 1] == '/') {
            while (i < t.size() && t[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && i + 1 < t.size() && t[i + 1] == '*') {
            const auto e = t.find("*/", i + 2);
            const std::size_t ende = e == std::string::npos ? t.size() : e + 2;
            r += ' ';
            r.append(static_cast<std::size_t>(std::count(t.begin() + static_cast<std::ptrdiff_t>(i),
                                                         t.begin() + static_cast<std::ptrdiff_t>(ende), '\n')),
                     '\n');
            i = ende;
            continue;
        }
        if (c == 'R' && i + 1 < t.size() && t[i + 1] == '"' && (i == 0 || !(std::isalnum(static_cast<unsigned char>(t[i - 1])) || t[i - 1] == '_'))) {
            // Raw string R"x(...)x".
            const auto klammer = t.find('(', i + 2);
            if (klammer != std::string::npos) {
                const std::string ende = ")" + t.substr(i + 2, klammer - i - 2) + "\"";
                const auto e = t.find(ende, klammer);
                const std::size_t bis = e == std::string::npos ? t.size() : e + ende.size();
                r += "\"\"";
                r.append(static_cast<std::size_t>(std::count(t.begin() + static_cast<std::ptrdiff_t>(i),
                                                             t.begin() + static_cast<std::ptrdiff_t>(bis), '\n')),
                         '\n');
                i = bis;
                continue;
            }
        }
        if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(t[i - 1]))))) {
            // A literal (a quote after a digit separates digits: 1'000).
            std::size_t j = i + 1;
            while (j < t.size() && t[j] != c && t[j] != '\n')
                j += t[j] == '\\' ? 2 : 1;
            i = j + 1;
            r += c;
            r += c;
            zeilenanfang = false;
            continue;
        }
        r += c;
        if (c == '\n')
            zeilenanfang = true;
        else if (!std::isspace(static_cast<unsigned char>(c)))
            zeilenanfang = false;
        ++i;
    }
    return r;
}

// The types a file defines at namespace scope, qualified with their named
// namespaces; nothing from an anonymous namespace, a class or a function.
std::vector<std::string> typdefinitionen(const std::string& text)
{
    // Tokens: identifiers, "::" and single punctuation characters.
    std::vector<std::string> tok;
    const std::string t = ohne_kommentare(text);
    for (std::size_t i = 0; i < t.size();) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (std::isalpha(c) || c == '_') {
            std::size_t j = i;
            while (j < t.size() && (std::isalnum(static_cast<unsigned char>(t[j])) || t[j] == '_'))
                ++j;
            tok.push_back(t.substr(i, j - i));
            i = j;
        } else if (c == ':' && i + 1 < t.size() && t[i + 1] == ':') {
            tok.push_back("::");
            i += 2;
        } else {
            tok.push_back(std::string(1, t[i]));
            ++i;
        }
    }
    struct Ebene {
        bool ns;           // a namespace
        std::string name;  // its name; empty for an anonymous one
    };
    std::vector<Ebene> ebenen;
    std::vector<std::string> typen;
    const auto im_namensraum = [&] {
        return std::all_of(ebenen.begin(), ebenen.end(), [](const Ebene& e) { return e.ns && !e.name.empty(); });
    };
    for (std::size_t i = 0; i < tok.size(); ++i) {
        const std::string& w = tok[i];
        if (w == "namespace") {
            std::string name;
            std::size_t j = i + 1;
            while (j < tok.size() && tok[j] != "{" && tok[j] != ";" && tok[j] != "=")
                name += tok[j++];
            if (j < tok.size() && tok[j] == "{") {
                ebenen.push_back({true, name});
                i = j;
            }
        } else if (w == "{") {
            ebenen.push_back({false, {}});
        } else if (w == "}") {
            if (!ebenen.empty())
                ebenen.pop_back();
        } else if ((w == "struct" || w == "class" || w == "union" || w == "enum") &&
                   !(i > 0 && tok[i - 1] == "enum")) {
            std::size_t j = i + 1;
            if (w == "enum" && j < tok.size() && (tok[j] == "class" || tok[j] == "struct"))
                ++j;
            if (j >= tok.size() || !(std::isalpha(static_cast<unsigned char>(tok[j][0])) || tok[j][0] == '_'))
                continue;
            const std::string name = tok[j++];
            if (j < tok.size() && tok[j] == "final")
                ++j;
            // A definition: "{" next, or after a base clause; not a
            // qualified name or a specialisation ("::", "<").
            if (j < tok.size() && tok[j] == ":")
                while (j < tok.size() && tok[j] != "{" && tok[j] != ";" && tok[j] != "(" && tok[j] != ")")
                    ++j;
            if (j >= tok.size() || tok[j] != "{" || !im_namensraum())
                continue;
            std::string voll;
            for (const Ebene& e : ebenen)
                voll += e.name + "::";
            typen.push_back(voll + name);
        }
    }
    return typen;
}

// The position after the bracket that closes the one at `auf`.
std::size_t schliessend(const std::string& t, std::size_t auf)
{
    int tiefe = 0;
    for (std::size_t i = auf; i < t.size(); ++i) {
        if (t[i] == '(' || t[i] == '[' || t[i] == '{')
            ++tiefe;
        else if ((t[i] == ')' || t[i] == ']' || t[i] == '}') && --tiefe == 0)
            return i + 1;
    }
    return t.size();
}

bool wort_bei(const std::string& t, std::size_t i, const std::string& w)
{
    const std::size_t e = i + w.size();
    return t.compare(i, w.size(), w) == 0 &&
           !(e < t.size() && (std::isalnum(static_cast<unsigned char>(t[e])) || t[e] == '_'));
}

std::size_t anweisungsende(const std::string& t, std::size_t i);

// The end of the `if` statement whose condition opens at `auf`, with its
// "else" branch if it has one.
std::size_t if_ende(const std::string& t, std::size_t auf)
{
    std::size_t e = anweisungsende(t, schliessend(t, auf));
    const std::size_t weiter = t.find_first_not_of(" \t\r\n", e);
    if (weiter != std::string::npos && wort_bei(t, weiter, "else"))
        e = anweisungsende(t, weiter + 4);
    return e;
}

// The end of the statement that starts at `i`: a block, an `if` with its
// branches, or everything up to the first ";" outside brackets.
std::size_t anweisungsende(const std::string& t, std::size_t i)
{
    i = t.find_first_not_of(" \t\r\n", i);
    if (i == std::string::npos)
        return t.size();
    if (t[i] == '{')
        return schliessend(t, i);
    if (wort_bei(t, i, "if")) {
        const std::size_t auf = t.find('(', i);
        return auf == std::string::npos ? t.size() : if_ende(t, auf);
    }
    int tiefe = 0;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '(' || c == '[' || c == '{')
            ++tiefe;
        else if (c == ')' || c == ']' || c == '}')
            --tiefe;
        else if (c == ';' && tiefe == 0)
            return i + 1;
    }
    return t.size();
}

// The lines of every `if` that tests a value for finiteness and gives a
// message in its branches (rule 11). `t` is the text without comments and
// literals.
std::vector<int> von_hand_verweigert(const std::string& t)
{
    static const std::regex endlich_test(R"(\b(isfinite|isnan|isinf|AlleEndlich)\s*\()");
    static const std::regex meldung(
        R"(\bthrow\s+\w*Rechenfehler\b|\bFehlerWerfen\s*\(|\breturn\s*\{\s*(""|(\w+::)?k[A-Z]|\w+::[A-Z])|)"
        R"([Ff]ehler\s*=[^=]|\bMeldung)");
    std::vector<int> zeilen;
    int zeile = 1;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\n')
            ++zeile;
        if (!wort_bei(t, i, "if") || (i > 0 && (std::isalnum(static_cast<unsigned char>(t[i - 1])) || t[i - 1] == '_')))
            continue;
        std::size_t auf = t.find_first_not_of(" \t\r\n", i + 2);
        if (auf != std::string::npos && wort_bei(t, auf, "constexpr"))
            auf = t.find_first_not_of(" \t\r\n", auf + 9);
        if (auf == std::string::npos || t[auf] != '(')
            continue;
        const std::size_t zu = schliessend(t, auf);
        if (std::regex_search(t.begin() + static_cast<std::ptrdiff_t>(auf), t.begin() + static_cast<std::ptrdiff_t>(zu),
                              endlich_test) &&
            std::regex_search(t.begin() + static_cast<std::ptrdiff_t>(zu),
                              t.begin() + static_cast<std::ptrdiff_t>(if_ende(t, auf)), meldung))
            zeilen.push_back(zeile);
    }
    return zeilen;
}

std::vector<Datei> einlesen(const fs::path& wurzel)
{
    static const std::regex include_zeile(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Datei> dateien;
    for (const auto& e : fs::recursive_directory_iterator(wurzel)) {
        if (!e.is_regular_file())
            continue;
        const std::string ext = e.path().extension().string();
        if (ext != ".hpp" && ext != ".cpp" && ext != ".h")
            continue;
        Datei d;
        d.pfad = fs::relative(e.path(), wurzel).generic_string();
        std::ifstream in(e.path());
        std::stringstream ganz;
        ganz << in.rdbuf();
        d.typen = typdefinitionen(ganz.str());
        if (boden(d.pfad) != "core")
            d.von_hand = von_hand_verweigert(ohne_kommentare(ganz.str()));
        ganz.clear();
        ganz.seekg(0);
        std::string zeile;
        std::smatch m;
        std::set<std::string> gesehen;
        while (std::getline(ganz, zeile)) {
            if (!std::regex_search(zeile, m, include_zeile))
                continue;
            const std::string ziel = m[2].str();
            const std::string geschrieben = m[1].str() == "<" ? "<" + ziel + ">" : "\"" + ziel + "\"";
            std::string schluessel = geschrieben;
            if (m[1].str() == "<") {
                d.system.push_back(ziel);
            } else if (fs::exists(wurzel / ziel)) {
                // Quoted includes: from the source folder, else beside the file.
                d.projekt.push_back(fs::path(ziel).lexically_normal().generic_string());
                schluessel = d.projekt.back();
            } else if (fs::exists(e.path().parent_path() / ziel)) {
                d.projekt.push_back(
                    fs::relative(e.path().parent_path() / ziel, wurzel).lexically_normal().generic_string());
                schluessel = d.projekt.back();
            }
            if (!gesehen.insert(schluessel).second)
                d.doppelt.push_back(geschrieben);
        }
        dateien.push_back(std::move(d));
    }
    std::sort(dateien.begin(), dateien.end(), [](const Datei& a, const Datei& b) { return a.pfad < b.pfad; });
    return dateien;
}

// Unit graph: which unit includes which (and through which file pair).
using Graph = std::map<std::string, std::map<std::string, std::pair<std::string, std::string>>>;

// Every cycle of the graph, each as one closed path of units.
std::vector<std::vector<std::string>> kreise(const Graph& g)
{
    // Tarjan's strongly connected components; each with more than one unit
    // holds a cycle, of which a shortest one through its first unit is shown.
    std::map<std::string, int> index, tief;
    std::vector<std::string> stapel;
    std::set<std::string> auf_stapel;
    std::vector<std::vector<std::string>> komponenten;
    int zaehler = 0;
    std::function<void(const std::string&)> besuchen = [&](const std::string& v) {
        index[v] = tief[v] = zaehler++;
        stapel.push_back(v);
        auf_stapel.insert(v);
        if (auto it = g.find(v); it != g.end())
            for (const auto& [w, _] : it->second) {
                if (!index.count(w)) {
                    besuchen(w);
                    tief[v] = std::min(tief[v], tief[w]);
                } else if (auf_stapel.count(w)) {
                    tief[v] = std::min(tief[v], index[w]);
                }
            }
        if (tief[v] == index[v]) {
            std::vector<std::string> k;
            std::string w;
            do {
                w = stapel.back();
                stapel.pop_back();
                auf_stapel.erase(w);
                k.push_back(w);
            } while (w != v);
            if (k.size() > 1)
                komponenten.push_back(k);
        }
    };
    for (const auto& [v, _] : g)
        if (!index.count(v))
            besuchen(v);

    std::vector<std::vector<std::string>> ergebnis;
    for (auto& k : komponenten) {
        std::sort(k.begin(), k.end());
        const std::set<std::string> in_k(k.begin(), k.end());
        // Breadth-first from the first unit back to itself, inside the component.
        const std::string start = k.front();
        std::map<std::string, std::string> vorgaenger;
        std::vector<std::string> welle{start};
        bool gefunden = false;
        while (!welle.empty() && !gefunden) {
            std::vector<std::string> naechste;
            for (const auto& v : welle) {
                for (const auto& [w, _] : g.at(v)) {
                    if (!in_k.count(w))
                        continue;
                    if (w == start) {
                        vorgaenger[start] = v;
                        gefunden = true;
                        break;
                    }
                    if (!vorgaenger.count(w)) {
                        vorgaenger[w] = v;
                        naechste.push_back(w);
                    }
                }
                if (gefunden)
                    break;
            }
            welle = std::move(naechste);
        }
        std::vector<std::string> pfad{start};
        for (std::string v = vorgaenger[start]; v != start; v = vorgaenger[v])
            pfad.push_back(v);
        pfad.push_back(start);
        std::reverse(pfad.begin() + 1, pfad.end() - 1);
        ergebnis.push_back(pfad);
    }
    return ergebnis;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: include_regeln <source folder>\n";
        return 2;
    }
    const fs::path wurzel(argv[1]);
    if (!fs::is_directory(wurzel)) {
        std::cerr << "not a folder: " << wurzel << "\n";
        return 2;
    }
    const std::vector<Datei> dateien = einlesen(wurzel);
    int verstoesse = 0;

    Graph g;
    for (const Datei& d : dateien) {
        const std::string a = einheit(d.pfad);
        g[a];
        for (const std::string& z : d.projekt) {
            const std::string b = einheit(z);
            if (a != b && !g[a].count(b))
                g[a][b] = {d.pfad, z};
        }
    }
    for (const auto& kreis : kreise(g)) {
        ++verstoesse;
        std::cout << "include cycle:";
        for (std::size_t i = 0; i + 1 < kreis.size(); ++i) {
            const auto& [von, nach] = g.at(kreis[i]).at(kreis[i + 1]);
            std::cout << "\n    " << von << " includes " << nach;
        }
        std::cout << "\n";
    }

    for (const Datei& d : dateien) {
        if (qt_seite(d.pfad))
            continue;
        for (const std::string& s : d.system)
            if (qt_header(s)) {
                ++verstoesse;
                std::cout << "Qt include in a Qt-free file: " << d.pfad << " includes <" << s << ">\n";
            }
        for (const std::string& z : d.projekt)
            if (qt_seite(z)) {
                ++verstoesse;
                std::cout << "Qt include in a Qt-free file: " << d.pfad << " includes " << z << "\n";
            }
    }

    for (const Datei& d : dateien) {
        const std::string eigener = fluegel(d.pfad);
        if (eigener.empty())
            continue;
        for (const std::string& z : d.projekt) {
            const std::string anderer = fluegel(z);
            if (anderer.empty() || anderer == eigener || anderer.rfind("shell/", 0) == 0)
                continue;
            const std::string s = stamm(z);
            if (endet_mit(s, "_dialog") || endet_mit(s, "_menu_qt")) {
                ++verstoesse;
                std::cout << "another wing's dialog or menu file: " << d.pfad << " includes " << z << "\n";
            } else if (qt_seite(z) && !endet_mit(anderer, "/model") &&
                       !(erweitert.count({eigener, anderer}) && endet_mit(s, "_window"))) {
                ++verstoesse;
                std::cout << "another wing's window or Qt file: " << d.pfad << " includes " << z << "\n";
            }
        }
    }

    std::map<std::string, std::set<std::string>> definiert;
    for (const Datei& d : dateien)
        for (const std::string& typ : d.typen)
            definiert[typ].insert(d.pfad);
    for (const auto& [typ, orte] : definiert)
        if (orte.size() > 1) {
            ++verstoesse;
            std::cout << "one type name in two files: " << typ;
            for (const std::string& o : orte)
                std::cout << "\n    " << o;
            std::cout << "\n";
        }

    for (const Datei& d : dateien)
        for (const std::string& h : d.doppelt) {
            ++verstoesse;
            std::cout << "header included twice: " << d.pfad << " includes " << h << "\n";
        }

    for (const Datei& d : dateien) {
        if (d.pfad.rfind("platform/", 0) != 0)
            continue;
        for (const std::string& z : d.projekt)
            if (z.rfind("platform/", 0) != 0) {
                ++verstoesse;
                std::cout << "platform file includes a higher floor: " << d.pfad << " includes " << z << "\n";
            }
    }

    for (const Datei& d : dateien) {
        if (d.pfad.rfind("charts/", 0) != 0)
            continue;
        for (const std::string& z : d.projekt) {
            const std::string b = boden(z);
            if (b == "charts" || b == "core" || b == "platform" || (b == "shell" && qt_seite(d.pfad)))
                continue;
            ++verstoesse;
            std::cout << "chart file includes a higher floor: " << d.pfad << " includes " << z << "\n";
        }
    }

    for (const Datei& d : dateien) {
        if (boden(d.pfad) != "core")
            continue;
        for (const std::string& z : d.projekt)
            if (boden(z) != "core" && boden(z) != "platform") {
                ++verstoesse;
                std::cout << "core file includes a higher floor: " << d.pfad << " includes " << z << "\n";
            }
    }

    for (const Datei& d : dateien) {
        if (boden(d.pfad) != "shell")
            continue;
        for (const std::string& z : d.projekt) {
            const std::string b = boden(z);
            if (b == "shell" || b == "charts" || b == "core" || b == "platform")
                continue;
            ++verstoesse;
            std::cout << "shell file includes a calculator: " << d.pfad << " includes " << z << "\n";
        }
    }

    for (const Datei& d : dateien) {
        if (d.pfad.rfind("shell/ausgabe/", 0) != 0)
            continue;
        for (const std::string& z : d.projekt) {
            const std::string b = boden(z);
            if (z.rfind("shell/ausgabe/", 0) == 0 || b == "core" || b == "platform" || (b == "charts" && !qt_seite(z)))
                continue;
            ++verstoesse;
            std::cout << "result-table model includes a higher floor: " << d.pfad << " includes " << z << "\n";
        }
    }

    for (const Datei& d : dateien)
        for (int zeile : d.von_hand) {
            ++verstoesse;
            std::cout << "non-finite value refused by hand, not through eingabepruefung: " << d.pfad << ":" << zeile
                      << "\n";
        }

    if (verstoesse == 0)
        std::cout << dateien.size() << " files: no include cycle, no Qt include in a Qt-free file, "
                  << "no other wing's dialog, menu, window or Qt file included, no type name defined twice, "
                  << "no header included twice, no platform, core, result-table or chart file including a "
                  << "higher floor, no calculator included by the shell, no non-finite value refused by hand\n";
    return verstoesse == 0 ? 0 : 1;
}
