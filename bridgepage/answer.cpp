#include "bridgepage/answer.h"

#include "bridgepage/words.h"

#include <algorithm>
#include <array>
#include <utility>

namespace bridgepage {

namespace {

constexpr std::array<std::pair<std::string_view, Resource>, 8> resources{{
    {"/", Resource::Index},
    {"/index.html", Resource::Index},
    {"/page.js", Resource::Script},
    {"/page.css", Resource::Style},
    {"/favicon.svg", Resource::Icon},
    {"/favicon.ico", Resource::Icon},
    {"/state.json", Resource::State},
    {"/events", Resource::Events},
}};

bool sameHost(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

std::optional<Resource> resourceAt(std::string_view path)
{
    for (const auto &[at, resource] : resources)
        if (at == path)
            return resource;
    return std::nullopt;
}

std::string_view contentType(Resource resource)
{
    switch (resource) {
    case Resource::Index:
        return "text/html; charset=utf-8";
    case Resource::Script:
        return "text/javascript; charset=utf-8";
    case Resource::Style:
        return "text/css; charset=utf-8";
    case Resource::Icon:
        return "image/svg+xml";
    case Resource::State:
        return "application/json; charset=utf-8";
    case Resource::Events:
        return "text/event-stream; charset=utf-8";
    }
    return "application/octet-stream";
}

bool sameSecret(std::string_view a, std::string_view b)
{
    // The lengths are no secret: every token has 32 digits.
    unsigned difference = a.size() == b.size() ? 0 : 1;
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        difference |= static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]);
    return difference == 0;
}

bool isToken(std::string_view text)
{
    return text.size() == 32 &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

Answer answer(const Request &request, const Access &access)
{
    Answer result;
    if (std::none_of(access.hosts.begin(), access.hosts.end(),
                     [&](const std::string &host) { return sameHost(host, request.host); })) {
        result.status = 421;
        return result;
    }
    if (!access.token.empty()) {
        const std::string given = queryValue(request.query, "token");
        if (!given.empty() && sameSecret(given, access.token)) {
            result.status = 303;
            result.location = request.path;
            result.setCookie = true;
            return result;
        }
        if (!sameSecret(cookieValue(request.cookie, cookieName), access.token)) {
            result.status = 401;
            return result;
        }
    }
    result.resource = resourceAt(request.path);
    if (!result.resource)
        result.status = 404;
    return result;
}

std::string_view reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 303:
        return "See Other";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 413:
        return "Content Too Large";
    case 414:
        return "URI Too Long";
    case 421:
        return "Misdirected Request";
    case 431:
        return "Request Header Fields Too Large";
    case 501:
        return "Not Implemented";
    case 503:
        return "Service Unavailable";
    case 505:
        return "HTTP Version Not Supported";
    }
    return "Error";
}

std::string responseHead(int status, std::string_view type, long long length, bool keepAlive,
                         std::string_view extraHeaders)
{
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + std::string(reasonPhrase(status)) + "\r\n";
    if (!type.empty())
        head += "Content-Type: " + std::string(type) + "\r\n";
    if (length >= 0)
        head += "Content-Length: " + std::to_string(length) + "\r\n";
    head += "Cache-Control: no-store\r\n"
            "Content-Security-Policy: default-src 'self'; img-src 'self' data:; style-src 'self'\r\n"
            "X-Content-Type-Options: nosniff\r\n"
            "X-Frame-Options: DENY\r\n"
            "Referrer-Policy: no-referrer\r\n";
    if (status == 405)
        head += "Allow: GET, HEAD\r\n";
    head += extraHeaders;
    head += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    head += "\r\n";
    return head;
}

std::string refusalPage(int status, language::Language language)
{
    const language::Phrase &why = status == 401   ? words::needToken
                                  : status == 421 ? words::notServed
                                  : status == 404 ? words::notHere
                                                  : words::cannotRead;
    const std::string title = language::fillIn(words::refusedTitle, language, std::to_string(status),
                                               std::string(reasonPhrase(status)));
    return "<!DOCTYPE html>\n<html lang=\"" + std::string(language::code(language)) +
           "\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" content=\"width=device-width\"><title>" + title +
           "</title></head><body><h1>" + title + "</h1><p>" + std::string(why.in(language)) + "</p></body></html>\n";
}

} // namespace bridgepage
