/*
 * Runs a real QNetworkAccessManager against a fresh TestHttpServer in every test function,
 * checking what it serves and counts, each behaviour, folder escapes, the fallback and the peak of
 * open requests. init starts the server on a free loopback port and serves "/hello.txt" as "hello"
 * before each test. The get helper blocks until its reply finishes; tests that must watch a reply
 * while it is still running issue the request themselves and poll with QTRY_*.
 */
#include "support/test_http_server.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using tavrin::HttpBehaviour;
using tavrin::TestHttpServer;

class TestHttpServerTest : public QObject {
    Q_OBJECT

private:
    // Waits for the reply; the reply is owned by the returned pointer.
    std::unique_ptr<QNetworkReply> get(const QString& target, const QByteArray& userAgent = {}) {
        // The base URL has no path, so resolving an absolute target like "/hello.txt" keeps the
        // query and any percent-encoding the target spells.
        QNetworkRequest request(m_server->baseUrl().resolved(QUrl(target)));
        if (!userAgent.isEmpty())
            request.setRawHeader("User-Agent", userAgent);
        std::unique_ptr<QNetworkReply> reply(m_network.get(request));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        // A reply may already be finished; otherwise this waits up to 10 s, and a timeout is not
        // reported here but shows up in the caller's checks.
        if (!reply->isFinished())
            finished.wait(10000);
        return reply;
    }

    static int status(const QNetworkReply& reply) {
        // Gives 0 when no HTTP status arrived, as after a reset.
        return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

    QNetworkAccessManager m_network;
    std::unique_ptr<TestHttpServer> m_server;

private Q_SLOTS:
    // A new server replaces and destroys the previous one, so bodies, behaviours and counters
    // never carry over between tests.
    void init() {
        m_server = std::make_unique<TestHttpServer>();
        QVERIFY(m_server->listen());
        m_server->serve(u"/hello.txt"_qs, "hello");
    }

    void baseUrlIsLoopbackWithoutTrailingSlash() {
        const QString url = m_server->baseUrl().toString();
        QCOMPARE(url, u"http://127.0.0.1:"_qs + QString::number(m_server->port()));
        QVERIFY(m_server->port() != 0);
    }

    void servesBytesAndCountsRequests() {
        const auto first = get(u"/hello.txt"_qs, "Probe/1.0");
        QCOMPARE(first->error(), QNetworkReply::NoError);
        QCOMPARE(status(*first), 200);
        QCOMPARE(first->readAll(), QByteArray("hello"));
        QCOMPARE(m_server->lastRequestHeader("user-agent"), QByteArray("Probe/1.0"));

        get(u"/hello.txt?again=1"_qs);
        get(u"/missing"_qs);
        QCOMPARE(m_server->requestCount(u"/hello.txt"_qs), 2);
        QCOMPARE(m_server->requestCount(u"/missing"_qs), 1);
        QCOMPARE(m_server->totalRequestCount(), 3);
        // Targets keep their raw wire form, query included.
        QCOMPARE(m_server->requestTargets().last(), u"/missing"_qs);
    }

    void answersWithConfiguredStatus_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("configured");
        QTest::addColumn<int>("expected");
        // Configured 0 means no behaviour is set. The last row shows a status overriding the 404
        // that respond picks for an unknown path.
        QTest::newRow("unknown path") << u"/nothing-here"_qs << 0 << 404;
        QTest::newRow("served path as 503") << u"/hello.txt"_qs << 503 << 503;
        QTest::newRow("unknown path as 200") << u"/nothing-here"_qs << 200 << 200;
    }

    void answersWithConfiguredStatus() {
        QFETCH(QString, path);
        QFETCH(int, configured);
        QFETCH(int, expected);
        if (configured != 0)
            m_server->setBehaviour(path, HttpBehaviour().withStatus(configured));
        const auto reply = get(path);
        QCOMPARE(status(*reply), expected);
    }

