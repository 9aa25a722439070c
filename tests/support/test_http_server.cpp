/*
 * Runs a one-request-per-connection HTTP server. acceptConnections buffers each socket's bytes
 * until the blank line that ends the head. handleRequest then parses the request line and headers,
 * updates the shared counters and passes the answer chosen by respond to sendResponse, shaped by
 * that path's behaviour. respond tries in-memory bodies first, then folders through folderFileFor,
 * then the fallback, then 404. Delayed, generated and dripped answers run later from timers or
 * socket signals, so their state lives in captured copies and shared pointers rather than on the
 * stack.
 */
#include "support/test_http_server.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <sys/socket.h>
#endif

namespace tavrin {
namespace {

// A head that still has no blank line once the buffer grows past this many bytes is answered with
// 431; a terminator found in a larger buffer is still parsed normally.
constexpr qsizetype kMaxHeadBytes = 64 * 1024;
// A generated body goes out in pieces of this size, one more whenever the client has taken the last.
constexpr qint64 kGeneratedChunk = 64 * 1024;

// Any code not listed gets the phrase "Status", so a configured status still yields a well-formed
// status line.
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// Chosen by suffix of the decoded path, for both in-memory and folder bodies; the fallback sets
// its own type.
QByteArray contentTypeFor(const QString& path) {
    if (path.endsWith(u".json"))
        return "application/json";
    if (path.endsWith(u".m3u8"))
        return "application/vnd.apple.mpegurl";
    if (path.endsWith(u".ts"))
        return "video/mp2t";
    return "application/octet-stream";
}

// Every trailing slash goes, so "/" becomes "" and an empty prefix then matches every path through
// the prefix + '/' test in folderFileFor.
QString withoutTrailingSlash(QString path) {
    while (path.endsWith(u'/'))
        path.chop(1);
    return path;
}

// Closes with RST rather than FIN, so the client sees a reset connection.
void resetConnection(QTcpSocket* socket) {
    // A descriptor of -1 means the socket is no longer open; then there is nothing to set and
    // abort alone closes it. A zero linger timeout makes the close send RST, and abort drops
    // anything still queued.
    const qintptr descriptor = socket->socketDescriptor();
    if (descriptor != -1) {
        linger noLinger{};
        noLinger.l_onoff = 1;
        noLinger.l_linger = 0;
        ::setsockopt(descriptor, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&noLinger),
                     sizeof noLinger);
    }
    socket->abort();
    socket->deleteLater();
}

} // namespace

// The listener is a child of this object, and each newConnection signal drains every pending
// socket.
TestHttpServer::TestHttpServer(QObject* parent)
    : QObject(parent)
    , m_server(new QTcpServer(this)) {
    connect(m_server, &QTcpServer::newConnection, this, &TestHttpServer::acceptConnections);
}

TestHttpServer::~TestHttpServer() = default;

// Binds to the IPv4 loopback only, which is why baseUrl names 127.0.0.1.
bool TestHttpServer::listen(quint16 port) {
    return m_server->listen(QHostAddress::LocalHost, port);
}

quint16 TestHttpServer::port() const {
    return m_server->serverPort();
}

QUrl TestHttpServer::baseUrl() const {
    QUrl url;
    url.setScheme(u"http"_qs);
    url.setHost(u"127.0.0.1"_qs);
    url.setPort(m_server->serverPort());
    return url;
}

// Replaces any earlier body for the path, and also its behaviour: serving with the default
// behaviour clears one set before.
void TestHttpServer::serve(const QString& path, const QByteArray& body, const Behaviour& behaviour) {
    m_bodies.insert(path, body);
    m_behaviours.insert(path, behaviour);
}

// Folders are tried in the order they were added; the first one holding the file serves it.
void TestHttpServer::serveFolder(const QString& pathPrefix, const QString& folder) {
    m_folders.append({withoutTrailingSlash(pathPrefix), withoutTrailingSlash(folder)});
}

void TestHttpServer::serveFallback(const QByteArray& body) {
    m_fallback = body;
}

void TestHttpServer::setBehaviour(const QString& path, const Behaviour& behaviour) {
    m_behaviours.insert(path, behaviour);
}

