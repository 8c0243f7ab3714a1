/*
 * Reads "[ADDRESS:]PORT" strictly and gives either the address or a ready message in the language
 * asked for.
 */
#include "bridgepage/listen.h"

#include "bridgepage/words.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace bridgepage {

namespace {

// A number of 1 to `digits` decimal digits, at most `largest`.
std::optional<int> number(std::string_view text, std::size_t digits, int largest)
{
    // The length limit also keeps the value within an int: five digits are at most 99999. Leading
    // zeros pass, so "00080" is 80.
    if (text.empty() || text.size() > digits || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value > largest)
        return std::nullopt;
    return value;
}

bool isIpv4(std::string_view text)
{
    for (int part = 0; part < 4; ++part) {
        const std::size_t dot = part < 3 ? text.find('.') : text.size();
        const std::string_view digits = dot == std::string_view::npos ? text : text.substr(0, dot);
        // The fourth part takes all that is left, so in "1.2.3.4.5" it is "4.5" and fails on the
        // dot. A part such as "010", which other programs may read as octal, is refused.
        if (dot == std::string_view::npos || !number(digits, 3, 255) || (digits.size() > 1 && digits[0] == '0'))
            return false;
        text = part < 3 ? text.substr(dot + 1) : std::string_view();
    }
    return true;
}

} // namespace

std::variant<ListenAddress, std::string> parseListen(std::string_view text, language::Language language)
{
    const std::string form(words::listenForm.in(language));
    ListenAddress result;
    // The port is judged before the address. "8080" alone keeps the default address, while ":8080"
    // has an empty one and is refused.
    const std::size_t colon = text.rfind(':');
    const std::string_view portText = colon == std::string_view::npos ? text : text.substr(colon + 1);
    const std::optional<int> port = number(portText, 5, 65535);
    if (!port || *port == 0)
        return language::fillIn(words::badPort, language, portText, form);
    result.port = *port;
    if (colon != std::string_view::npos) {
        const std::string_view address = text.substr(0, colon);
        if (!isIpv4(address))
            return language::fillIn(words::badAddress, language, address, form);
        result.address = std::string(address);
    }
    return result;
}

} // namespace bridgepage
