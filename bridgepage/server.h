// The bridge page's server: a small GET-only HTTP/1.1 server on QTcpServer
// that serves the page's built-in files, /state.json and /events (server-sent
// events), reading each request with RequestReader and answering as
// answer() decides. Everything asynchronous: the windows never wait on a
// client. Limits that hold under abuse: Limits below.
#pragma once

#include "bridgepage/answer.h"
#include "bridgepage/service.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTcpServer>
#include <QtNetwork/qtnetwork-config.h>
#if QT_CONFIG(ssl)
#include <QSslConfiguration>
#endif
#include <QTimer>

#include <chrono>
#include <optional>
#include <string>

namespace bridgepage {

struct Limits {
    // Beyond either, a new connection takes the place of the oldest idle
    // kept-alive one (from the same address, for its own limit), or else is
    // closed at once: a browser keeps a few connections open to a page.
    int connections = 32;  // in all
    int perPeer = 8;       // from one address
    std::chrono::milliseconds request{10'000};  // a request's head must come whole within this
    std::chrono::milliseconds idle{30'000};     // a kept-alive connection with nothing to do
    qint64 backlog = 256 * 1024;                // bytes waiting for a reader: an event stream's, or
                                                // one that sends requests and never reads the answers
    std::chrono::milliseconds stateEvery{500};  // the state sent at most this often
    std::chrono::milliseconds beatEvery{2'000}; // a beat after this long without an event
};

class Connection;

class PageServer final : public QTcpServer, public Service {
    Q_OBJECT
public:
    explicit PageServer(Limits limits = {}, QObject *parent = nullptr);
    ~PageServer() override;

    std::optional<std::string> listen(const ListenAddress &address, language::Language language) override;
    void stop() override;
    bool listening() const override { return isListening(); }
    void setToken(const std::string &token) override { access_.token = token; }
    void setCertificate(const std::string &certificateFile, const std::string &keyFile) override
    {
        certificateFile_ = certificateFile;
        keyFile_ = keyFile;
    }
    // Served over HTTPS now.
    bool secure() const;
    void setLanguage(language::Language language) override { language_ = language; }
    void setState(std::function<std::string(double now)> state) override { state_ = std::move(state); }
    void stateChanged() override;
    std::vector<std::string> pageAddresses() const override;

    // The connections open now, the event streams among them.
    int connectionCount() const { return static_cast<int>(connections_.size()); }
    int eventStreamCount() const;

protected:
    void incomingConnection(qintptr handle) override;

private:
    friend class Connection;
    // The Host headers accepted now.
    Access access() const;
    std::string stateNow() const;
    void sendState();
    void beat();
    void dropped(Connection *connection);
    // The certificate and key read for listen(): why not, in `language`.
    std::optional<std::string> loadCertificate(language::Language language);
    // A socket for a new connection: TLS where the page is served over HTTPS.
    QTcpSocket *newSocket();

    Limits limits_;
    ListenAddress address_;
    Access access_;  // its hosts filled in when asked for
    language::Language language_ = language::Language::Polish;
    std::function<std::string(double)> state_;
    std::vector<Connection *> connections_;
    QHash<QString, int> perPeer_;
    std::string certificateFile_, keyFile_;
#if QT_CONFIG(ssl)
    std::optional<QSslConfiguration> tls_;
#endif
    QTimer stateTimer_;  // a change waiting for its turn
    QTimer beatTimer_;
    QElapsedTimer sinceState_;
};

} // namespace bridgepage
