// Counting characters in UTF-8 texts: the edits' lengths are in characters.
#pragma once

#include <cstddef>
#include <string_view>

namespace calc {

// The length in bytes of the character that starts at `at`: a lead byte with
// the continuation bytes that follow it (as many as it announces, fewer when
// the text breaks off), or a single byte that starts no sequence, such as a
// stray continuation byte, which a window shows as a replacement character.
inline std::size_t characterLength(std::string_view utf8, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(at);
    const std::size_t announced = lead >= 0xC2 && lead <= 0xDF   ? 2
                                  : lead >= 0xE0 && lead <= 0xEF ? 3
                                  : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                 : 1;
    std::size_t length = 1;
    while (length < announced && at + length < utf8.size() && (byte(at + length) & 0xC0) == 0x80)
        ++length;
    return length;
}

inline std::size_t characterCount(std::string_view utf8)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < utf8.size(); at += characterLength(utf8, at))
        ++count;
    return count;
}

// The first `count` characters of a UTF-8 text.
inline std::string_view firstCharacters(std::string_view utf8, std::size_t count)
{
    std::size_t end = 0;
    for (std::size_t seen = 0; seen < count && end < utf8.size(); ++seen)
        end += characterLength(utf8, end);
    return utf8.substr(0, end);
}

} // namespace calc
