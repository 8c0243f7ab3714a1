/*
 * Turns a connection's bytes into checked requests. RequestReader collects them in a buffer and
 * looks only for line ends and limits; once the blank line has come it hands the whole head to
 * parseHead, which splits and judges it and returns 0 or the status that refuses it. A finished
 * request stays until take() removes its bytes and starts on whatever followed, so requests sent
 * together come out one by one in order. A refusal is final for the reader. Bodies are refused, so
 * the next request begins right after the blank line.
 */
#include "bridgepage/request.h"

#include <algorithm>
#include <array>

namespace bridgepage {

namespace {

bool isTokenCharacter(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// An empty text is no token, and a space is no token character, so a header written "Host :" is
// refused.
bool isToken(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), isTokenCharacter);
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Ignores case for ASCII letters only, whatever the locale. Header names and Connection options
// are compared this way; methods are not, so "get" ends as 501.
bool sameWord(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Methods that exist but are not served: 405; any other word: 501.
constexpr std::array knownMethods{"POST", "PUT", "DELETE", "PATCH", "OPTIONS", "CONNECT", "TRACE"};

// The path decoded into `path`; false when it is refused.
bool decodePath(std::string_view raw, std::string &path)
{
    path.clear();
    for (std::size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c == '\\')
            return false;
        if (c == '%') {
            const int high = i + 1 < raw.size() ? hexDigit(raw[i + 1]) : -1;
            const int low = i + 2 < raw.size() ? hexDigit(raw[i + 2]) : -1;
            if (high < 0 || low < 0)
                return false;
            // "%41" gives 4 * 16 + 1 = 65, the letter A.
            c = static_cast<char>(high * 16 + low);
            // An encoded slash, once decoded, would split a segment that the client sent as one.
            if (c == '/' || c == '\\' || c == '\0')
                return false;
            i += 2;
        }
        // Also catches control characters that came encoded, such as "%0A"; bytes from 0x80 up
        // pass, so UTF-8 names survive.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
        path += c;
    }
    // No "." or ".." among the segments.
    std::size_t start = 1;
    // Runs on the decoded path, so "%2e%2e" is found as well. Starting at 1 relies on the leading
    // "/" that parseHead has checked.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string_view segment = std::string_view(path).substr(start, end - start);
        if (segment == "." || segment == "..")
            return false;
        start = end + 1;
    }
    return true;
}

// The head, from its request line to its blank line, CRLFs included: the
// request, or the status that refuses it.
int parseHead(std::string_view head, Request &request)
{
    request = {};
    // read() passes on only heads whose lines end in CRLF and whose last line is blank, so this
    // search and the one in the header loop always find an end.
    std::size_t lineEnd = head.find("\r\n");
    const std::string_view line = head.substr(0, lineEnd);
    const std::size_t firstSpace = line.find(' ');
    const std::size_t secondSpace = firstSpace == std::string_view::npos ? firstSpace : line.find(' ', firstSpace + 1);
    if (secondSpace == std::string_view::npos)
        return 400;
    const std::string_view method = line.substr(0, firstSpace);
    const std::string_view target = line.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    // A third space would land in here and fail the length test of 8.
    const std::string_view version = line.substr(secondSpace + 1);
    if (method.empty() || target.empty() || version.size() != 8 || version.substr(0, 5) != "HTTP/" || version[6] != '.' ||
        hexDigit(version[5]) < 0 || hexDigit(version[5]) > 9 || hexDigit(version[7]) < 0 || hexDigit(version[7]) > 9)
        return 400;
    if (version[5] != '1' || (version[7] != '0' && version[7] != '1'))
        return 505;
    request.minorVersion = version[7] - '0';
    request.keepAlive = request.minorVersion == 1;
    if (!isToken(method))
        return 400;
    if (method == "HEAD")
        request.head = true;
    else if (method != "GET")
        return std::find(knownMethods.begin(), knownMethods.end(), method) != knownMethods.end() ? 405 : 501;

    if (target.front() != '/')
        return 400;  // an absolute URL, "*", or anything else but a path
    if (!std::all_of(target.begin(), target.end(), [](char c) { return c > 0x20 && c < 0x7f && c != '#'; }))
        return 400;
    // Split before decoding, so an encoded "?" stays part of the path.
    const std::size_t question = target.find('?');
    if (!decodePath(target.substr(0, question), request.path))
        return 400;
    if (question != std::string_view::npos)
        request.query = std::string(target.substr(question + 1));

    int hosts = 0;
    while (true) {
        const std::size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        const std::string_view header = head.substr(start, lineEnd - start);
        if (header.empty())
            break;
        if (header.front() == ' ' || header.front() == '\t')
            return 400;  // folded onto the next line
        const std::size_t colon = header.find(':');
        if (colon == std::string_view::npos || !isToken(header.substr(0, colon)))
            return 400;
        const std::string_view name = header.substr(0, colon);
        const std::string_view value = trimmed(header.substr(colon + 1));
        if (std::any_of(value.begin(), value.end(),
                        [](char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f; }))
            return 400;
        if (sameWord(name, "host")) {
            if (++hosts > 1)
                return 400;
            request.host = std::string(value);
        } else if (sameWord(name, "content-length")) {
            // Zeros alone mean no body: "0" and "00" pass, "5" does not.
            if (value.empty() || !std::all_of(value.begin(), value.end(), [](char c) { return c == '0'; }))
                return 400;  // a body
        } else if (sameWord(name, "transfer-encoding")) {
            return 400;
        } else if (sameWord(name, "cookie")) {
            if (!request.cookie.empty())
                request.cookie += "; ";
            request.cookie += value;
        } else if (sameWord(name, "connection")) {
            std::string_view rest = value;
            while (!rest.empty()) {
                const std::size_t comma = rest.find(',');
                const std::string_view option = trimmed(rest.substr(0, comma));
                if (sameWord(option, "close"))
                    request.keepAlive = false;
                else if (sameWord(option, "keep-alive") && request.minorVersion == 0)
                    request.keepAlive = true;
                rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
            }
        }
    }
    if (request.minorVersion == 1 && hosts == 0)
        return 400;
    request.size = head.size();
    return 0;
}

} // namespace

