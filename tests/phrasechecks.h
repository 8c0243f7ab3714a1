// What every table of phrases keeps, whatever its library: each phrase in
// both languages, the same %1 to %9 in both, no Polish letter in the English,
// its quotation marks paired, and listed once.
#pragma once

#include "language/language.h"

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace phrases {

// The %1 to %9 a pattern holds.
inline std::set<char> places(std::string_view pattern)
{
    std::set<char> found;
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i)
        if (pattern[i] == '%' && pattern[i + 1] >= '1' && pattern[i + 1] <= '9')
            found.insert(pattern[++i]);
    return found;
}

inline std::size_t count(std::string_view text, std::string_view part)
{
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// Every fault of the table, in words; none when it keeps the rules.
inline std::vector<std::string> problems(std::span<const language::Phrase *const> all)
{
    std::vector<std::string> found;
    std::set<const language::Phrase *> seen;
    for (const language::Phrase *phrase : all) {
        const std::string where = std::string(phrase->polish) + " / " + std::string(phrase->english) + ": ";
        if (!seen.insert(phrase).second)
            found.push_back(where + "listed twice");
        if (phrase->polish.empty() || phrase->english.empty())
            found.push_back(where + "empty in one language");
        if (places(phrase->polish) != places(phrase->english))
            found.push_back(where + "not the same places");
        for (std::string_view letter : {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż", "Ą", "Ć", "Ę", "Ł", "Ń", "Ó", "Ś", "Ź",
                                        "Ż", "„"})
            if (phrase->english.find(letter) != std::string_view::npos)
                found.push_back(where + "a Polish letter in the English: " + std::string(letter));
        // The closing mark is the same in both languages: each opens its own way.
        if (count(phrase->polish, "„") != count(phrase->polish, "”") ||
            count(phrase->english, "“") != count(phrase->english, "”"))
            found.push_back(where + "quotation marks not paired");
    }
    return found;
}

} // namespace phrases
