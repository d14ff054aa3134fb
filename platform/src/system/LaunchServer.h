// The running instance's end of the instance socket: accepts connections from processes of the
// same user only, reads one launch message from each, queues its event and acknowledges it.
#pragma once

#include <QByteArray>
#include <QLocalServer>

#include <string>

class QLocalSocket;

class LaunchServer {
public:
    ~LaunchServer();

    // Listens on the socket at `path`, replacing a socket file that no instance answers on.
    bool Listen(const std::string& path);
    void Close();

private:
    void Accept();
    void Read(QLocalSocket* socket);

    QLocalServer* fServer = nullptr;
};
