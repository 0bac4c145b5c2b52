/*
 * Runs FCEA2 as a child process for one operating point and turns its end into a result, an empty
 * value or a Rechenfehler. CEAPunktRechnen checks the point, writes the input file, has
 * FCEA2Ausfuehren run the program and then reads the result file. The wait is a local event loop
 * that the process signals, the time limit or the polled stop flag can leave. Since that loop
 * keeps handling window events, a second call could arrive during a wait; the shared flag g_laeuft
 * refuses it.
 */
#include "vehicles/model/fcea_qt.hpp"

#include <QComboBox>
#include <QEventLoop>
#include <QProcess>
#include <QString>
#include <QTimer>

#include <filesystem>
#include <system_error>

#include "core/keepalive.hpp"
#include "core/zahlenformat.hpp"
#include "shell/rechner/formular_qt.hpp"

namespace {

constexpr std::chrono::milliseconds kStandardLimit{30000};
std::chrono::milliseconds g_limit = kStandardLimit;
long long g_starts = 0;
bool g_laeuft = false;

// Interval at which the wait looks at the stop flag.
constexpr int kStoppIntervallMs = 10;

// Holds g_laeuft for the length of one run and clears it on every way out, exceptions included. A
// refused second run throws inside the constructor, so its destructor does not run and the flag of
// the first run stays set.
class LaufMarke {
public:
    LaufMarke()
    {
        if (g_laeuft)
            throw Rechenfehler(LaufSperre::Meldung);
        g_laeuft = true;
    }
    ~LaufMarke() { g_laeuft = false; }
    LaufMarke(const LaufMarke&) = delete;
    LaufMarke& operator=(const LaufMarke&) = delete;
};

}  // namespace

void SetzeFCEA2Zeitlimit(std::chrono::milliseconds limit) { g_limit = limit.count() > 0 ? limit : kStandardLimit; }

long long FCEA2Starts() { return g_starts; }

QComboBox* TreibstoffListe(QWidget* eltern, const char* name, bool oxidatoren)
{
    auto* c = new QComboBox(eltern);
    c->setObjectName(QString::fromLatin1(name));
    const int n = oxidatoren ? kOxidatorAnzahl : kBrennstoffAnzahl;
    // Stops at n because the second half of the table holds the temperatures, not names.
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
        c->addItem(QString::fromUtf8(oxidatoren ? Oxidatortabelle[i] : Brennstofftabelle[i]));
    // Qt selects the first item added to an empty list, so the choice has to be cleared after
    // filling.
    c->setCurrentIndex(-1);
    return c;
}

FCEA2Ende FCEA2Ausfuehren()
{
    if (FCEA2Pfad().empty())
        throw Rechenfehler(FCEA2FehltMeldung());
    LaufMarke marke;
    const std::string ordner = FCEA2Ordner();
    // The standard input is written anew for every run: a "junk" deleted
    // since the dialog was opened would make the start fail with a message
    // about the program.
    CEAJunkSchreiben();

    // A result of an earlier run must never count for this one.
    std::error_code ec;
    // The error code of the removal is not looked at; whether the file is still there decides.
    std::filesystem::remove(CEAPlotPfad(), ec);
    if (std::filesystem::exists(CEAPlotPfad(), ec))
        throw Rechenfehler("Die alte Ergebnisdatei " + CEAPlotPfad() + " kann nicht gelöscht werden.");

    QProcess prozess;
    prozess.setProgram(QText(FCEA2Pfad()));
    prozess.setWorkingDirectory(QText(ordner));
    prozess.setStandardInputFile(QText(ordner + "junk"));
    prozess.setStandardOutputFile(QProcess::nullDevice());
    prozess.setStandardErrorFile(QProcess::nullDevice());

    enum class Ende { Laeuft, Fertig, Fehlstart, Zeit, Gestoppt };
    Ende ende = Ende::Laeuft;
    QEventLoop schleife;
    QTimer limit;
    limit.setSingleShot(true);
    QTimer stopp;
    stopp.setInterval(kStoppIntervallMs);
    // The first reason wins. Killing the process below makes it emit finished as well, which must
    // not turn a timeout or a stop into Fertig.
    const auto beenden = [&](Ende e) {
        if (ende != Ende::Laeuft)
            return;
        ende = e;
        schleife.quit();
    };
    QObject::connect(&prozess, &QProcess::finished, &schleife, [&] { beenden(Ende::Fertig); });
    QObject::connect(&prozess, &QProcess::errorOccurred, &schleife, [&](QProcess::ProcessError f) {
        // Other errors are left to the finished signal; a process that failed to start never emits
        // that one.
        if (f == QProcess::FailedToStart)
            beenden(Ende::Fehlstart);
    });
    QObject::connect(&limit, &QTimer::timeout, &schleife, [&] { beenden(Ende::Zeit); });
    QObject::connect(&stopp, &QTimer::timeout, &schleife, [&] {
        if (SimulationAbgebrochen())
            beenden(Ende::Gestoppt);
    });

    ++g_starts;
    prozess.start(QIODevice::ReadOnly);
    // A failed start can be reported inside start() itself. A quit() before exec() has no effect,
    // so the loop must not be entered once ende is set.
    if (ende == Ende::Laeuft && SimulationAbgebrochen())
        ende = Ende::Gestoppt;
    if (ende == Ende::Laeuft) {
        limit.start(g_limit);
        stopp.start();
        schleife.exec();
    }
    if (prozess.state() != QProcess::NotRunning) {
        // Killed, then reaped, so no zombie is left behind.
        prozess.kill();
        prozess.waitForFinished(5000);
    }
    switch (ende) {
    case Ende::Fehlstart:
        throw Rechenfehler("FCEA2 konnte nicht gestartet werden: " + FCEA2Pfad() +
                           "\rEs muss ein ausführbares Programm für Linux sein.");
    case Ende::Zeit:
        // Rounds up to whole seconds: a limit of 1500 ms is reported as 2, one of 30000 ms as 30.
        throw Rechenfehler(zahlen::Format("FCEA2 hat nach %d Sekunden kein Ergebnis geliefert und wurde beendet.",
                                          {static_cast<long long>((g_limit.count() + 999) / 1000)}));
    case Ende::Gestoppt:
        return FCEA2Ende::Gestoppt;
    default:
        // The program may have written a result before it failed.
        return prozess.exitStatus() == QProcess::NormalExit && prozess.exitCode() == 0 ? FCEA2Ende::Fertig
                                                                                      : FCEA2Ende::Gescheitert;
    }
}

std::optional<CEAErgebnis> CEAPunktRechnen(const CEABetriebspunkt& p)
{
    if (const Eingabefehler f = CEAPunktPruefen(p))
        throw Rechenfehler(f);
    if (FCEA2Pfad().empty())
        throw Rechenfehler(FCEA2FehltMeldung());
    // The input must be on disk before the program starts, since it is the run's only source for
    // the point.
    CEAEingabeSchreiben(p);
    if (FCEA2Ausfuehren() != FCEA2Ende::Fertig)
        return std::nullopt;
    return CEAErgebnisLesen();
}
