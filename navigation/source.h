// Where the ship's navigation data comes from, as the user writes it:
//   serial:PORT[@BAUD]      a serial line, 4800 baud unless given
//   tcp:HOST:PORT           a client of a multiplexer
//   udp:PORT                datagrams to that port on every address
//   udp:ADDRESS:PORT        to that address only; a multicast address is
//                           joined as a group
//   gpsd[:HOST[:PORT]]      a gpsd daemon, 127.0.0.1:2947 unless given
//   signalk[:HOST[:PORT]]   a Signal K server's TCP stream, 127.0.0.1:8375
//                           unless given
//   file:PATH               a recorded log, replayed at its own pace
// Plain C++: the text is read here, the connection is made elsewhere.
#pragma once

#include "language/language.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace navigation {

enum class SourceKind { Serial, Tcp, Udp, Gpsd, File, SignalK };

struct Source {
    SourceKind kind = SourceKind::Tcp;
    std::string host;          // tcp, gpsd, signalk; udp: an address or empty
                               // (every address); an IPv6 address without its
                               // brackets
    std::uint16_t port = 0;    // tcp, udp, gpsd, signalk
    std::string device;        // serial: "/dev/ttyUSB0", "COM3"
    std::int32_t baud = 0;     // serial
    std::string path;          // file
    // Sentences without a "*hh" checksum are read too (strictly), for a
    // device that sends none; not part of the written form.
    bool acceptMissingChecksum = false;

    friend bool operator==(const Source &, const Source &) = default;
};

inline constexpr std::int32_t defaultBaud = 4800;
inline constexpr std::string_view defaultGpsdHost = "127.0.0.1";
inline constexpr std::uint16_t defaultGpsdPort = 2947;
inline constexpr std::string_view defaultSignalKHost = "127.0.0.1";
inline constexpr std::uint16_t defaultSignalKPort = 8375;

// Why a text is no source: a message for the user (UTF-8), in the language
// asked for.
struct SourceError {
    std::string message;
};

// Reads a source text; surrounding spaces are ignored.
std::variant<Source, SourceError> parseSource(std::string_view text,
                                              language::Language language = language::Language::Polish);

// The source in its full written form, which parseSource reads back to the
// same source: "serial:/dev/ttyUSB0@4800", "gpsd:127.0.0.1:2947".
std::string sourceText(const Source &source);

// The forms a source text takes, for messages and the dialog (UTF-8).
std::string_view sourceForms(language::Language language = language::Language::Polish);

} // namespace navigation
