/*
 * Plays back scripted HTTP answers over real sockets on the loopback address. Tests fill the
 * routes map; each connection then gathers its request until the head is complete, looks its path
 * up and has the answer written by timers. Everything runs on the event loop of the thread that
 * owns the server, so a test has to keep that loop turning while it waits.
 */
#include "tests/kestrup/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <QTcpSocket>
#include <QTimer>
#include <utility>

LoopbackHttpServer::LoopbackHttpServer() {
    connect(&server, &QTcpServer::newConnection, this, &LoopbackHttpServer::OnConnection);
    // No port is given, so the system picks a free one, which Url() reads back.
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost)) << server.errorString().toStdString();
}

QUrl LoopbackHttpServer::Url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path));
}

void LoopbackHttpServer::Route(const QString& path, QByteArray rawResponse, bool closeAfter) {
    routes[path] = {{std::move(rawResponse)}, closeAfter};
}

void LoopbackHttpServer::RouteInParts(const QString& path, QList<QByteArray> parts, int pauseMs) {
    routes[path] = {std::move(parts), true, pauseMs};
}

QByteArray LoopbackHttpServer::Response(int status, const QByteArray& body) {
    return "HTTP/1.1 " + QByteArray::number(status) +
           " Scripted\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

QByteArray LoopbackHttpServer::Redirect(int status, const QByteArray& location) {
    return "HTTP/1.1 " + QByteArray::number(status) + " Moved\r\nLocation: " + location +
           "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

QByteArray LoopbackHttpServer::DeflatedResponse(const QByteArray& body) {
    // qCompress puts four bytes of length before the zlib stream, which HTTP's deflate coding does
    // not have.
    const QByteArray zlibStream = qCompress(body).mid(4);  // without qCompress's size field
    return "HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\nContent-Length: " +
           QByteArray::number(zlibStream.size()) + "\r\nConnection: close\r\n\r\n" + zlibStream;
}

const QByteArray& LoopbackHttpServer::DeflateBomb() {
    // 64 << 20 is 67108864 bytes; building it on first use spares tests that never ask for it.
    static const QByteArray bomb = DeflatedResponse(QByteArray(64 << 20, 'x'));
    return bomb;
}

void LoopbackHttpServer::OnConnection() {
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket* socket = server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnRequestData(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LoopbackHttpServer::OnRequestData(QTcpSocket* socket) {
    // The request so far is kept on the socket itself until its head is complete.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    // A request may arrive in several reads; the blank line marks the end of its head.
    if (!request.contains("\r\n\r\n")) {
        return;
    }
    // "GET /r1 HTTP/1.1" splits into three, the path being the second.
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = requestLine.size() >= 2 ? QString::fromLatin1(requestLine[1]) : QString();
    const auto route = routes.find(path);
    const Answer answer =
        route != routes.end() ? route->second : Answer{{Response(404, "not here")}, true};
    // Part i goes out at i * pauseMs: two parts 100 ms apart leave at 0 and 100, and the close
    // follows at 200.
    for (qsizetype i = 0; i < answer.parts.size(); ++i) {
        // Timers with the socket as context end with it, should the client leave first.
        QTimer::singleShot(answer.pauseMs * i, socket, [socket, part = answer.parts[i]] {
            socket->write(part);
            socket->flush();
        });
    }
    if (answer.closeAfter) {
        QTimer::singleShot(answer.pauseMs * answer.parts.size(), socket,
                           [socket] { socket->disconnectFromHost(); });
    }
}

// Listening without a port makes the system choose one; the probe closes on return, which frees it
// again.
quint16 UnusedLoopbackPort() {
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost));
    return probe.serverPort();
}