    void servesFolderAndRefusesEscapes() {
        // The secret file sits beside the served "public" folder, outside it, so only an escape
        // could reach it.
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QVERIFY(QDir(root.path()).mkpath(u"public/sub"_qs));
        QFile file(root.filePath(u"public/sub/a.ts"_qs));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("segment");
        file.close();
        QFile secret(root.filePath(u"secret.txt"_qs));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("secret");
        secret.close();
        m_server->serveFolder(u"/files"_qs, root.filePath(u"public"_qs));

        const auto found = get(u"/files/sub/a.ts"_qs);
        QCOMPARE(status(*found), 200);
        QCOMPARE(found->readAll(), QByteArray("segment"));
        // The type comes from the ".ts" suffix.
        QCOMPARE(found->header(QNetworkRequest::ContentTypeHeader).toString(), u"video/mp2t"_qs);

        // Under the prefix but no such file, and no fallback: 404.
        QCOMPARE(status(*get(u"/files/sub/none.ts"_qs)), 404);
        // The server decodes this to "/files/sub/../../secret.txt", and its ".." segment is
        // refused.
        const auto escape = get(u"/files/sub/..%2F..%2Fsecret.txt"_qs);
        QCOMPARE(status(*escape), 403);
        QVERIFY(!escape->readAll().contains("secret"));
    }

