#pragma once

// A scripted HTTP/1.1 server on 127.0.0.1 for the update-check tests: each path answers with
// fixed raw bytes, or not at all.

#include <QByteArray>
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

    static QByteArray Response(int status, const QByteArray& body);
    static QByteArray Redirect(int status, const QByteArray& location);

private:
    struct Answer {
        QByteArray bytes;
        bool closeAfter = true;
    };

    void OnConnection();
    void OnRequestData(QTcpSocket* socket);

    QTcpServer server_;
    std::map<QString, Answer> routes_;
};

// A port on 127.0.0.1 where nothing listens (it was free a moment ago).
quint16 UnusedLoopbackPort();
