/*
 * Asks the system for the decimal separator and passes it on only if it is exactly one character;
 * failures end in a full stop. The Windows branch converts from UTF-16, where one character may be
 * a surrogate pair. The other branch reads a temporary C locale and judges the bytes by its
 * codeset.
 */
#include "platform/regionalseparator.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif

#include <string_view>

namespace platform {

#ifdef _WIN32

std::string regionalDecimalSeparator()
{
    wchar_t point[8] = {};
    const int written = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, point, 8);
    // The count includes the closing null: a comma gives 2, so the view holds one unit. A failed
    // call gives 0 and an empty view, which the test below refuses.
    const std::wstring_view text(point, written > 0 ? written - 1 : 0);  // without the closing null
    const bool single = text.size() == 1 ? !(text[0] >= 0xD800 && text[0] <= 0xDFFF)
                        : text.size() == 2 ? text[0] >= 0xD800 && text[0] <= 0xDBFF && text[1] >= 0xDC00 && text[1] <= 0xDFFF
                                           : false;
    if (!single)
        return ".";
    char utf8[8];
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8, sizeof utf8,
                                           nullptr, nullptr);
    return length > 0 ? std::string(utf8, length) : ".";
}

#else

namespace {

// Whether a UTF-8 text holds exactly one character.
bool singleUtf8Character(std::string_view text)
{
    if (text.empty())
        return false;
    const auto lead = static_cast<unsigned char>(text[0]);
    // The bytes D9 AB have the lead D9, so two bytes are expected. C0 and C1 are left out because
    // they could only start overlong forms.
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length != text.size())
        return false;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return false;
    return true;
}

} // namespace

std::string regionalDecimalSeparator()
{
    // A locale object of its own, so that the program's global locale stays
    // as it is.
    const locale_t locale = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0))
        return ".";
    const std::string point = nl_langinfo_l(RADIXCHAR, locale);
    const std::string_view codeset = nl_langinfo_l(CODESET, locale);
    const bool utf8 = codeset == "UTF-8";
    // Freed only now: `point` is a copy, but `codeset` is a view into the locale's data and had to
    // be compared first.
    freelocale(locale);
    const bool ascii = point.size() == 1 && static_cast<unsigned char>(point[0]) < 0x80;
    if (ascii || (utf8 && singleUtf8Character(point)))
        return point;
    return ".";
}

#endif

} // namespace platform
