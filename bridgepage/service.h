// The bridge page's server as the program sees it: plain C++, so that the
// Linux program can load the server, which needs Qt Network, as a module of
// its own only when the page is turned on (see makeService), and start
// without it.
#pragma once

#include "bridgepage/listen.h"
#include "language/language.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bridgepage {

class Service {
public:
    virtual ~Service() = default;

    // Listens there (stopping first where it listened before): nothing when
    // it does, else why not, in `language` (UTF-8).
    virtual std::optional<std::string> listen(const ListenAddress &address, language::Language language) = 0;
    virtual void stop() = 0;
    virtual bool listening() const = 0;
    // The access token (32 hex digits), or empty for none.
    virtual void setToken(const std::string &token) = 0;
    // HTTPS from the next listen(): the certificate's and the private key's
    // PEM files; both empty for plain HTTP. listen() says what is wrong with
    // them, and serves nothing then.
    virtual void setCertificate(const std::string &certificateFile, const std::string &keyFile) = 0;
    // The language of the server's own short pages.
    virtual void setLanguage(language::Language language) = 0;
    // The state's JSON at a moment (unix seconds), asked for when a client
    // needs it.
    virtual void setState(std::function<std::string(double now)> state) = 0;
    // The state has changed: sent to the event streams, at most twice a second.
    virtual void stateChanged() = 0;
    // The page's addresses to type in a browser ("http://192.168.1.5:8080/"):
    // the one listened on, or for 0.0.0.0 each IPv4 address of the computer.
    virtual std::vector<std::string> pageAddresses() const = 0;
};

// The server: linked in (the tests, Windows) or, in the Linux program, from
// the module inmarsat-b-bridgepage loaded the first time; nothing when the
// module cannot be loaded, with why in `problem`.
std::unique_ptr<Service> makeService(std::string &problem);
using MakeService = std::unique_ptr<Service> (*)(std::string &problem);

} // namespace bridgepage