void RequestReader::feed(std::string_view bytes)
{
    if (state_ == State::Error)
        return;
    // Bytes that come while a finished request waits are only stored; take() reads them.
    buffer_.append(bytes);
    if (state_ == State::NeedMore)
        read();
}

void RequestReader::take()
{
    if (state_ != State::Complete)
        return;
    // The positions below count from the buffer's start, so they go back to 0 once the old head is
    // cut off. The closing read() may find the next request whole, leaving the state Complete
    // again.
    buffer_.erase(0, request_.size);
    request_ = {};
    state_ = State::NeedMore;
    scanned_ = 0;
    lineStart_ = 0;
    requestLineRead_ = false;
    read();
}

void RequestReader::fail(int status)
{
    state_ = State::Error;
    status_ = status;
    buffer_.clear();
}

// Goes on from scanned_, so a head arriving in small pieces is not looked at from the start each
// time.
void RequestReader::read()
{
    for (; scanned_ < buffer_.size(); ++scanned_) {
        const std::size_t i = scanned_;
        const char c = buffer_[i];
        // Judged one byte late, so a CR at the end of a piece waits for the next byte.
        if (i > 0 && buffer_[i - 1] == '\r' && c != '\n')
            return fail(400);  // a bare CR
        // Index 2048 is the 2049th byte: a line of exactly 2048 bytes still passes, with its CR
        // there.
        if (!requestLineRead_ && i >= largestRequestLine && c != '\r' && c != '\n')
            return fail(414);
        if (i + 1 > largestHead)
            return fail(431);
        if (c != '\n')
            continue;
        if (i == 0 || buffer_[i - 1] != '\r')
            return fail(400);  // a bare LF
        // The CR stands where the line began, so the line is empty. After "GET / HTTP/1.0" and its
        // CRLF, 16 bytes, lineStart_ is 16; a CR at 16 and an LF at 17 then end the head.
        const bool blank = i - 1 == lineStart_;
        lineStart_ = i + 1;
        if (!requestLineRead_) {
            requestLineRead_ = true;
            if (blank)
                return fail(400);  // no request line
            continue;
        }
        if (!blank)
            continue;
        ++scanned_;
        if (const int status = parseHead(std::string_view(buffer_).substr(0, i + 1), request_))
            return fail(status);
        state_ = State::Complete;
        return;
    }
}

// Anything after the first request is ignored, as the reader goes with the call.
Reading readRequest(std::string_view bytes)
{
    RequestReader reader;
    reader.feed(bytes);
    return {reader.state(), reader.request(), reader.status()};
}

namespace {

// The first match wins, and its value may hold further "=" signs; a part without "=" is passed
// over. An empty value and a missing name both give an empty string. Names match by exact case.
std::string valueAmong(std::string_view text, std::string_view name, char separator)
{
    while (!text.empty()) {
        const std::size_t end = text.find(separator);
        const std::string_view pair = trimmed(text.substr(0, end));
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos && pair.substr(0, equals) == name)
            return std::string(pair.substr(equals + 1));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return {};
}

} // namespace

std::string queryValue(std::string_view query, std::string_view name) { return valueAmong(query, name, '&'); }

std::string cookieValue(std::string_view cookie, std::string_view name) { return valueAmong(cookie, name, ';'); }

} // namespace bridgepage
