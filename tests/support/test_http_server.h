#pragma once

// A small real HTTP/1.1 server on 127.0.0.1 for network tests and for serving a local sound library.
//
// It runs on the event loop of the thread that creates it, so a Qt Test can drive a QNetworkAccessManager
// against it and wait with QSignalSpy or QTRY_*:
//
//     TestHttpServer server;
//     QVERIFY(server.listen());                              // a free port on 127.0.0.1
//     server.serve(u"/sounds-manifest.json"_qs, manifestBytes);
//     server.serveFolder(u"/sounds"_qs, fixtureDir);         // /sounds/a/b.ts -> fixtureDir/a/b.ts
//     server.setBehaviour(u"/sounds/a/b.ts"_qs, HttpBehaviour().withDelay(500).truncatedAfter(100));
//     QUrl url = server.baseUrl().resolved(QUrl(u"/sounds-manifest.json"_qs));
//     ...
//     QCOMPARE(server.requestCount(u"/sounds-manifest.json"_qs), 1);
//     QCOMPARE(server.lastRequestHeader("user-agent"), "Mozilla/5.0 Tavrin/1.0");
//
// Paths are matched after percent-decoding and without the query. Anything not served answers 404; a
// folder path that tries to leave its folder ("..") answers 403. Only GET is served (405 otherwise). Each
// response closes its connection, so every request is counted on its own connection.
//
// A behaviour applies to one path, whether served from memory, from a folder, or not at all:
//   status        answer with this status code (the body is still the served bytes, if any);
//   delayMs       wait this long before answering;
//   truncateAfter announce the full Content-Length but close after this many body bytes;
//   reset         abort the connection with a TCP reset instead of answering;
//   dripEveryMs   send the head at once, then the body one byte at a time, this far apart;
//   generatedBytes answer with this many zero bytes, made as the client reads them (so a huge body costs
//                 the server nothing), with or without a Content-Length; status 200 unless one is set.
// A fallback body answers every path that nothing else serves, as a captive portal's login page would.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class QTcpServer;
class QTcpSocket;

namespace tavrin {

// How the server answers one path; see above.
struct HttpBehaviour {
    std::optional<int> status;
    int delayMs = 0;
    std::optional<qint64> truncateAfter;
    bool reset = false;
    int dripEveryMs = 0;
    std::optional<qint64> generatedBytes;
    bool announceLength = true;

    HttpBehaviour& withStatus(int code) {
        status = code;
        return *this;
    }
    HttpBehaviour& withDelay(int ms) {
        delayMs = ms;
        return *this;
    }
    HttpBehaviour& truncatedAfter(qint64 bytes) {
        truncateAfter = bytes;
        return *this;
    }
    HttpBehaviour& resettingConnection() {
        reset = true;
        return *this;
    }
    HttpBehaviour& dripping(int everyMs) {
        dripEveryMs = everyMs;
        return *this;
    }
    HttpBehaviour& withGeneratedBody(qint64 bytes, bool withLength = true) {
        generatedBytes = bytes;
        announceLength = withLength;
        return *this;
    }
};

class TestHttpServer : public QObject {
    Q_OBJECT

public:
    using Behaviour = HttpBehaviour;

    explicit TestHttpServer(QObject* parent = nullptr);
    ~TestHttpServer() override;

    // Port 0 picks a free one. Returns false when the port cannot be bound.
    bool listen(quint16 port = 0);
    quint16 port() const;
    // "http://127.0.0.1:PORT", without a trailing slash.
    QUrl baseUrl() const;

    void serve(const QString& path, const QByteArray& body, const Behaviour& behaviour = {});
    // Files below `folder` are served under `pathPrefix` ("/" serves the folder at the root).
    void serveFolder(const QString& pathPrefix, const QString& folder);
    // Answers 200 with this body for every path that is not otherwise served.
    void serveFallback(const QByteArray& body);
    void setBehaviour(const QString& path, const Behaviour& behaviour);
    void clearBehaviour(const QString& path);

    int requestCount(const QString& path) const;
    int totalRequestCount() const;
    // Request targets as they arrived on the wire (still percent-encoded), oldest first.
    QStringList requestTargets() const;
    QList<QPair<QByteArray, QByteArray>> lastRequestHeaders() const;
    // Case-insensitive; empty when the last request did not carry it.
    QByteArray lastRequestHeader(const QByteArray& name) const;
    // The most requests that were ever open at once (received, connection not yet closed).
    int peakOpenRequests() const { return m_peakOpen; }
    void resetCounters();

Q_SIGNALS:
    void requestReceived(const QString& path);

private:
    struct Response {
        int status = 404;
        QByteArray body;
        QByteArray contentType;
    };

    void acceptConnections();
    void handleRequest(QTcpSocket* socket, const QByteArray& head);
    Response respond(const QString& path) const;
    std::optional<QString> folderFileFor(const QString& path, bool* escaped) const;
    void sendResponse(QTcpSocket* socket, const Response& response, const Behaviour& behaviour);
    static void sendGenerated(QTcpSocket* socket, const QByteArray& head, qint64 bytes);
    static void drip(QTcpSocket* socket, const QByteArray& head, const QByteArray& body, int everyMs);

    QTcpServer* m_server;
    QHash<QString, QByteArray> m_bodies;
    QList<QPair<QString, QString>> m_folders; // prefix -> folder
    std::optional<QByteArray> m_fallback;
    QHash<QString, Behaviour> m_behaviours;
    QHash<QString, int> m_counts;
    int m_total = 0;
    int m_open = 0;
    int m_peakOpen = 0;
    QStringList m_targets;
    QList<QPair<QByteArray, QByteArray>> m_lastHeaders;
};

} // namespace tavrin
