// What the bridge page's server answers a request that has been read: which
// of its few built-in resources, a redirect that sets the access cookie, or
// a refusal. Nothing here reaches a file: a path names a resource of this
// table or none. Plain C++; the server (server.h) sends what this decides.
#pragma once

#include "bridgepage/request.h"
#include "language/language.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bridgepage {

enum class Resource { Index, Script, Style, Icon, State, Events };

// The resource at a path: "/" (and "/index.html"), "/page.js", "/page.css",
// "/favicon.svg" and "/favicon.ico", "/state.json", "/events"; nothing for
// any other.
std::optional<Resource> resourceAt(std::string_view path);
std::string_view contentType(Resource resource);

// The access cookie's name.
inline constexpr std::string_view cookieName = "bridge_token";

struct Access {
    // The access token (32 hex digits), or empty for a page open to anyone
    // who reaches it.
    std::string token;
    // The Host headers accepted: the addresses served with their port
    // ("127.0.0.1:8080", "localhost:8080"); compared without regard to case.
    std::vector<std::string> hosts;
};

struct Answer {
    int status = 200;
    std::optional<Resource> resource;  // with 200
    std::string location;              // with 303: where to go, the token taken off
    bool setCookie = false;            // with 303: the token as a cookie
};

// Host first (421 for an address not served: a name that another computer
// made point here), then the token (401 without a valid cookie or ?token=;
// 303 with a valid ?token=), then the path (404).
Answer answer(const Request &request, const Access &access);

// True when the two are the same, in a time that does not depend on where
// they differ.
bool sameSecret(std::string_view a, std::string_view b);
// A token as the program makes them: 32 lower-case hex digits.
bool isToken(std::string_view text);

// "404 Not Found"'s reason, "Not Found".
std::string_view reasonPhrase(int status);

// The response's head: the status line, the headers every answer carries
// (the page's Content-Security-Policy and the like), those given ("Name:
// value\r\n" each), Content-Length unless it is an event stream (negative),
// Connection: close unless kept alive, and the blank line.
std::string responseHead(int status, std::string_view type, long long length, bool keepAlive,
                         std::string_view extraHeaders = {});
// A short page for a refusal: why, and for 401 how to get in.
std::string refusalPage(int status, language::Language language);

} // namespace bridgepage
