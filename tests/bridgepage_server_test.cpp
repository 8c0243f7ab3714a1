// The bridge page's server on raw sockets: refusals close the connection,
// the limits hold (connections in all and per address, the request's time,
// an event stream's reader that does not read), the Host and the token are
// checked, HEAD gives the head alone, and nothing is kept after the clients
// go. The token is never printed: a failure shows statuses, not requests.
#include "bridgepage/server.h"

#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#if QT_CONFIG(ssl)
#include <QSslSocket>
#endif

#include <memory>

using namespace std::chrono_literals;

namespace {

// Thirty-two lower-case hex digits. The wrong token in theToken() has the same length and
// alphabet, so only the value tells them apart.
const std::string token = "00112233445566778899aabbccddeeff";

// Lives in the same thread as the server, so its waits run the event loop through qWaitFor. A
// blocking read here would keep the server from answering at all.
class Client {
public:
    explicit Client(quint16 port)
    {
        // Only starts connecting. What send() is given before the connection is up waits in the
        // socket's write buffer and leaves once the event loop runs.
        socket_.connectToHost(QHostAddress::LocalHost, port);
    }
    QTcpSocket &socket() { return socket_; }
    void send(const std::string &bytes) { socket_.write(bytes.data(), static_cast<qint64>(bytes.size())); }
    // Everything until the server closes the connection (the test then
    // checks what came).
    QByteArray untilClosed()
    {
        // After five seconds the marker text comes back in place of the bytes. It has no status
        // line, so statusOf() makes 0 of it and a status comparison fails instead of hanging.
        if (!QTest::qWaitFor([this] { return closed(); }, 5000))
            return "(still open)";
        return received_;
    }
    // Everything until `bytes` has come.
    QByteArray until(const QByteArray &bytes)
    {
        // The result may hold more than was asked for: it is all that has come so far, from the
        // first byte of the connection.
        if (!QTest::qWaitFor([&] { return received().contains(bytes); }, 5000))
            return "(not come)";
        return received_;
    }
    // readAll() empties the socket, so the bytes are gathered in received_ and each call returns
    // the whole of them, not just the new part.
    QByteArray received()
    {
        received_ += socket_.readAll();
        return received_;
    }
    // Drains the socket before looking at its state, so that bytes arriving together with the
    // disconnect are kept. A connection that could not be made also ends as unconnected.
    bool closed()
    {
        received();
        return socket_.state() == QAbstractSocket::UnconnectedState;
    }

private:
    QTcpSocket socket_;
    QByteArray received_;
};

// "HTTP/1.1 " is nine characters long, so "HTTP/1.1 404 Not Found" gives the three from index 9,
// "404". Anything that does not start this way gives 0.
int statusOf(const QByteArray &response)
{
    return response.startsWith("HTTP/1.1 ") ? response.mid(9, 3).toInt() : 0;
}

// Each extra header must bring its own CRLF, because the last CRLF added here is the blank line
// that ends the head.
std::string get(const std::string &target, const std::string &headers = {}, quint16 port = 0)
{
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n" + headers + "\r\n";
}

} // namespace

// init() gives each test, and each row of a data-driven one, a fresh server with the default
// limits. Tests that need other limits call start() again before making the clients that depend on
// them.
class BridgePageServerTest : public QObject {
    Q_OBJECT

private:
    // Replaced as a whole by start(), and port_ changes with it: a Client made earlier stays tied
    // to the old server, which is destroyed.
    std::unique_ptr<bridgepage::PageServer> server_;
    quint16 port_ = 0;

    void start(bridgepage::Limits limits = {})
    {
        server_ = std::make_unique<bridgepage::PageServer>(limits);
        // listen() returns the reason for a failure, or nothing on success, hence the negation.
        // The port the system picked is known only afterwards, from serverPort().
        QVERIFY(!server_->listen({"127.0.0.1", 0}, language::Language::English));  // port 0: any free one
        port_ = server_->serverPort();
        // A stand-alone state with the time cut to whole seconds; the tests look only for its
        // beginning.
        server_->setState([](double now) { return R"({"sentAt":)" + std::to_string(static_cast<long long>(now)) + "}"; });
    }
    std::string request(const std::string &target, const std::string &headers = {}) { return get(target, headers, port_); }

private slots:
    void init() { start(); }
    void cleanup() { server_.reset(); }