void TestHttpServer::clearBehaviour(const QString& path) {
    m_behaviours.remove(path);
}

int TestHttpServer::requestCount(const QString& path) const {
    return m_counts.value(path);
}

int TestHttpServer::totalRequestCount() const {
    return m_total;
}

QStringList TestHttpServer::requestTargets() const {
    return m_targets;
}

QList<QPair<QByteArray, QByteArray>> TestHttpServer::lastRequestHeaders() const {
    return m_lastHeaders;
}

// Returns the first match when a header is repeated.
QByteArray TestHttpServer::lastRequestHeader(const QByteArray& name) const {
    for (const auto& [key, value] : m_lastHeaders) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

void TestHttpServer::resetCounters() {
    m_counts.clear();
    m_total = 0;
    m_targets.clear();
    m_lastHeaders.clear();
    // Peak restarts at the connections still open rather than at zero, since m_open stays live and
    // those sockets still decrement it when they close; bodies, folders and behaviours are kept.
    m_peakOpen = m_open;
}

void TestHttpServer::acceptConnections() {
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        // Parenting makes the socket die with the server if it never disconnects; the shared
        // buffer lives as long as the readyRead connection that captures it.
        socket->setParent(this);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            // Not complete yet and not too large: wait for more bytes.
            if (end < 0 && buffer->size() <= kMaxHeadBytes)
                return;
            // One request per connection: whatever follows the head is ignored.
            disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
            if (end < 0) {
                sendResponse(socket, {431, "Request head too large", "text/plain"}, {});
                return;
            }
            // The head is passed without its blank line.
            handleRequest(socket, buffer->left(end));
        });
    }
}

// Lines are trimmed, which also removes the '\r' of each CRLF. A malformed request line, including
// an empty head, gets 400 without being counted or signalled.
void TestHttpServer::handleRequest(QTcpSocket* socket, const QByteArray& head) {
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.")) {
        sendResponse(socket, {400, "Bad request line", "text/plain"}, {});
        return;
    }

    QList<QPair<QByteArray, QByteArray>> headers;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        // Lines with no colon, or one at the very start, are skipped.
        if (colon > 0)
            headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }

    const QByteArray& target = requestLine[1];
    const qsizetype query = target.indexOf('?');
    // The query is cut before decoding, so "/hello.txt?again=1" counts as "/hello.txt" while an
    // encoded %3F stays part of the path.
    const QByteArray rawPath = query < 0 ? target : target.left(query);
    // Decoding here lets folderFileFor see "..%2F" as "../".
    const QString path = QUrl::fromPercentEncoding(rawPath);
    ++m_total;
    ++m_counts[path];
    // Only counted requests add to m_open; the single-shot disconnect handler takes each one off
    // again, so 400 and 431 answers never affect the peak.
    m_peakOpen = std::max(m_peakOpen, ++m_open);
    connect(
        socket, &QTcpSocket::disconnected, this, [this] { --m_open; }, Qt::SingleShotConnection);
    m_targets.append(QString::fromLatin1(target));
    m_lastHeaders = headers;
    // Emitted before answering, so non-GET requests are counted and signalled too.
    Q_EMIT requestReceived(path);

    if (requestLine[0] != "GET") {
        // A 405 ignores the path's behaviour.
        sendResponse(socket, {405, "Only GET is served", "text/plain"}, {});
        return;
    }
    // A path with no behaviour gets the default one, which answers at once with the response
    // unchanged.
    sendResponse(socket, respond(path), m_behaviours.value(path));
}

TestHttpServer::Response TestHttpServer::respond(const QString& path) const {
    const auto body = m_bodies.constFind(path);
    if (body != m_bodies.cend())
        return {200, *body, contentTypeFor(path)};

    // Set only when a segment is refused; an existing file that fails to open falls through to the
    // fallback or 404, not 403.
    bool escaped = false;
    if (const std::optional<QString> file = folderFileFor(path, &escaped)) {
        QFile source(*file);
        if (source.open(QIODevice::ReadOnly))
            return {200, source.readAll(), contentTypeFor(path)};
    }
    if (escaped)
        return {403, "Forbidden", "text/plain"};
    if (m_fallback)
        return {200, *m_fallback, "text/html"};
    return {404, "Not Found", "text/plain"};
}

