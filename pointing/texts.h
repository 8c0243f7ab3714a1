// What the pointing texts share: the blanks at a text's ends, and a text in
// the quotation marks of a language.
#pragma once

#include "language/language.h"

#include <string>
#include <string_view>

namespace pointing::texts {

// Without the spaces and tabs at its ends.
inline std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

// The marks that open and close a quotation: „…” in Polish, “…” in English.
inline std::string_view openingQuote(language::Language language)
{
    return language == language::Language::English ? "“" : "„";
}
inline constexpr std::string_view closingQuote = "”";

// „text”, or “text” in English.
inline std::string quoted(std::string_view text, language::Language language = language::Language::Polish)
{
    return std::string(openingQuote(language)).append(text).append(closingQuote);
}

} // namespace pointing::texts
