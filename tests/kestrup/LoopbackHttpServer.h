#pragma once

// A scripted HTTP/1.1 server on 127.0.0.1 for the update-check tests: each path answers with
// fixed raw bytes, or not at all.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <map>

class QTcpSocket;

class LoopbackHttpServer : public QObject {
public:
    LoopbackHttpServer();

    QUrl Url(const QString& path) const;

    // rawResponse is written as it is once the request has been read; with closeAfter the
    // connection is closed then, else it stays open and silent. Unknown paths get a 404.
    void Route(const QString& path, QByteArray rawResponse, bool closeAfter = true);
    void RouteSilent(const QString& path) { Route(path, {}, false); }
    // The parts are written pauseMs apart, then the connection is closed: an answer that comes
    // in pieces, as over a slow network.
    void RouteInParts(const QString& path, QList<QByteArray> parts, int pauseMs);

    static QByteArray Response(int status, const QByteArray& body);
    static QByteArray Redirect(int status, const QByteArray& location);
    // A 200 answer whose body is sent deflate-compressed (a zlib stream), asked for or not;
    // Content-Length gives the compressed size.
    static QByteArray DeflatedResponse(const QByteArray& body);
    // A deflated answer of a few hundred bytes that inflates to 64 MiB, made once.
    static const QByteArray& DeflateBomb();

private:
    struct Answer {
        QList<QByteArray> parts;
        bool closeAfter = true;
        int pauseMs = 0;
    };

    void OnConnection();
    void OnRequestData(QTcpSocket* socket);

    QTcpServer server;
    std::map<QString, Answer> routes;
};

// A port on 127.0.0.1 where nothing listens (it was free a moment ago).
quint16 UnusedLoopbackPort();
