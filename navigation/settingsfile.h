// The program's one settings file, as text: the language it speaks, where
// the navigation data comes from, and the antenna's installation (the
// satellites, the blockage zones and the elevation mask). Plain C++; reading
// and writing the file itself is settings.h's.
//
//   # comment
//   [program]
//   language=en                  (pl or en; Polish unless given)
//   [nmea]
//   source=tcp:192.168.1.10:10110
//   checksum=optional            (sentences without "*hh" read too)
//   [pointing]
//   mask=5
//   zone=350-10@90:Maszt         (as inmarsat-lookangle --zone, repeated)
//   satellite=IOR 64.5 Ocean Indyjski   (a line of a satellite list, repeated)
//   [bridge]
//   page=on                      (the bridge page served; off unless given)
//   listen=0.0.0.0:8080          ([ADDRESS:]PORT; 127.0.0.1:8080 unless given)
//   token=0123456789abcdef0123456789abcdef   (the page's access code, if any)
//
// A file edited by hand or damaged never stops the program: a line that
// cannot be read is left out and said in words, with its number; the rest is
// kept. Without satellite lines the list is the four ocean regions.
#pragma once

#include "bridgepage/listen.h"
#include "language/language.h"
#include "navigation/source.h"
#include "pointing/configuration.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace navigation {

// The bridge page (bridgepage/): served or not, where, and the access code
// a browser needs (empty: none).
struct BridgePageSettings {
    bool on = false;
    bridgepage::ListenAddress listen;
    std::string token;
    // HTTPS: the server's certificate and its private key, PEM files the
    // user gives (both, or neither for plain HTTP).
    std::string certificate;
    std::string key;

    friend bool operator==(const BridgePageSettings &, const BridgePageSettings &) = default;
};

struct Settings {
    std::optional<Source> source;  // with its checksum option
    pointing::Installation installation;
    std::optional<language::Language> language;  // the program's, when chosen
    BridgePageSettings bridgePage;

    friend bool operator==(const Settings &, const Settings &) = default;
};

struct SettingsReading {
    Settings settings;
    // What was left out, one message a line (Polish, UTF-8), e.g. "wiersz 7:
    // nieznany klucz „colour”".
    std::vector<std::string> problems;
    // The same messages in both languages, for saying them later in the
    // language chosen then: "line 7: unknown key “colour”".
    std::vector<language::Both> problemsInBoth;
};

// The largest file that is read at all.
inline constexpr std::size_t largestSettingsFile = 256 * 1024;

SettingsReading readSettings(std::string_view text);
// The whole file for these settings; readSettings reads it back the same.
// Its opening comment is in the settings' language.
std::string writeSettings(const Settings &settings);

} // namespace navigation
