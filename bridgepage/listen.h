// Where the bridge page listens: "[ADDRESS:]PORT" as "--web" and the
// settings file give it. Without an address, the loopback address, so that
// only this computer reaches the page until the user names another.
#pragma once

#include "language/language.h"

#include <string>
#include <string_view>
#include <variant>

namespace bridgepage {

struct ListenAddress {
    std::string address = "127.0.0.1";  // IPv4, dotted; 0.0.0.0 for every address of the computer
    int port = 8080;

    // "0.0.0.0:8080", as parseListen reads it back.
    std::string text() const { return address + ":" + std::to_string(port); }
    bool everyAddress() const { return address == "0.0.0.0"; }
    friend bool operator==(const ListenAddress &, const ListenAddress &) = default;
};

// The address, or why the text is none, in `language` (UTF-8).
std::variant<ListenAddress, std::string> parseListen(std::string_view text,
                                                     language::Language language = language::Language::Polish);

} // namespace bridgepage
