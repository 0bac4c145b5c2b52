#pragma once
// Single-instance guard: one running copy per program file. The first start
// takes a lock file and listens on a local socket whose name is derived from
// the program's full path; a later start finds the lock taken, connects,
// hands over its process id and command line and ends when the running copy
// refuses it. The lock makes two starts at the same moment safe: exactly one
// of them gets it.

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

namespace anwendung {

class TEinzelinstanz : public QObject {
    Q_OBJECT
public:
    enum class Ergebnis {
        Erste,       // no other copy runs: this one now answers later starts
        Abgewiesen,  // a running copy refused this start: end the process
        Angenommen,  // a running copy allowed it or did not answer: go on
    };
    // Reply codes (the same in every copy of the program).
    static constexpr quint32 kAbgewiesen = 0x5A52424Eu;
    static constexpr quint32 kAngenommen = 0x5A52424Au;

    // At most one guard per process; a second raises std::runtime_error with
    // "Es kann nur ein einziges TInstanceCheck-Objekt erstellt werden".
    explicit TEinzelinstanz(const QString& programm_pfad, QObject* parent = nullptr);
    ~TEinzelinstanz() override;

    // Looks for a running copy and hands it `argumente` (the whole command
    // line, program path first), or becomes the one that answers.
    Ergebnis Pruefen(const QStringList& argumente, int wartezeit_ms = 5000);

    // Asked for every later start (process id, its command line); returns
    // Allow. Without a handler every later start is allowed.
    std::function<bool(quint32 pid, const QStringList& params)> OnNewInstance;

    // Socket and lock-file paths for a program path (in the user's runtime
    // folder).
    static QString ServerName(const QString& programm_pfad);
    static QString LockPfad(const QString& programm_pfad);

    // The client side on its own: connects to `server`, sends, and returns
    // the reply (0 when there was none). Usable from any thread.
    static quint32 Senden(const QString& server, quint32 pid, const QStringList& argumente, int wartezeit_ms);

private:
    void neueVerbindung();

    QString name_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
};

}  // namespace anwendung
