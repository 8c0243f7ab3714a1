// The bridge page's requests, read from the bytes a client sends: strict
// HTTP/1.1 (and 1.0) GET and HEAD only, within fixed limits, with nothing
// taken on trust. Plain C++, fed a piece at a time as the bytes come.
//
// What is refused, and with which status:
//   a request line or header line that does not read, a bare LF or CR, an
//   absolute URL or "*" as the target, "." or ".." among the path's
//   segments, a percent-encoded "/", "\" or NUL or a bad "%" in the path, a
//   header without a colon or folded onto the next line, two Host headers,
//   HTTP/1.1 without Host, a body (a Content-Length other than 0, any
//   Transfer-Encoding)                                           400
//   a method that exists but is not GET or HEAD (POST, PUT, ...)  405
//   a method nobody knows                                         501
//   a request line longer than largestRequestLine                 414
//   a request line and headers longer than largestHead in all     431
//   a version other than 1.0 and 1.1                              505
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bridgepage {

inline constexpr std::size_t largestRequestLine = 2 * 1024;
inline constexpr std::size_t largestHead = 8 * 1024;  // request line and headers, CRLFs included

struct Request {
    bool head = false;        // HEAD, else GET
    int minorVersion = 1;     // HTTP/1.0 or HTTP/1.1
    std::string path;         // percent-decoded, begins with "/"
    std::string query;        // as sent, after "?", without it
    std::string host;         // the Host header, as sent ("" with HTTP/1.0 without one)
    std::string cookie;       // the Cookie headers, joined with "; "
    bool keepAlive = true;    // the connection may take another request
    std::size_t size = 0;     // the bytes it took, its blank line included
};

class RequestReader {
public:
    enum class State { NeedMore, Complete, Error };

    // Takes more bytes of the connection.
    void feed(std::string_view bytes);
    // What the bytes so far make: NeedMore until a whole head has come; then
    // Complete with request() (take() passes to the next request of the
    // connection), or Error with status(), which stays.
    State state() const { return state_; }
    const Request &request() const { return request_; }
    int status() const { return status_; }
    // After Complete: forgets that request, and reads the bytes after it.
    void take();
    // Bytes held and not yet read as a request.
    std::size_t pending() const { return buffer_.size(); }

private:
    void read();
    void fail(int status);

    std::string buffer_;
    std::size_t scanned_ = 0;    // bytes of buffer_ looked at
    std::size_t lineStart_ = 0;  // where the line being read begins
    bool requestLineRead_ = false;
    State state_ = State::NeedMore;
    Request request_;
    int status_ = 0;
};

// A whole request at once: NeedMore, Complete or Error as the reader says.
struct Reading {
    RequestReader::State state;
    Request request;
    int status = 0;
};
Reading readRequest(std::string_view bytes);

// The value of `name` in a query ("a=1&token=ff") or a Cookie header
// ("a=1; token=ff"), as sent; nothing when it is not there.
std::string queryValue(std::string_view query, std::string_view name);
std::string cookieValue(std::string_view cookie, std::string_view name);

} // namespace bridgepage
