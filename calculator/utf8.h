// Counting characters in UTF-8 texts: the edits' lengths are in characters.
#pragma once

#include <cstddef>
#include <string_view>

namespace calc {

inline bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

inline std::size_t characterCount(std::string_view utf8)
{
    std::size_t count = 0;
    for (char c : utf8)
        count += startsCharacter(c) ? 1 : 0;
    return count;
}

// The first `count` characters of a UTF-8 text.
inline std::string_view firstCharacters(std::string_view utf8, std::size_t count)
{
    std::size_t end = 0;
    std::size_t seen = 0;
    for (; end < utf8.size(); ++end) {
        if (startsCharacter(utf8[end])) {
            if (seen == count)
                break;
            ++seen;
        }
    }
    return utf8.substr(0, end);
}

} // namespace calc
