#include "navigation/source.h"

#include "navigation/words.h"

#include <charconv>

namespace navigation {

using language::Language;

namespace {

constexpr std::int32_t lowestBaud = 300;
constexpr std::int32_t highestBaud = 4000000;

std::string_view trimmed(std::string_view text)
{
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string quoted(std::string_view text, Language language) { return language::fillIn(words::quoted, language, text); }

template <typename... Arguments>
SourceError sourceError(const language::Phrase &phrase, Language language, const Arguments &...arguments)
{
    return {language::fillIn(phrase, language, arguments...)};
}

bool hasControlOrSpace(std::string_view text)
{
    for (unsigned char c : text)
        if (c <= ' ' || c == 0x7f)
            return true;
    return false;
}

template <typename Number>
bool readNumber(std::string_view text, Number lowest, Number highest, Number &value)
{
    if (text.empty() || text.size() > 9)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    std::int64_t n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    if (n < lowest || n > highest)
        return false;
    value = static_cast<Number>(n);
    return true;
}

std::variant<std::uint16_t, SourceError> readPort(std::string_view text, Language language)
{
    std::uint16_t port = 0;
    if (text.empty())
        return sourceError(words::noPort, language);
    if (!readNumber<std::uint16_t>(text, 1, 65535, port))
        return sourceError(words::badPort, language, quoted(text, language));
    return port;
}

std::variant<std::string, SourceError> readHost(std::string_view text, Language language)
{
    if (text.empty())
        return sourceError(words::noHost, language);
    if (hasControlOrSpace(text) || text.find_first_of("[]/@") != std::string_view::npos)
        return sourceError(words::badHost, language, quoted(text, language));
    return std::string(text);
}

// "HOST", "HOST:PORT", "[V6]" or "[V6]:PORT"; a port is required unless
// `defaultPort` is given.
std::variant<std::pair<std::string, std::uint16_t>, SourceError> readHostAndPort(std::string_view text, int defaultPort,
                                                                                 Language language)
{
    std::string_view host;
    std::string_view port;
    bool hasPort = false;
    if (text.starts_with('[')) {
        const auto close = text.find(']');
        if (close == std::string_view::npos)
            return sourceError(words::ipv6Unclosed, language);
        host = text.substr(1, close - 1);
        const std::string_view rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':')
                return sourceError(words::afterIpv6, language);
            port = rest.substr(1);
            hasPort = true;
        }
        if (host.find(':') == std::string_view::npos)
            return sourceError(words::bracketsForIpv6, language);
        // An address, with the interface after '%' for a link-local one.
        const auto percent = host.find('%');
        const std::string_view address = host.substr(0, percent);
        const std::string_view scope = percent == std::string_view::npos ? "x" : host.substr(percent + 1);
        if (address.find_first_not_of("0123456789abcdefABCDEF:.") != std::string_view::npos || scope.empty() ||
            hasControlOrSpace(scope) || scope.find_first_of("[]/@:%") != std::string_view::npos)
            return sourceError(words::badIpv6, language, quoted(host, language));
    } else {
        const auto colon = text.rfind(':');
        if (colon != std::string_view::npos) {
            host = text.substr(0, colon);
            port = text.substr(colon + 1);
            hasPort = true;
            if (host.find(':') != std::string_view::npos)
                return sourceError(words::ipv6NeedsBrackets, language);
        } else {
            host = text;
        }
        auto h = readHost(host, language);
        if (auto *error = std::get_if<SourceError>(&h))
            return *error;
    }
    if (!hasPort) {
        if (defaultPort < 0)
            return sourceError(words::portRequired, language);
        return std::pair{std::string(host), static_cast<std::uint16_t>(defaultPort)};
    }
    auto p = readPort(port, language);
    if (auto *error = std::get_if<SourceError>(&p))
        return *error;
    return std::pair{std::string(host), std::get<std::uint16_t>(p)};
}

// Four decimal numbers of 0 to 255, with points between them.
bool isIpv4Address(std::string_view text)
{
    for (int part = 0; part < 4; ++part) {
        const std::size_t point = text.find('.');
        const std::string_view number = part < 3 ? text.substr(0, point) : text;
        std::uint16_t value = 0;
        if ((part < 3 && point == std::string_view::npos) || number.size() > 3 ||
            !readNumber<std::uint16_t>(number, 0, 255, value))
            return false;
        text = part < 3 ? text.substr(point + 1) : std::string_view{};
    }
    return true;
}

std::variant<Source, SourceError> readSerial(std::string_view rest, Language language)
{
    Source source;
    source.kind = SourceKind::Serial;
    source.baud = defaultBaud;
    std::string_view device = rest;
    if (const auto at = rest.rfind('@'); at != std::string_view::npos) {
        device = rest.substr(0, at);
        const std::string_view baud = rest.substr(at + 1);
        if (!readNumber<std::int32_t>(baud, lowestBaud, highestBaud, source.baud))
            return sourceError(words::badBaud, language, std::to_string(lowestBaud), std::to_string(highestBaud),
                               quoted(baud, language));
    }
    if (device.empty())
        return sourceError(words::noSerialPort, language);
    if (hasControlOrSpace(device))
        return sourceError(words::badSerialPort, language, quoted(device, language));
    source.device = std::string(device);
    return source;
}

Source server(SourceKind kind, std::string_view host, std::uint16_t port)
{
    Source source;
    source.kind = kind;
    source.host = std::string(host);
    source.port = port;
    return source;
}

// "HOST" or "HOST:PORT" of a TCP server.
std::variant<Source, SourceError> readServer(SourceKind kind, std::string_view rest, int defaultPort, Language language)
{
    auto hp = readHostAndPort(rest, defaultPort, language);
    if (auto *error = std::get_if<SourceError>(&hp))
        return *error;
    return server(kind, std::get<0>(hp).first, std::get<0>(hp).second);
}

} // namespace

