/*
 * Matches language codes to the enum and back, and fills the numbered places of a phrase in a
 * single scan that writes to a separate output.
 */
#include "language/language.h"

namespace language {

std::optional<Language> fromCode(std::string_view code)
{
    if (code == "pl")
        return Language::Polish;
    if (code == "en")
        return Language::English;
    return std::nullopt;
}

std::string_view code(Language language) { return language == Language::English ? "en" : "pl"; }

std::string fillList(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string text;
    text.reserve(pattern.size() + 16 * arguments.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // A "%" that ends the pattern has no follower, so it is copied like ordinary text; this
        // test also keeps pattern[i + 1] within range.
        if (c != '%' || i + 1 == pattern.size()) {
            text += c;
            continue;
        }
        const char next = pattern[i + 1];
        if (next == '%') {
            text += '%';
            ++i;
        } else if (next >= '1' && next <= '9') {
            const auto place = static_cast<std::size_t>(next - '1');
            if (place < arguments.size())
                text += *(arguments.begin() + place);
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace language
