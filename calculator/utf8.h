// Lengths of UTF-8 texts as the window's edits count them: in UTF-16 code
// units, so that a character outside the Basic Multilingual Plane (an emoji)
// takes two of an edit's places.
#pragma once

#include <cstddef>
#include <string>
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

// The UTF-16 code units of the character of `length` bytes: two for a whole
// four-byte sequence, one for anything else.
inline std::size_t utf16Units(std::size_t length) { return length == 4 ? 2 : 1; }

// The length of a text in an edit, in UTF-16 code units.
inline std::size_t utf16Length(std::string_view utf8)
{
    std::size_t units = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t length = characterLength(utf8, at);
        units += utf16Units(length);
        at += length;
    }
    return units;
}

// What an edit that takes `units` UTF-16 code units keeps of a text typed or
// pasted into it. Where the limit falls inside a character of two units, the
// edit keeps its first half, which the window hands on as '?'.
inline std::string firstUtf16Units(std::string_view utf8, std::size_t units)
{
    std::size_t end = 0;
    std::size_t taken = 0;
    while (end < utf8.size()) {
        const std::size_t length = characterLength(utf8, end);
        const std::size_t needed = utf16Units(length);
        if (taken + needed > units) {
            if (taken < units)
                return std::string(utf8.substr(0, end)) + '?';
            break;
        }
        taken += needed;
        end += length;
    }
    return std::string(utf8.substr(0, end));
}

// The length of the valid UTF-8 character at `at` (shortest form, no
// surrogate, at most U+10FFFF), 0 when the bytes there start none.
inline std::size_t validCharacterLength(std::string_view utf8, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return i < utf8.size() ? static_cast<unsigned char>(utf8[i]) : 0u; };
    const unsigned lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong form
        if (lead == 0xED) high = 0x9F;  // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // not beyond U+10FFFF
    } else {
        return 0;
    }
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
    return length;
}

// Whether a text is exactly one valid UTF-8 character.
inline bool isOneCharacter(std::string_view utf8)
{
    return !utf8.empty() && validCharacterLength(utf8, 0) == utf8.size();
}

} // namespace calc
