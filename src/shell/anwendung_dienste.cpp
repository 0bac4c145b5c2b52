/*
 * Keeps the state and the hooks that the main window shares with the rest of the program, each in
 * a function-local static built at its first use. Start-up work is registered first, then run in
 * ascending order, and its counterpart runs backwards at the end. The close sequence is split into
 * a pure decision and a routine that carries it out through the hooks. No lock guards these lists,
 * so the calls belong on one thread.
 */
#include "shell/anwendung_dienste.hpp"

#include <algorithm>
#include <vector>

#include "core/zahlenformat.hpp"

namespace anwendung {

namespace {
struct Init {
    double reihenfolge;
    size_t nr;
    std::string name;
    std::function<void()> init;
    std::function<void()> fini;
};
std::vector<Init>& inits()
{
    static std::vector<Init> v;
    return v;
}
// Points into the vector of inits(), so a registration made after the start can move the entries
// and leave these pointers dangling; register everything beforehand.
std::vector<Init*>& gestartet()
{
    static std::vector<Init*> v;
    return v;
}

std::string dateiname_teil(const std::string& pfad)
{
    const size_t p = pfad.find_last_of("/\\");
    return p == std::string::npos ? pfad : pfad.substr(p + 1);
}
}  // namespace

Zustand& Anwendungsdaten()
{
    static Zustand z;
    return z;
}

Dienste& AnwendungsDienste()
{
    static Dienste d;
    return d;
}

std::string Fenstertitel(const std::string& dateiname, int anzahl)
{
    return zahlen::Format("Zorbel [%s] mit %d Trägern", {dateiname_teil(dateiname), anzahl});
}

int Zorbelanzahl()
{
    const auto& f = AnwendungsDienste().Zorbelanzahl;
    return f ? f() : 0;
}

namespace {
struct Beobachter {
    int nummer;
    std::function<void()> f;
};
std::vector<Beobachter>& beobachter()
{
    static std::vector<Beobachter> v;
    return v;
}
}  // namespace

void Liste_Aktualisieren()
{
    if (const auto& f = AnwendungsDienste().TitelAktualisieren)
        f();
    // A listener may add or remove listeners (a window closed by what it
    // does): call a copy, and skip the ones removed meanwhile.
    const std::vector<Beobachter> jetzt = beobachter();
    for (const Beobachter& b : jetzt) {
        const auto& v = beobachter();
        // Listeners are matched by number because std::function objects cannot be compared. One
        // added during this round is missing from the copy and gets its first call in the next
        // round.
        if (std::any_of(v.begin(), v.end(), [&](const Beobachter& x) { return x.nummer == b.nummer; }) && b.f)
            b.f();
    }
}

int RegistriereListenBeobachter(std::function<void()> f)
{
    static int naechste = 0;
    beobachter().push_back({++naechste, std::move(f)});
    return naechste;
}

void EntferneListenBeobachter(int nummer)
{
    auto& v = beobachter();
    v.erase(std::remove_if(v.begin(), v.end(), [nummer](const Beobachter& b) { return b.nummer == nummer; }), v.end());
}

void RegistriereInitialisierung(double reihenfolge, const std::string& name,
                                std::function<void()> init, std::function<void()> fini)
{
    inits().push_back({reihenfolge, inits().size(), name, std::move(init), std::move(fini)});
}

void InitialisierungenAusfuehren()
{
    auto& v = inits();
    // Sorting moves the entries, so it has to be finished before their addresses are taken below.
    std::stable_sort(v.begin(), v.end(),
                     [](const Init& a, const Init& b) { return a.reihenfolge < b.reihenfolge; });
    gestartet().clear();
    for (auto& i : v) {
        if (i.init)
            i.init();
        // Reached after init has returned: if it throws, this entry and the later ones stay out,
        // and their fini is not run.
        gestartet().push_back(&i);
    }
}

void FinalisierungenAusfuehren()
{
    auto& g = gestartet();
    for (auto it = g.rbegin(); it != g.rend(); ++it)
        if ((*it)->fini)
            (*it)->fini();
    g.clear();
}

void InitialisierungenLeeren()
{
    gestartet().clear();
    inits().clear();
}

SchliessSchritte SchliessEntscheidung(bool geaendert, Antwort antwort)
{
    SchliessSchritte s;
    if (!geaendert) {
        s.sicherung = true;
        return s;
    }
    switch (antwort) {
    case Antwort::Ja:
        s.speichern = true;
        s.sicherung = true;
        break;
    case Antwort::Nein:
        break;  // nothing saved, no backup
    case Antwort::Abbruch:
        s.sicherung = true;
        s.schliesst = false;
        break;
    }
    return s;
}

bool SchliessAblauf(const std::function<Antwort()>& frage)
{
    Dienste& d = AnwendungsDienste();
    if (d.SimulationStoppen)
        d.SimulationStoppen();
    const bool geaendert = Anwendungsdaten().Modified;
    // Without a question function a changed list is treated as answered with Ja, so it is saved.
    const Antwort a = geaendert && frage ? frage() : Antwort::Ja;
    SchliessSchritte s = SchliessEntscheidung(geaendert, a);
    if (s.speichern && d.Speichern) {
        d.Speichern();
        // A save the user cancelled (no file name chosen) or that failed
        // leaves the list changed: the window stays open, as after "Abbruch",
        // rather than closing with the changes lost.
        if (Anwendungsdaten().Modified)
            s.schliesst = false;
    }
    // Comes after the save and also runs when that failed, so a backup is written even if the
    // window then stays open.
    if (s.sicherung && d.SicherungSchreiben)
        d.SicherungSchreiben(Anwendungsdaten().Verzeichnis + kSicherungsdatei);
    return s.schliesst;
}

}  // namespace anwendung