    void refusalsCloseTheConnection_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("status");
        // The rows down to the huge header name a Host that is not served and still expect 400,
        // 405, 501 or 431: a request refused while it is read never gets as far as the Host check.
        // The two 421 rows are well formed and fail only there.
        QTest::newRow("no version") << "GET /\r\nHost: a\r\n\r\n" << 400;
        QTest::newRow("dot-dot") << "GET /a/../page.js HTTP/1.1\r\nHost: a\r\n\r\n" << 400;
        QTest::newRow("encoded slash") << "GET /a%2Fb HTTP/1.1\r\nHost: a\r\n\r\n" << 400;
        QTest::newRow("body") << "GET / HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\n\r\nhello" << 400;
        QTest::newRow("chunked") << "GET / HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n" << 400;
        QTest::newRow("POST") << "POST / HTTP/1.1\r\nHost: a\r\n\r\n" << 405;
        QTest::newRow("unknown method") << "BREW / HTTP/1.1\r\nHost: a\r\n\r\n" << 501;
        QTest::newRow("bare LF") << "GET / HTTP/1.1\nHost: a\n\n" << 400;
        QTest::newRow("huge header") << "GET / HTTP/1.1\r\nHost: a\r\nX: " + QString(9000, u'x') + "\r\n\r\n" << 431;
        QTest::newRow("foreign Host") << "GET / HTTP/1.1\r\nHost: evil.example\r\n\r\n" << 421;
        QTest::newRow("HTTP/1.0 without Host") << "GET / HTTP/1.0\r\n\r\n" << 421;
    }
    void refusalsCloseTheConnection()
    {
        QFETCH(QString, request);
        QFETCH(int, status);
        Client client(port_);
        client.send(request.toStdString());
        const QByteArray response = client.untilClosed();
        QCOMPARE(statusOf(response), status);
        // HTTP requires a 405 to name the methods that are allowed.
        if (status == 405)
            QVERIFY(response.contains("\r\nAllow: GET, HEAD\r\n"));
    }

    void servesTheFilesAndKeepsAlive()
    {
        Client client(port_);
        // Three requests in one write. The answers come in the order of the requests, so once the
        // last one's "Not Found" is in, the page and the icon before it are in too. statusOf()
        // then reads the first.
        client.send(request("/") + request("/favicon.ico") + request("/nothing"));
        const QByteArray response = client.until("Not Found");
        QCOMPARE(statusOf(response), 200);
        QVERIFY(response.contains("Content-Type: text/html; charset=utf-8"));
        QVERIFY(response.contains("Content-Type: image/svg+xml"));
        QVERIFY(response.contains("Content-Security-Policy: default-src 'self'"));
        QVERIFY(response.contains("<svg"));
        // Unlike a refusal, a 404 leaves the connection open for further requests.
        QVERIFY(!client.closed());
    }

    void headGivesTheHeadAlone()
    {
        Client client(port_);
        client.send("HEAD /page.css HTTP/1.1\r\nHost: localhost:" + std::to_string(port_) + "\r\nConnection: close\r\n\r\n");
        const QByteArray response = client.untilClosed();
        QCOMPARE(statusOf(response), 200);
        const qsizetype end = response.indexOf("\r\n\r\n");
        // The blank line is four bytes long; if it ends the response, no body followed.
        QCOMPARE(end + 4, response.size());
        // A HEAD answer gives the length that GET would send, not the zero bytes actually sent.
        QVERIFY(!response.contains("Content-Length: 0\r\n"));
    }

    void stateAndEvents()
    {
        Client state(port_);
        state.send(request("/state.json", "Connection: close\r\n"));
        const QByteArray json = state.untilClosed();
        QCOMPARE(statusOf(json), 200);
        QVERIFY(json.contains("application/json"));
        QVERIFY(json.contains(R"({"sentAt":)"));

        // The short beat interval lets the wait below end quickly. This is a new server on a new
        // port, so the events client has to be made after it.
        start({.stateEvery = 0ms, .beatEvery = 40ms});
        Client events(port_);
        events.send(request("/events"));
        const QByteArray stream = events.until("event: beat\n");
        QVERIFY(stream.contains("Content-Type: text/event-stream"));
        // The first state is sent without waiting for a change. "retry: 2000" tells the browser to
        // wait two seconds before it reconnects.
        QVERIFY(stream.contains("\r\n\r\nretry: 2000\n\nevent: state\ndata: {\"sentAt\":"));
        QCOMPARE(server_->eventStreamCount(), 1);
        server_->stateChanged();
        // One state from the opening of the stream and one from stateChanged(). Beats carry
        // another event name and do not count.
        QTRY_COMPARE(events.received().count("event: state\n"), 2);
    }

    void theToken()
    {
        server_->setToken(token);
        Client none(port_);
        // Does not ask for the connection to be closed: untilClosed() returns because the refusal
        // itself closes it.
        none.send(request("/state.json"));
        const QByteArray refused = none.untilClosed();
        QCOMPARE(statusOf(refused), 401);
        QVERIFY(!refused.contains(token.c_str()));

        Client wrong(port_);
        wrong.send(request("/?token=" + std::string(32, 'a')));
        QCOMPARE(statusOf(wrong.untilClosed()), 401);

        Client first(port_);
        first.send(request("/?token=" + token, "Connection: close\r\n"));
        const QByteArray redirect = first.untilClosed();
        // The redirect takes the token out of the address and hands it over as a cookie. The last
        // client shows that the cookie alone is then enough.
        QCOMPARE(statusOf(redirect), 303);
        QVERIFY(redirect.contains("\r\nLocation: /\r\n"));
        const bool cookie = redirect.contains(("\r\nSet-Cookie: bridge_token=" + token + "; HttpOnly; SameSite=Strict; Path=/").c_str());
        QVERIFY2(cookie, "the cookie with the token, HttpOnly, SameSite=Strict, Path=/");

        Client withCookie(port_);
        withCookie.send(request("/state.json", "Cookie: bridge_token=" + token + "\r\nConnection: close\r\n"));
        QCOMPARE(statusOf(withCookie.untilClosed()), 200);
    }

    void connectionsInAllAndPerAddress()
    {
        // Five from the first address: the fifth exceeds 4 per address, leaving 4. Three from the
        // second: two bring the total to 6, and the third is closed by the total, although its own
        // address has only two. So indices 4 and 7 go, and 0 to 3, 5 and 6 stay.
        start({.connections = 6, .perPeer = 4});
        // 127.0.0.1 and 127.0.0.2 are two addresses of this computer.
        std::vector<std::unique_ptr<QTcpSocket>> clients;
        const auto open = [&](const char *from) {
            auto socket = std::make_unique<QTcpSocket>();
            // The local address bound here is the one the server sees as the peer's.
            socket->bind(QHostAddress(QString::fromLatin1(from)));
            socket->connectToHost(QHostAddress::LocalHost, port_);
            // The system completes the connection before the server accepts it, so this blocking
            // wait works in the server's own thread. It also succeeds for a connection that the
            // server then closes.
            QVERIFY(socket->waitForConnected(2000));
            clients.push_back(std::move(socket));
        };
        // None of these sends a request, so none counts as idle after its requests, and it is the
        // newcomer that has to go.
        for (int i = 0; i < 5; ++i)
            open("127.0.0.1");
        // The fifth from one address is closed at once; the others stay.
        QTRY_COMPARE(clients[4]->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(server_->connectionCount(), 4);
        for (int i = 0; i < 3; ++i)
            open("127.0.0.2");
        QTRY_COMPARE(clients[7]->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(server_->connectionCount(), 6);
        for (int i : {0, 1, 2, 3, 5, 6})
            QCOMPARE(clients[i]->state(), QAbstractSocket::ConnectedState);
    }

    // A browser keeps connections open after its requests: a new one from
    // the same address takes the oldest idle one's place, never an event
    // stream's.
    void idleConnectionsMakeRoom()
    {
        start({.connections = 32, .perPeer = 3});
        Client events(port_), first(port_), second(port_);
        events.send(request("/events"));
        QVERIFY(events.until("event: state").startsWith("HTTP/1.1 200"));
        // Each client gets its whole answer before the next one asks, so both are idle afterwards
        // and first has been idle the longer.
        for (Client *client : {&first, &second}) {
            client->send(request("/favicon.svg"));
            QVERIFY(client->until("</svg>").startsWith("HTTP/1.1 200"));
        }
        QCOMPARE(server_->connectionCount(), 3);
        // The fourth connection from an address allowed three. first gives up its place, second
        // and the stream stay, and the count is 3 again.
        Client third(port_);
        third.send(request("/favicon.svg"));
        QVERIFY(third.until("</svg>").startsWith("HTTP/1.1 200"));
        QTRY_VERIFY(first.closed());
        QVERIFY(!second.closed());
        QVERIFY(!events.closed());
        QCOMPARE(server_->connectionCount(), 3);
    }

    void fortyConnectionsTheDefaultLimits()
    {
        std::vector<std::unique_ptr<QTcpSocket>> clients;
        for (int i = 0; i < 40; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            // Ten addresses of the loopback network, four from each.
            socket->bind(QHostAddress(QStringLiteral("127.0.1.%1").arg(i / 4 + 1)));
            socket->connectToHost(QHostAddress::LocalHost, port_);
            QVERIFY(socket->waitForConnected(2000));
            clients.push_back(std::move(socket));
        }
        // i / 4 + 1 runs from 1 to 10, so no address has more than four connections. The limit
        // reached is therefore the one on the total: 0 to 31 stay and 32 to 39 are closed.
        QTRY_COMPARE(server_->connectionCount(), 32);
        for (int i = 32; i < 40; ++i)
            QTRY_COMPARE(clients[i]->state(), QAbstractSocket::UnconnectedState);
    }

    void aSlowRequestIsDropped()
    {
        start({.request = 150ms, .idle = 150ms});
        Client slow(port_);
        // Stops in the middle of a header name, so the request never becomes complete.
        slow.send("GET / HTTP/1.1\r\nHo");
        QTRY_VERIFY(slow.closed());
        // The connection ends without any answer, not even an error status.
        QCOMPARE(slow.received(), QByteArray());
        // A kept-alive connection left idle goes too.
        Client idle(port_);
        idle.send(request("/page.js"));
        QCOMPARE(statusOf(idle.until("\r\n\r\n")), 200);
        QTRY_VERIFY(idle.closed());
        QTRY_COMPARE(server_->connectionCount(), 0);
    }

    void aReaderThatDoesNotReadIsDropped()
    {
        start({.backlog = 64 * 1024, .stateEvery = 0ms});
        const std::string big(20'000, 'x');
        // Each state is a little over 20,000 bytes, so four unsent ones pass the 65,536 allowed.
        // The lambda holds big by reference, so big must live as long as the server may ask for
        // the state.
        server_->setState([&big](double) { return R"({"padding":")" + big + R"("})"; });
        QTcpSocket reader;
        reader.setReadBufferSize(1);  // takes one byte in and then no more
        reader.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
        reader.connectToHost(QHostAddress::LocalHost, port_);
        QVERIFY(reader.waitForConnected(2000));
        const std::string events = request("/events");
        reader.write(events.data(), qint64(events.size()));
        // Waits until the stream is open; otherwise a count of 0 would end the loop below before
        // it began.
        QTRY_COMPARE(server_->eventStreamCount(), 1);
        // Changes keep coming; what waits for the reader passes the bound.
        for (int i = 0; i < 400 && server_->eventStreamCount() == 1; ++i) {
            // Stops as soon as the stream is dropped, and after 400 rounds in any case. The
            // system's own socket buffers fill first, so far more is offered than the backlog
            // alone would need: up to about 8 MB.
            server_->stateChanged();
            QTest::qWait(5);
        }
        QCOMPARE(server_->eventStreamCount(), 0);
    }

    void requestsWhoseAnswersAreNeverReadAreDropped()
    {
        start({.backlog = 16 * 1024});
        QTcpSocket reader;
        reader.setReadBufferSize(1);
        reader.connectToHost(QHostAddress::LocalHost, port_);
        QVERIFY(reader.waitForConnected(2000));
        // Makes sure the server has taken the connection, or the final count of 0 could merely
        // mean that it had not yet been accepted.
        QTRY_COMPARE(server_->connectionCount(), 1);
        std::string requests;
        for (int i = 0; i < 20000; ++i)
            requests += request("/");
        // About 41 bytes a request with a five-digit port, some 820 kB in all. The ten seconds
        // allowed below are shorter than the idle time, so it must be the unread answers that end
        // the connection.
        reader.write(requests.data(), qint64(requests.size()));
        // Kept alive, it would stay for the idle time (30 s).
        QTRY_COMPARE_WITH_TIMEOUT(server_->connectionCount(), 0, 10000);
    }

    // HTTPS with the certificate and key the user gives: a browser that
    // trusts the certificate gets the page; one that speaks plain HTTP gets
    // nothing; files that are not what they should be are said in words.
    void overHttpsWithTheUsersCertificate()
    {
#if !QT_CONFIG(ssl)
        QSKIP("this Qt has no TLS");
#else
        QTemporaryDir folder;
        const QString certificate = folder.filePath(QStringLiteral("page.crt"));
        const QString key = folder.filePath(QStringLiteral("page.key"));
        QProcess openssl;
        // Needs the openssl command on the path. "-nodes" leaves the key without a passphrase, and
        // the subjectAltName names the address because the browser checks the certificate against
        // the host it connects to.
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                       QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                       QStringLiteral("-keyout"), key, QStringLiteral("-out"), certificate});
        QVERIFY(openssl.waitForFinished(60000));
        QCOMPARE(openssl.exitCode(), 0);

        // The server from init() already listens without a certificate, so a new one is made and
        // given its files before listen().
        server_ = std::make_unique<bridgepage::PageServer>();
        server_->setCertificate(certificate.toStdString(), key.toStdString());
        QVERIFY(!server_->listen({"127.0.0.1", 0}, language::Language::English));
        port_ = server_->serverPort();
        QCOMPARE(server_->pageAddresses(), std::vector<std::string>{"https://127.0.0.1:" + std::to_string(port_) + "/"});

        QSslSocket browser;
        QSslConfiguration trusting = browser.sslConfiguration();
        // The certificate is self-signed, so it serves as its own authority, and for this socket
        // only.
        trusting.setCaCertificates(QSslCertificate::fromPath(certificate));
        browser.setSslConfiguration(trusting);
        browser.connectToHostEncrypted(QStringLiteral("127.0.0.1"), port_);
        QVERIFY(QTest::qWaitFor([&] { return browser.isEncrypted(); }, 10000));  // the server answers in this thread
        const std::string get = request("/favicon.svg");
        browser.write(get.data(), static_cast<qint64>(get.size()));
        QByteArray answer;
        QVERIFY(QTest::qWaitFor([&] { return (answer += browser.readAll()).contains("</svg>"); }, 5000));
        QVERIFY(answer.startsWith("HTTP/1.1 200"));

        Client plain(port_);
        plain.send(request("/"));
        QVERIFY(!plain.untilClosed().contains("HTTP/1.1"));

        // What is wrong with the files, in words; nothing served then.
        const QString text = folder.filePath(QStringLiteral("text.pem"));
        // The temporary QFile creates the file and closes it at the end of the statement, leaving
        // an empty file: it can be read, but has nothing in it.
        QFile(text).open(QIODevice::WriteOnly);
        struct Case {
            QString certificate, key;
            const char *words;
        };
        // In turn: half of the pair, a file that does not exist, a file without PEM, and a PEM
        // file of the wrong kind in the key's place.
        const Case cases[] = {
            {certificate, {}, "needs both the certificate and its private key"},
            {folder.filePath(QStringLiteral("none.crt")), key, "Cannot read the file"},
            {text, key, "holds no certificate in PEM form"},
            {certificate, certificate, "holds no RSA or EC private key"},
        };
        for (const Case &c : cases) {
            // In the first round the server is still listening from above, so the check of
            // listening() also shows that a failed listen() ends the earlier one.
            server_->setCertificate(c.certificate.toStdString(), c.key.toStdString());
            const std::optional<std::string> why = server_->listen({"127.0.0.1", 0}, language::Language::English);
            QVERIFY2(why && why->find(c.words) != std::string::npos, why ? why->c_str() : c.words);
            QVERIFY(!server_->listening());
        }
#endif
    }

    void nothingIsKeptAfterTheClientsGo()
    {
        for (int round = 0; round < 1000; ++round) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port_);
            QVERIFY(socket.waitForConnected(2000));
            if (round % 2)
                socket.write("GET / HTTP/1.1\r\nHost: ");
            // abort() throws away what is still buffered, so the half request of the odd rounds
            // has to be pushed out first. In the even rounds there is nothing to write.
            socket.waitForBytesWritten(100);
            socket.abort();
            // The server runs only every tenth round, so it meets many connections whose client
            // has already gone.
            if (round % 10 == 0)
                QCoreApplication::processEvents();
        }
        QTRY_COMPARE(server_->connectionCount(), 0);
        // The count is the server's own tally; this looks at the socket objects beneath it, so one
        // that is no longer counted but not deleted would still show.
        QTRY_COMPARE(server_->findChildren<QTcpSocket *>().size(), qsizetype(0));
    }
};

// No window is needed, only an event loop. The .moc file is included because the class with
// Q_OBJECT is defined in this .cpp.
QTEST_GUILESS_MAIN(BridgePageServerTest)
#include "bridgepage_server_test.moc"
