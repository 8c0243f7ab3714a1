/*
 * Serves the page over HTTP, or HTTPS when a certificate is set, on Qt's event loop. PageServer
 * takes each new socket, applies the connection limits and hands it to a Connection, which reads
 * requests, has them judged by answer() and writes the reply. A request for events turns its
 * connection into a stream; the server then pushes state to it at a limited rate, and beats when
 * it has been quiet. A Connection ends through drop(), which takes it off the server's list and
 * deletes it later, so loops that may drop several work on a copy of that list.
 */
#include "bridgepage/server.h"

#include "bridgepage/state.h"
#include "bridgepage/words.h"

#include <QDateTime>
#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QTcpSocket>
#if QT_CONFIG(ssl)
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#endif

#include <algorithm>

namespace bridgepage {

namespace {

double nowSeconds() { return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0; }

// The page's files, built in with a Qt resource.
QByteArray fileOf(Resource resource)
{
    // State and Events are answered in respond() without a file, so what is left over here is the
    // page itself.
    const char *name = resource == Resource::Script  ? "page.js"
                       : resource == Resource::Style ? "page.css"
                       : resource == Resource::Icon  ? "favicon.svg"
                                                     : "index.html";
    QFile file(QStringLiteral(":/bridgepage/page/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray bytes(const std::string &text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

constexpr int readPiece = 4096;

} // namespace

// One client's connection: its requests read and answered one after the
// other, then, for /events, a stream of events until either side ends it.
class Connection final : public QObject {
public:
    Connection(PageServer &server, QTcpSocket *socket) : QObject(&server), server_(server), socket_(socket)
    {
        // The connection now owns the socket, so deleting one frees both.
        socket_->setParent(this);
        // Kept because an aborted socket no longer knows its peer, and dropped() needs it for the
        // count.
        peer_ = socket_->peerAddress().toString();
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { drop(); });
        connect(socket_, &QTcpSocket::readyRead, this, [this] { read(); });
        connect(socket_, &QTcpSocket::disconnected, this, [this] { drop(); });
        connect(socket_, &QTcpSocket::errorOccurred, this, [this] { drop(); });
        connect(socket_, &QTcpSocket::bytesWritten, this, [this] { written(); });
        // Started at once: a client that connects and sends no whole request in this time is
        // dropped.
        timer_.start(server_.limits_.request);
    }

    const QString &peer() const { return peer_; }
    bool streaming() const { return streaming_; }

    // An event for the stream; a reader that lets too much wait is dropped.
    void event(std::string_view name, const std::string &data)
    {
        if (!streaming_ || dropped_)
            return;
        // An event ends at its blank line, so `data` must be a single line: a line break in it
        // would cut the field short.
        std::string text = "event: ";
        text += name;
        text += "\ndata: ";
        text += data;
        text += "\n\n";
        socket_->write(bytes(text));
        // State counts as a sign of life too, so sending it puts off the next beat.
        sinceEvent_.start();
        if (socket_->bytesToWrite() > server_.limits_.backlog)
            drop();
    }
    // Kept alive with nothing asked: the first to go when room is needed.
    bool idle() const { return waiting_ && !streaming_ && !closing_ && !dropped_; }
    bool quietFor(std::chrono::milliseconds time) const { return !sinceEvent_.isValid() || sinceEvent_.elapsed() >= time.count(); }

    void drop()
    {
        if (dropped_)
            return;
        // Set before abort(), whose disconnected signal comes straight back into drop(). The
        // object is deleted later because read() or a loop in the server may still be using it.
        dropped_ = true;
        timer_.stop();
        socket_->abort();
        server_.dropped(this);
        deleteLater();
    }

private:
    void read()
    {
        if (dropped_)
            return;
        while (socket_->bytesAvailable() > 0 && !dropped_) {
            const QByteArray piece = socket_->read(readPiece);
            if (streaming_ || closing_)
                continue;  // nothing more is read from a stream's reader
            if (waiting_) {  // the first bytes of the next request
                waiting_ = false;
                timer_.start(server_.limits_.request);
            }
            reader_.feed(std::string_view(piece.constData(), static_cast<std::size_t>(piece.size())));
            // Several requests may sit in the buffer. respond() has to come before take(), which
            // clears the request it refers to, and the loop stops once an answer closes the
            // connection or starts a stream.
            while (reader_.state() == RequestReader::State::Complete && !streaming_ && !closing_ && !dropped_) {
                respond(reader_.request());
                reader_.take();
            }
            // After a request that does not read, nobody can tell where the next one would begin,
            // so the connection closes with the refusal.
            if (reader_.state() == RequestReader::State::Error && !closing_)
                refuse(reader_.status(), false, false);
        }
    }

    void send(const std::string &head, const QByteArray &body, bool keepAlive)
    {
        socket_->write(bytes(head));
        if (!body.isEmpty())
            socket_->write(body);
        // Requests sent one after the other whose answers are never read.
        if (socket_->bytesToWrite() > server_.limits_.backlog)
            return drop();
        if (keepAlive) {
            waiting_ = true;
            timer_.start(server_.limits_.idle);
        } else {
            // closing_ makes read() throw away what still comes; disconnectFromHost() first lets
            // the written answer go out.
            closing_ = true;
            timer_.start(server_.limits_.idle);  // a reader that never takes the answer
            socket_->disconnectFromHost();
        }
    }

    void refuse(int status, bool onlyHead, bool keepAlive, std::string_view extra = {})
    {
        const QByteArray page = bytes(refusalPage(status, server_.language_));
        send(responseHead(status, "text/html; charset=utf-8", page.size(), keepAlive, extra),
             onlyHead ? QByteArray() : page, keepAlive);
    }

    void respond(const Request &request)
    {
        const Answer answer = bridgepage::answer(request, server_.access());
        // The token goes into a cookie and the browser is sent on to answer.location, showing the
        // cookie from then on. Max-Age is 365 days of 86400 seconds; HttpOnly keeps the cookie
        // from scripts in the page.
        if (answer.status == 303) {
            const std::string extra = "Location: " + answer.location + "\r\nSet-Cookie: " + std::string(cookieName) +
                                      "=" + server_.access_.token +
                                      "; HttpOnly; SameSite=Strict; Path=/; Max-Age=31536000\r\n";
            send(responseHead(303, {}, 0, request.keepAlive, extra), {}, request.keepAlive);
            return;
        }
        if (!answer.resource) {
            // A wrong address or token may be a stranger: the connection ends.
            const bool keep = request.keepAlive && answer.status == 404;
            refuse(answer.status, request.head, keep,
                   answer.status == 401 ? "WWW-Authenticate: Cookie\r\n" : std::string_view());
            return;
        }
        const Resource resource = *answer.resource;
        if (resource == Resource::Events) {
            // The stream has no length: it ends when the connection does.
            socket_->write(bytes(responseHead(200, contentType(resource), -1, false)));
            if (request.head) {
                closing_ = true;
                socket_->disconnectFromHost();
                return;
            }
            streaming_ = true;
            // The request's time limit must not end a stream, which may last as long as the client
            // stays.
            timer_.stop();
            // Tells the browser to wait 2000 ms before connecting again. The full state follows at
            // once, so a new reader need not wait for the next change.
            socket_->write("retry: 2000\n\n");
            event("state", server_.stateNow());
            return;
        }
        const QByteArray body = resource == Resource::State ? bytes(server_.stateNow()) : fileOf(resource);
        send(responseHead(200, contentType(resource), body.size(), request.keepAlive), request.head ? QByteArray() : body,
             request.keepAlive);
    }

    void written()
    {
        if (closing_ && socket_->bytesToWrite() == 0)
            socket_->disconnectFromHost();
    }

    PageServer &server_;
    QTcpSocket *socket_;
    QString peer_;
    RequestReader reader_;
    QTimer timer_;  // the request's time, or the idle time between requests
    QElapsedTimer sinceEvent_;
    bool waiting_ = false;    // kept alive, waiting for the next request
    bool streaming_ = false;  // an event stream
    bool closing_ = false;    // answered; the connection ends
    bool dropped_ = false;
};

PageServer::PageServer(Limits limits, QObject *parent) : QTcpServer(parent), limits_(limits)
{
    stateTimer_.setSingleShot(true);
    connect(&stateTimer_, &QTimer::timeout, this, [this] { sendState(); });
    // Looked at four times in each beat period, so a beat is about a quarter late at most: for 8
    // s, it goes out 8 to 10 s after the last event. The floor of 1 ms avoids an interval of 0,
    // which would fire without pause.
    beatTimer_.setInterval(std::max<std::chrono::milliseconds>(limits_.beatEvery / 4, std::chrono::milliseconds(1)));
    connect(&beatTimer_, &QTimer::timeout, this, [this] { beat(); });
}

PageServer::~PageServer()
{
    stop();
}

std::optional<std::string> PageServer::listen(const ListenAddress &address, language::Language language)
{
    // Ends the old service and its connections first, so a failure below leaves nothing served.
    // address_ is set before listening because access() builds the accepted hosts from it.
    stop();
    address_ = address;
    if (auto why = loadCertificate(language))
        return why;
    if (!QTcpServer::listen(QHostAddress(QString::fromStdString(address.address)), static_cast<quint16>(address.port))) {
        return language::fillIn(words::cannotListen, language, address.text(), errorString().toStdString());
    }
    beatTimer_.start();
    return std::nullopt;
}

bool PageServer::secure() const
{
#if QT_CONFIG(ssl)
    return tls_.has_value();
#else
    return false;
#endif
}

std::optional<std::string> PageServer::loadCertificate(language::Language language)
{
#if QT_CONFIG(ssl)
    // Dropped first, so a failure cannot leave an older certificate in use.
    tls_.reset();
#endif
    if (certificateFile_.empty() && keyFile_.empty())
        return std::nullopt;
    if (certificateFile_.empty() || keyFile_.empty())
        return std::string(words::halfCertificate.in(language));
#if QT_CONFIG(ssl)
    // A certificate with its chain, or a key, is a few KiB: a bigger file is
    // not read whole.
    constexpr qint64 largestPem = 256 * 1024;
    std::optional<std::string> problem;
    const auto read = [&](const std::string &path) {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly)) {
            problem = language::fillIn(words::cannotReadFile, language, path, file.errorString().toStdString());
            return QByteArray();
        }
        return file.read(largestPem);
    };
    const QByteArray certificateBytes = read(certificateFile_);
    if (problem)
        return problem;
    const QByteArray keyBytes = read(keyFile_);
    if (problem)
        return problem;
    const QList<QSslCertificate> chain = QSslCertificate::fromData(certificateBytes, QSsl::Pem);
    if (chain.isEmpty() || chain.first().isNull())
        return language::fillIn(words::notCertificate, language, certificateFile_);
    // The PEM key is tried as RSA, then as EC; a key of neither kind stays null and is refused.
    QSslKey key(keyBytes, QSsl::Rsa, QSsl::Pem);
    if (key.isNull())
        key = QSslKey(keyBytes, QSsl::Ec, QSsl::Pem);
    if (key.isNull())
        return language::fillIn(words::notKey, language, keyFile_);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificateChain(chain);
    configuration.setPrivateKey(key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);  // browsers show no certificate of their own
    tls_ = configuration;
    return std::nullopt;
#else
    return std::string(words::noTls.in(language));
#endif
}

void PageServer::stop()
{
    // close() only stops new connections; the open ones are dropped one by one, from a copy
    // because each drop() erases its entry in connections_.
    close();
    beatTimer_.stop();
    stateTimer_.stop();
    const std::vector<Connection *> open = connections_;
    for (Connection *connection : open)
        connection->drop();
}

std::vector<std::string> PageServer::pageAddresses() const
{
    std::vector<std::string> result;
    const Access now = access();
    for (const std::string &host : now.hosts)
        if (host.find(':') != std::string::npos && host.rfind("localhost", 0) != 0 &&
            (!address_.everyAddress() || host.rfind("127.", 0) != 0))
            result.push_back((secure() ? "https://" : "http://") + host + "/");
    return result;
}

int PageServer::eventStreamCount() const
{
    return static_cast<int>(std::count_if(connections_.begin(), connections_.end(), [](Connection *c) { return c->streaming(); }));
}

Access PageServer::access() const
{
    Access result;
    result.token = access_.token;
    std::vector<std::string> addresses;
    if (address_.everyAddress()) {
        // Asked anew on each call, so an address gained since the server started is accepted too.
        for (const QHostAddress &address : QNetworkInterface::allAddresses())
            if (address.protocol() == QAbstractSocket::IPv4Protocol)
                addresses.push_back(address.toString().toStdString());
    } else {
        addresses.push_back(address_.address);
    }
    addresses.push_back("localhost");
    // serverPort() is 0 while not listening; the configured port then stands in.
    const std::string port = std::to_string(serverPort() ? serverPort() : address_.port);
    for (const std::string &address : addresses) {
        result.hosts.push_back(address + ":" + port);
        // Clients leave the default port 80 out of the Host header, so the bare address is listed
        // as well.
        if (port == "80")
            result.hosts.push_back(address);
    }
    return result;
}

std::string PageServer::stateNow() const
{
    const double now = nowSeconds();
    return state_ ? state_(now) : beatJson(now);
}

// Holds state events to one per stateEvery without losing the latest change, since the state is
// read when the timer fires. Were stateEvery 1000 ms and the last sending 300 ms ago, the timer
// would run 700 ms, and calls meanwhile would add nothing. The first call fires at the next turn
// of the event loop.
void PageServer::stateChanged()
{
    if (stateTimer_.isActive())
        return;
    const auto since = sinceState_.isValid() ? std::chrono::milliseconds(sinceState_.elapsed()) : limits_.stateEvery;
    stateTimer_.start(std::max(limits_.stateEvery - since, std::chrono::milliseconds(0)));
}

void PageServer::sendState()
{
    sinceState_.start();
    if (eventStreamCount() == 0)
        return;
    // Built once for all streams. A connection dropped during the loop is still a valid object,
    // and event() ignores it.
    const std::string state = stateNow();
    const std::vector<Connection *> open = connections_;
    for (Connection *connection : open)
        connection->event("state", state);
}

void PageServer::beat()
{
    const std::vector<Connection *> open = connections_;
    std::string beatText;
    for (Connection *connection : open) {
        if (!connection->streaming() || !connection->quietFor(limits_.beatEvery))
            continue;
        if (beatText.empty())
            beatText = beatJson(nowSeconds());
        connection->event("beat", beatText);
    }
}

QTcpSocket *PageServer::newSocket()
{
#if QT_CONFIG(ssl)
    if (tls_) {
        auto *socket = new QSslSocket(this);
        socket->setSslConfiguration(*tls_);
        return socket;
    }
#endif
    return new QTcpSocket(this);
}

void PageServer::incomingConnection(qintptr handle)
{
    QTcpSocket *socket = newSocket();
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        return;
    }
    // The peer's address is known only once the socket has the descriptor.
    const QString peer = socket->peerAddress().toString();
    // Room made by closing the oldest idle connection, from `from` where given.
    const auto makeRoom = [this](const QString *from) {
        for (Connection *connection : connections_)
            if (connection->idle() && (!from || connection->peer() == *from)) {
                // This changes connections_, so the loop must end here.
                connection->drop();
                return true;
            }
        return false;
    };
    // Checked for the peer first, then for the whole server; a full count still passes if an idle
    // connection could be closed. Streams are not idle, so they are never closed to make room.
    if ((perPeer_.value(peer) >= limits_.perPeer && !makeRoom(&peer)) ||
        (connectionCount() >= limits_.connections && !makeRoom(nullptr))) {
        socket->abort();
        delete socket;
        return;
    }
    ++perPeer_[peer];
    connections_.push_back(new Connection(*this, socket));
#if QT_CONFIG(ssl)
    // The handshake within the request's time; a client that does not speak
    // TLS is closed by it.
    if (auto *secured = qobject_cast<QSslSocket *>(socket))
        secured->startServerEncryption();
#endif
}

void PageServer::dropped(Connection *connection)
{
    const auto found = std::find(connections_.begin(), connections_.end(), connection);
    if (found == connections_.end())
        return;
    connections_.erase(found);
    // Entries at zero are removed, or the table would grow with each address that ever connected.
    if (--perPeer_[connection->peer()] <= 0)
        perPeer_.remove(connection->peer());
}

} // namespace bridgepage