std::optional<QString> TestHttpServer::folderFileFor(const QString& path, bool* escaped) const {
    for (const auto& [prefix, folder] : m_folders) {
        // Requiring the slash keeps "/filesx" from matching prefix "/files".
        if (!path.startsWith(prefix + u'/'))
            continue;
        const QString relative = path.mid(prefix.size() + 1);
        const QStringList segments = relative.split(u'/');
        for (const QString& segment : segments) {
            // Example: "/files/sub/../../secret.txt" gives relative "sub/../../secret.txt"; its
            // ".." segment stops the search at once, even if a later folder could serve the path.
            if (segment == u".." || segment.contains(u'\\') || segment.contains(QChar(0))) {
                *escaped = true;
                return std::nullopt;
            }
        }
        const QString file = folder + u'/' + relative;
        if (QFileInfo(file).isFile())
            return file;
    }
    return std::nullopt;
}

void TestHttpServer::sendResponse(QTcpSocket* socket, const Response& response, const Behaviour& behaviour) {
    // Captures by value so it can run after this call returns; with a delay the timer's context is
    // the socket, so a socket destroyed first cancels it.
    const auto answer = [socket, response, behaviour] {
        if (behaviour.reset) {
            resetConnection(socket);
            return;
        }
        // An explicit status always wins; otherwise a generated body is 200. For example, an
        // unknown path with withStatus(200) answers 200 with respond's "Not Found" body.
        const int status = behaviour.status.value_or(behaviour.generatedBytes ? 200 : response.status);
        // The announced length is the full body even when truncateAfter will cut it, which is how
        // truncation shows as a short read.
        const qint64 length = behaviour.generatedBytes.value_or(response.body.size());
        QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n" +
                          "Content-Type: " + response.contentType + "\r\n";
        if (behaviour.announceLength)
            head += "Content-Length: " + QByteArray::number(length) + "\r\n";
        head += "Connection: close\r\n\r\n";
        if (behaviour.generatedBytes)
            return sendGenerated(socket, head, *behaviour.generatedBytes);
        // Truncating past the end sends the whole body.
        const QByteArray body =
            behaviour.truncateAfter ? response.body.left(*behaviour.truncateAfter) : response.body;
        if (behaviour.dripEveryMs > 0)
            return drip(socket, head, body, behaviour.dripEveryMs);
        socket->write(head + body);
        // Closes once everything written has gone out.
        socket->disconnectFromHost();
    };
    // The delay applies to every behaviour, a reset included.
    if (behaviour.delayMs > 0)
        QTimer::singleShot(behaviour.delayMs, socket, answer);
    else
        answer();
}

// Writing the head triggers the first bytesWritten, and that starts the body. A zero count closes
// right after the head.
void TestHttpServer::sendGenerated(QTcpSocket* socket, const QByteArray& head, qint64 bytes) {
    auto left = std::make_shared<qint64>(bytes);
    const auto more = [socket, left] {
        // Only as much in the socket's buffer as one piece: the client's reading sets the pace.
        if (socket->bytesToWrite() > 0)
            return;
        if (*left == 0) {
            socket->disconnectFromHost();
            return;
        }
        // Example: 200000 bytes go out as 65536, 65536, 65536 and 3392, and the next callback with
        // nothing left closes.
        const qint64 piece = std::min(*left, kGeneratedChunk);
        *left -= piece;
        socket->write(QByteArray(piece, '\0'));
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
    socket->write(head);
}

void TestHttpServer::drip(QTcpSocket* socket, const QByteArray& head, const QByteArray& body, int everyMs) {
    socket->write(head);
    // The timer is a child of the socket, so it goes when the socket is deleted.
    auto* timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent] {
        // One byte per tick; the tick after the last byte closes. "hello" every 20 ms closes on
        // the sixth tick, about 120 ms in, and an empty body closes on the first.
        if (*sent == body.size()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(body.mid((*sent)++, 1));
    });
    timer->start(everyMs);
}

} // namespace tavrin
