#pragma once
// Single-instance guard: one running copy per program file. The first start
// takes a lock file and listens on a local socket whose name is derived from
// the program's full path; a later start finds the lock taken, connects,
// hands over its process id and command line and ends when the running copy
// refuses it. The lock makes two starts at the same moment safe: exactly one
// of them gets it, and a start that finds the lock taken never runs beside
// the copy holding it.

#include <QLocalServer>
#include <QLockFile>
#include <QLocalSocket>
#include <QObject>
#include <QPointer>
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
        Angenommen,  // the running copy allowed it: go on
    };
    // Reply codes (the same in every copy of the program).
    static constexpr quint32 kAbgewiesen = 0x5A52424Eu;
    static constexpr quint32 kAngenommen = 0x5A52424Au;

    // At most one guard per process; a second raises std::runtime_error with
    // "Es kann nur ein einziges TInstanceCheck-Objekt erstellt werden".
    explicit TEinzelinstanz(const QString& programm_pfad, QObject* parent = nullptr);
    ~TEinzelinstanz() override;

    // Looks for a running copy and hands it `argumente` (the whole command
    // line, program path first), or becomes the one that answers. While
    // another copy holds the lock this start waits (bounded) for its answer
    // or for the lock; a copy that holds the lock but gives no answer in
    // time still counts as running: the result is then Abgewiesen.
    Ergebnis Pruefen(const QStringList& argumente, int wartezeit_ms = 5000);

    // Asked for every later start (process id, its command line); returns
    // Allow. A later start that arrives while no handler is set (this copy
    // is still starting) waits for its answer until SetzeOnNewInstance.
    std::function<bool(quint32 pid, const QStringList& params)> OnNewInstance;
    // Sets the handler and answers the later starts that are waiting.
    void SetzeOnNewInstance(std::function<bool(quint32 pid, const QStringList& params)> f);
    // The end of the program: later starts are no longer answered; they wait
    // for the lock (held until this object goes) and then run as the first.
    void Beenden();

    // Socket and lock-file paths for a program path (in the user's runtime
    // folder).
    static QString ServerName(const QString& programm_pfad);
    static QString LockPfad(const QString& programm_pfad);

    // The client side on its own: connects to `server`, sends, and returns
    // the reply (0 when there was none); `zugestellt` tells whether the
    // request was handed over. Usable from any thread.
    static quint32 Senden(const QString& server, quint32 pid, const QStringList& argumente, int wartezeit_ms,
                          bool* zugestellt = nullptr);

private:
    struct Anfrage {
        QPointer<QLocalSocket> socket;
        quint32 pid = 0;
        QStringList params;
    };
    void neueVerbindung();
    void beantworten(QLocalSocket* s, quint32 pid, const QStringList& params);

    QString name_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
    QList<Anfrage> wartend_;
};

}  // namespace anwendung
