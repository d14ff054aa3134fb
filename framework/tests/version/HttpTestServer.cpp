/*
 * The constructor ties each new connection to Accept. Accept ties each socket's readable data to
 * Respond. Respond answers a request once from the table that Serve fills, records it, and then
 * closes the connection.
 */
#include "HttpTestServer.h"

#include <QTcpSocket>

HttpTestServer::HttpTestServer()
{
    // Using fServer as the context object cuts this connection when the server is destroyed.
    QObject::connect(&fServer, &QTcpServer::newConnection, &fServer, [this] { Accept(); });
}

HttpTestServer::~HttpTestServer()
{
    fServer.close();
}

bool HttpTestServer::Start()
{
    // Port 0 lets the system pick a free port, so Port and Address mean something only after Start
    // has succeeded.
    return fServer.listen(QHostAddress::LocalHost, 0);
}

quint16 HttpTestServer::Port() const
{
    return fServer.serverPort();
}

QString HttpTestServer::Address(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(Port()).arg(path);
}

void HttpTestServer::Serve(const QByteArray& path, Answer answer)
{
    fAnswers.insert(path, answer);
}

void HttpTestServer::Accept()
{
    while (QTcpSocket* socket = fServer.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Respond(socket); });
        // Each socket deletes itself after the peer disconnects, so sockets never outlive their
        // connection.
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void HttpTestServer::Respond(QTcpSocket* socket)
{
    // The head may come over several readyRead signals, so the bytes gather in a dynamic property
    // until the blank line that ends the head arrives.
    QByteArray received = socket->property("received").toByteArray() + socket->readAll();
    socket->setProperty("received", received);
    const int end = received.indexOf("\r\n\r\n");
    // The "answered" flag stops a second reply when more bytes arrive after the head.
    if (end < 0 || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    const QByteArray head = received.left(end);
    // "GET /versions.xml HTTP/1.1" splits into method "GET" and path "/versions.xml". value()
    // yields an empty array for a missing part.
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    Request request{requestLine.value(0), requestLine.value(1), head};
    fRequests.append(request);

    // A method other than GET, or a path not in the table, gets status 404 with body "not found".
    Answer answer{404, "not found"};
    if (request.method == "GET" && fAnswers.contains(request.path))
        answer = fAnswers.value(request.path);
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status)
        + (answer.status == 200 ? " OK" : " Error") + "\r\n"
        + "Content-Type: text/xml\r\n"
        + "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n"
        + "Connection: close\r\n\r\n" + answer.body;
    socket->write(reply);
    socket->disconnectFromHost();
}
