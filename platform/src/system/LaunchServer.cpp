/*
 * Accepts connections on a local socket and refuses any peer that is not the same user. It gathers
 * each connection's bytes in a socket property until Decode finds a whole launch message. It then
 * posts the launch event for the paths, replies with the acknowledge byte and disconnects. Close
 * deletes the server, and with it the signal connection that drives Accept.
 */
#include "system/LaunchServer.h"

#include "platform/Launch.h"
#include "system/LaunchMessage.h"

#include <QLocalSocket>
#include <QVariant>
#include <QLoggingCategory>

#include <sys/socket.h>
#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lcLaunch, "mirrorlane.platform.launch")

// How much a connection may send before it is cut off: the largest valid message.
constexpr qsizetype kMaxMessageBytes =
    14 + qsizetype(launchmessage::kMaxDocuments) * (4 + qsizetype(launchmessage::kMaxPathBytes));

// Reads the peer's credentials from the socket; if that fails the peer is refused, and otherwise
// only a matching user id is accepted.
bool PeerIsThisUser(QLocalSocket* socket)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size)
        != 0)
        return false;
    return credentials.uid == getuid();
}

const char* kBufferProperty = "mirrorlaneLaunchBytes";

} // namespace

LaunchServer::~LaunchServer()
{
    Close();
}

bool LaunchServer::Listen(const std::string& path)
{
    Close();
    fServer = new QLocalServer;
    fServer->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = QString::fromStdString(path);
    // Only one retry: if listening fails again, the server is deleted and false returned.
    if (!fServer->listen(name)) {
        // A socket file left by an instance that ended without removing it.
        QLocalServer::removeServer(name);
        if (!fServer->listen(name)) {
            qCWarning(lcLaunch) << "cannot listen for later launches:" << fServer->errorString();
            Close();
            return false;
        }
    }
    QObject::connect(fServer, &QLocalServer::newConnection, fServer, [this] { Accept(); });
    return true;
}

void LaunchServer::Close()
{
    delete fServer;
    fServer = nullptr;
}

void LaunchServer::Accept()
{
    // Drains every pending connection, since one newConnection signal may stand for several.
    while (QLocalSocket* socket = fServer->nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PeerIsThisUser(socket)) {
            qCWarning(lcLaunch) << "refused a launch from another user";
            socket->abort();
            continue;
        }
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { Read(socket); });
        // Bytes that arrived before readyRead was connected are read now rather than waiting for
        // the next signal.
        if (socket->bytesAvailable() > 0)
            Read(socket);
    }
}

void LaunchServer::Read(QLocalSocket* socket)
{
    // The message may arrive over several reads, so the bytes so far are kept on the socket itself
    // and decoded again from the start each time.
    QByteArray bytes = socket->property(kBufferProperty).toByteArray() + socket->readAll();
    socket->setProperty(kBufferProperty, bytes);
    std::vector<std::string> paths;
    launchmessage::Status status = launchmessage::Decode(bytes, &paths);
    // An incomplete message keeps waiting only while it is no longer than the largest valid one;
    // past that, it is treated as malformed.
    if (status == launchmessage::Status::kIncomplete && bytes.size() <= kMaxMessageBytes)
        return;
    if (status != launchmessage::Status::kComplete) {
        qCWarning(lcLaunch) << "ignored a malformed launch message";
        socket->abort();
        return;
    }
    socket->setProperty(kBufferProperty, QByteArray());
    platform::PostLaunchEvent(paths, true);
    socket->write(&launchmessage::kAcknowledge, 1);
    socket->flush();
    socket->disconnectFromServer();
}
