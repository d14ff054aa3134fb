// A small HTTP/1.1 server on the loopback interface for the version-check tests: it answers GET
// requests from a table of paths, records every request it receives and closes each connection
// after its answer.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>

class HttpTestServer {
public:
    struct Answer {
        int status = 200;
        QByteArray body;
    };
    struct Request {
        QByteArray method;
        QByteArray path;
        QByteArray head;  // the request line and headers as received
    };

    HttpTestServer();
    ~HttpTestServer();

    // Listens on 127.0.0.1 at a free port; false when it cannot.
    bool Start();
    quint16 Port() const;
    QString Address(const QString& path) const;
    // What GET `path` answers; unknown paths answer 404.
    void Serve(const QByteArray& path, Answer answer);
    const QList<Request>& Requests() const { return fRequests; }

private:
    void Accept();
    void Respond(class QTcpSocket* socket);

    QTcpServer fServer;
    QHash<QByteArray, Answer> fAnswers;
    QList<Request> fRequests;
};
