/*
 * Decides at program start whether another copy of the same program file is running, with a lock
 * file as the judge and a local socket as the line between the copies. Pruefen either wins the
 * lock and starts the server, or loses it and reports to the holder through Senden. In the holder,
 * neueVerbindung collects the request, asks OnNewInstance and sends back one code. It does so from
 * signals, so the holder's event loop must be running for a later start to get its answer.
 */
#include "shell/einzelinstanz_qt.hpp"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <stdexcept>

namespace anwendung {

namespace {
constexpr quint32 kMagic = 0x5A4F5242u;  // "ZORB"
TEinzelinstanz* g_instanz = nullptr;

QString basis(const QString& programm_pfad)
{
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (ordner.isEmpty())
        ordner = QDir::tempPath();
    // Hashing keeps the name short however long the path is: 16 of the 40 hex digits are kept. The
    // path is made absolute first, so a relative path to the same place yields the same name.
    const QByteArray hash =
        QCryptographicHash::hash(QFileInfo(programm_pfad).absoluteFilePath().toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    return ordner + QStringLiteral("/Zorbel-") + QString::fromLatin1(hash);
}
}  // namespace

TEinzelinstanz::TEinzelinstanz(const QString& programm_pfad, QObject* parent)
    : QObject(parent), name_(ServerName(programm_pfad)),
      lock_(std::make_unique<QLockFile>(LockPfad(programm_pfad)))
{
    if (g_instanz)
        throw std::runtime_error("Es kann nur ein einziges TInstanceCheck-Objekt erstellt werden");
    g_instanz = this;
    lock_->setStaleLockTime(0);  // a lock of a crashed copy is found stale by its process id
}

TEinzelinstanz::~TEinzelinstanz()
{
    // server_ is null unless Pruefen returned Erste. Closing it here puts it before the release of
    // lock_, which comes when the members are destroyed; as a child object the server would
    // otherwise outlast the lock.
    if (server_)
        server_->close();
    g_instanz = nullptr;
}

QString TEinzelinstanz::ServerName(const QString& programm_pfad)
{
    return basis(programm_pfad) + QStringLiteral(".sock");
}

QString TEinzelinstanz::LockPfad(const QString& programm_pfad)
{
    return basis(programm_pfad) + QStringLiteral(".lock");
}

quint32 TEinzelinstanz::Senden(const QString& server, quint32 pid, const QStringList& argumente, int wartezeit_ms)
{
    QLocalSocket s;
    s.connectToServer(server);
    if (!s.waitForConnected(std::min(wartezeit_ms, 1000)))
        return 0;
    QByteArray daten;
    {
        QDataStream out(&daten, QIODevice::WriteOnly);
        out << kMagic << pid << argumente;
    }
    QByteArray paket;
    {
        QDataStream out(&paket, QIODevice::WriteOnly);
        out << static_cast<quint32>(daten.size());
    }
    paket += daten;
    s.write(paket);
    if (!s.waitForBytesWritten(wartezeit_ms))
        return 0;
    QElapsedTimer uhr;
    uhr.start();
    // The remaining time is kept at 1 ms or more, since a timeout of -1 would make
    // waitForReadyRead wait without end.
    while (s.bytesAvailable() < 4 && uhr.elapsed() < wartezeit_ms)
        if (!s.waitForReadyRead(static_cast<int>(std::max<qint64>(1, wartezeit_ms - uhr.elapsed()))))
            break;
    if (s.bytesAvailable() < 4)
        return 0;
    QDataStream in(&s);
    quint32 antwort = 0;
    in >> antwort;
    return antwort;
}

TEinzelinstanz::Ergebnis TEinzelinstanz::Pruefen(const QStringList& argumente, int wartezeit_ms)
{
    // With the default of 5000 ms no new try starts after 6000 ms. The 200 tries with their 50 ms
    // pauses take at least 10 s, so that count only limits longer waits.
    QElapsedTimer uhr;
    uhr.start();
    // Bounded: the copy holding the lock gets a few seconds to start listening.
    for (int versuch = 0; versuch < 200 && uhr.elapsed() < wartezeit_ms + 1000; ++versuch) {
        if (lock_->tryLock(0)) {
            // Must not be done without the lock, as it would then take away the socket of a live
            // copy.
            QLocalServer::removeServer(name_);  // a socket left by a crashed copy
            server_ = new QLocalServer(this);
            server_->setSocketOptions(QLocalServer::UserAccessOption);
            connect(server_, &QLocalServer::newConnection, this, &TEinzelinstanz::neueVerbindung);
            server_->listen(name_);  // on failure later starts simply cannot find this copy
            return Ergebnis::Erste;
        }
        const quint32 antwort =
            Senden(name_, static_cast<quint32>(QCoreApplication::applicationPid()), argumente, wartezeit_ms);
        if (antwort == kAbgewiesen)
            return Ergebnis::Abgewiesen;
        if (antwort != 0)
            return Ergebnis::Angenommen;
        QThread::msleep(50);  // the running copy holds the lock but is not listening yet
    }
    // Reached without lock or server: the holder gave no answer in time, and this start goes on
    // rather than being blocked by it.
    return Ergebnis::Angenommen;
}

void TEinzelinstanz::neueVerbindung()
{
    while (QLocalSocket* s = server_->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QLocalSocket::readyRead, this, [this, s] {
            if (s->property("beantwortet").toBool())
                return;
            if (s->bytesAvailable() < 4)
                return;
            // peek leaves the length in the buffer, so the next readyRead can start over: with a
            // length of 60 nothing is consumed until 64 bytes are there.
            QDataStream kopf(s->peek(4));
            quint32 laenge = 0;
            kopf >> laenge;
            if (laenge > (1u << 20)) {  // not ours
                s->abort();
                return;
            }
            if (s->bytesAvailable() < 4 + static_cast<qint64>(laenge))
                return;
            s->read(4);
            QDataStream in(s->read(laenge));
            quint32 magic = 0, pid = 0;
            QStringList params;
            in >> magic >> pid >> params;
            if (magic != kMagic || in.status() != QDataStream::Ok) {
                s->abort();
                return;
            }
            // Set before the handler runs, because a handler that spins the event loop, say with a
            // dialog, could let readyRead arrive again and answer twice.
            s->setProperty("beantwortet", true);
            const bool allow = OnNewInstance ? OnNewInstance(pid, params) : true;
            QByteArray antwort;
            QDataStream out(&antwort, QIODevice::WriteOnly);
            out << (allow ? kAngenommen : kAbgewiesen);
            s->write(antwort);
            s->flush();
            s->disconnectFromServer();
        });
    }
}

}  // namespace anwendung
