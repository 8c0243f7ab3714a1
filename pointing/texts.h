// What the pointing texts share: the blanks at a text's ends, and a text in
// Polish quotation marks.
#pragma once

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

// „text”
inline std::string quoted(std::string_view text) { return "„" + std::string(text) + "”"; }

} // namespace pointing::texts