    void delaysTheAnswer() {
        m_server->setBehaviour(u"/hello.txt"_qs, HttpBehaviour().withDelay(300));
        QNetworkRequest request(m_server->baseUrl().resolved(QUrl(u"/hello.txt"_qs)));
        std::unique_ptr<QNetworkReply> reply(m_network.get(request));
        // The request arrives, but nothing is answered until the delay has passed.
        QTRY_COMPARE(m_server->requestCount(u"/hello.txt"_qs), 1);
        QVERIFY(!reply->isFinished());
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->readAll(), QByteArray("hello"));
    }

    void delayBeyondClientTimeoutTimesOut() {
        m_server->setBehaviour(u"/hello.txt"_qs, HttpBehaviour().withDelay(5000));
        QNetworkRequest request(m_server->baseUrl().resolved(QUrl(u"/hello.txt"_qs)));
        // The 200 ms transfer timeout runs out long before the 5000 ms delay ends.
        request.setTransferTimeout(200);
        std::unique_ptr<QNetworkReply> reply(m_network.get(request));
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
    }

    void truncatesTheBody() {
        // The head announces 1000 bytes but only 10 follow before close, so the client reports an
        // error.
        m_server->serve(u"/long.bin"_qs, QByteArray(1000, 'x'), HttpBehaviour().truncatedAfter(10));
        const auto reply = get(u"/long.bin"_qs);
        QVERIFY(reply->error() != QNetworkReply::NoError);
        QVERIFY(reply->readAll().size() <= 10);
    }

    void resetsTheConnection() {
        m_server->setBehaviour(u"/hello.txt"_qs, HttpBehaviour().resettingConnection());
        const auto reply = get(u"/hello.txt"_qs);
        QVERIFY(reply->error() != QNetworkReply::NoError);
        // No response head ever arrived, so there is no status.
        QCOMPARE(status(*reply), 0);
        QCOMPARE(reply->error(), QNetworkReply::RemoteHostClosedError);
        // The client may resend an idempotent GET once after a reset; both attempts are counted.
        QVERIFY(m_server->requestCount(u"/hello.txt"_qs) >= 1);
    }

    void dripsTheBody() {
        m_server->setBehaviour(u"/hello.txt"_qs, HttpBehaviour().dripping(20));
        QNetworkRequest request(m_server->baseUrl().resolved(QUrl(u"/hello.txt"_qs)));
        std::unique_ptr<QNetworkReply> reply(m_network.get(request));
        QByteArray received;
        QList<qsizetype> pieces;
        // Each readyRead records one piece; bytes left after finished are added below.
        connect(reply.get(), &QNetworkReply::readyRead, this, [&] {
            const QByteArray piece = reply->readAll();
            pieces.append(piece.size());
            received += piece;
        });
        QTRY_VERIFY(reply->isFinished());
        received += reply->readAll();
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(received, QByteArray("hello"));
        // The body came in separate single bytes, not as one piece.
        QVERIFY2(pieces.size() >= 2, qPrintable(QString::number(pieces.size())));
    }

    void generatesHugeBodiesAsTheyAreRead_data() {
        QTest::addColumn<bool>("announced");
        QTest::newRow("with Content-Length") << true;
        QTest::newRow("without Content-Length") << false;
    }

    void generatesHugeBodiesAsTheyAreRead() {
        QFETCH(bool, announced);
        // 2^40 bytes; the server only makes 64 KiB pieces as the client drains them, and the
        // client aborts after just over 1 MiB.
        constexpr qint64 huge = qint64(1) << 40;
        m_server->setBehaviour(u"/huge.bin"_qs, HttpBehaviour().withGeneratedBody(huge, announced));
        QNetworkRequest request(m_server->baseUrl().resolved(QUrl(u"/huge.bin"_qs)));
        std::unique_ptr<QNetworkReply> reply(m_network.get(request));
        qint64 received = 0;
        connect(reply.get(), &QNetworkReply::readyRead, this, [&] {
            received += reply->readAll().count('\0');
            if (received > 1024 * 1024)
                reply->abort();
        });
        QTRY_VERIFY(reply->isFinished());
        QVERIFY(received > 1024 * 1024);
        // The header is present exactly when the behaviour announces the length.
        QCOMPARE(reply->header(QNetworkRequest::ContentLengthHeader).isValid(), announced);
        if (announced)
            QCOMPARE(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(), huge);

        // Small generated bodies arrive whole.
        m_server->setBehaviour(u"/small.bin"_qs, HttpBehaviour().withGeneratedBody(200000, announced));
        // Sent as three full 64 KiB pieces and one of 3392 bytes, then closed.
        const auto small = get(u"/small.bin"_qs);
        QCOMPARE(small->error(), QNetworkReply::NoError);
        QCOMPARE(small->readAll(), QByteArray(200000, '\0'));
    }

    void fallbackAnswersEveryUnservedPath() {
        m_server->serveFallback("<html>log in</html>");
        const auto portal = get(u"/any/where.ts"_qs);
        QCOMPARE(status(*portal), 200);
        QCOMPARE(portal->readAll(), QByteArray("<html>log in</html>"));
        // The fallback never overrides a served path.
        QCOMPARE(get(u"/hello.txt"_qs)->readAll(), QByteArray("hello"));
    }

    void countsTheMostRequestsOpenAtOnce() {
        std::vector<std::unique_ptr<QNetworkReply>> replies;
        for (int i = 0; i < 3; ++i) {
            // Every path gets a 300 ms delay, so each request stays open after it is counted while
            // the others arrive.
            m_server->setBehaviour(u"/slow-"_qs + QString::number(i), HttpBehaviour().withDelay(300));
            replies.emplace_back(m_network.get(
                QNetworkRequest(m_server->baseUrl().resolved(QUrl(u"/slow-"_qs + QString::number(i))))));
        }
        QTRY_COMPARE(m_server->totalRequestCount(), 3);
        for (const auto& reply : replies)
            QTRY_VERIFY(reply->isFinished());
        QCOMPARE(m_server->peakOpenRequests(), 3);
        // All three have closed, so the peak restarts at 0; two sequential requests then never
        // overlap, giving a peak of 1.
        m_server->resetCounters();
        get(u"/hello.txt"_qs);
        get(u"/hello.txt"_qs);
        QCOMPARE(m_server->peakOpenRequests(), 1);
    }

    void servesManyConcurrentRequests() {
        std::vector<std::unique_ptr<QNetworkReply>> replies;
        for (int i = 0; i < 40; ++i) {
            const QString path = u"/item-"_qs + QString::number(i);
            // Delays of 0, 20, 40 and 60 ms repeat, so answers finish out of order; each body is
            // its index, which catches mixed-up replies.
            m_server->serve(path, QByteArray::number(i), HttpBehaviour().withDelay((i % 4) * 20));
            replies.emplace_back(m_network.get(QNetworkRequest(m_server->baseUrl().resolved(QUrl(path)))));
        }
        for (std::size_t i = 0; i < replies.size(); ++i) {
            QTRY_VERIFY(replies[i]->isFinished());
            QCOMPARE(replies[i]->readAll(), QByteArray::number(static_cast<int>(i)));
        }
        QCOMPARE(m_server->totalRequestCount(), 40);
    }
};

// A GUI-less application is enough, since only sockets and timers run on the event loop.
QTEST_GUILESS_MAIN(TestHttpServerTest)
#include "test_http_server.moc"