std::string_view sourceForms(Language language) { return words::sourceForms.in(language); }

std::variant<Source, SourceError> parseSource(std::string_view text, Language language)
{
    text = trimmed(text);
    if (text.empty())
        return sourceError(words::noSource, language);
    const auto colon = text.find(':');
    const std::string_view kind = text.substr(0, colon);
    const std::string_view rest = colon == std::string_view::npos ? std::string_view{} : text.substr(colon + 1);
    const bool hasRest = colon != std::string_view::npos;

    if (kind == "serial")
        return readSerial(rest, language);

    if (kind == "tcp") {
        if (!hasRest)
            return sourceError(words::tcpNoAddress, language);
        return readServer(SourceKind::Tcp, rest, -1, language);
    }
    // A daemon or server on this computer unless its address is given.
    if (kind == "gpsd")
        return hasRest ? readServer(SourceKind::Gpsd, rest, defaultGpsdPort, language)
                       : server(SourceKind::Gpsd, defaultGpsdHost, defaultGpsdPort);
    if (kind == "signalk")
        return hasRest ? readServer(SourceKind::SignalK, rest, defaultSignalKPort, language)
                       : server(SourceKind::SignalK, defaultSignalKHost, defaultSignalKPort);
    if (kind == "udp") {
        Source source;
        source.kind = SourceKind::Udp;
        if (rest.find(':') == std::string_view::npos) {
            auto p = readPort(rest, language);
            if (auto *error = std::get_if<SourceError>(&p))
                return *error;
            source.port = std::get<std::uint16_t>(p);
            return source;
        }
        auto hp = readHostAndPort(rest, -1, language);
        if (auto *error = std::get_if<SourceError>(&hp))
            return *error;
        source.host = std::get<0>(hp).first;
        source.port = std::get<0>(hp).second;
        if (source.host.find(':') == std::string::npos && !isIpv4Address(source.host))
            return sourceError(words::udpAddress, language, quoted(source.host, language));
        return source;
    }
    if (kind == "file") {
        const std::string_view path = trimmed(rest);
        if (path.empty())
            return sourceError(words::noFilePath, language);
        for (unsigned char c : path)
            if (c < ' ' || c == 0x7f)
                return sourceError(words::controlInPath, language);
        Source source;
        source.kind = SourceKind::File;
        source.path = std::string(path);
        return source;
    }
    return sourceError(words::unknownSource, language, quoted(text, language), sourceForms(language));
}

std::string sourceText(const Source &source)
{
    const auto hostText = [&] {
        return source.host.find(':') != std::string::npos ? "[" + source.host + "]" : source.host;
    };
    switch (source.kind) {
    case SourceKind::Serial: return "serial:" + source.device + "@" + std::to_string(source.baud);
    case SourceKind::Tcp: return "tcp:" + hostText() + ":" + std::to_string(source.port);
    case SourceKind::Udp:
        return "udp:" + (source.host.empty() ? std::string() : hostText() + ":") + std::to_string(source.port);
    case SourceKind::Gpsd: return "gpsd:" + hostText() + ":" + std::to_string(source.port);
    case SourceKind::SignalK: return "signalk:" + hostText() + ":" + std::to_string(source.port);
    case SourceKind::File: return "file:" + source.path;
    }
    return {};
}

} // namespace navigation
