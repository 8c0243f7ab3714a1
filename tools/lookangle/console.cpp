/*
 * Gives the tool its arguments as UTF-8 and prepares its output streams, with one pair of
 * functions for Windows and another for other systems. On Windows the words come from the
 * process's own command line as UTF-16 and pass through utf8(). The console's former code page is
 * kept aside so that it can be put back at exit.
 */
#include "console.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>

#include <string_view>
#endif

namespace console {

#ifdef _WIN32

namespace {

// UTF-16 to UTF-8. A lone surrogate keeps its three-byte form, which is no
// valid UTF-8, so that the tool refuses it as it refuses broken UTF-8 on
// Linux.
std::string utf8(std::wstring_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate joins the low one after it: D83D DE00 gives 0x10000 + (0x3D << 10) +
        // 0x200 = 0x1F600. The extra ++i below keeps the low half from being coded again.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        const auto byte = [&](char32_t b) { out += static_cast<char>(b); };
        if (c < 0x80) {
            byte(c);
        } else if (c < 0x800) {
            byte(0xC0 | c >> 6);
            byte(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            byte(0xE0 | c >> 12);
            byte(0x80 | (c >> 6 & 0x3F));
            byte(0x80 | (c & 0x3F));
        } else {
            byte(0xF0 | c >> 18);
            byte(0x80 | (c >> 12 & 0x3F));
            byte(0x80 | (c >> 6 & 0x3F));
            byte(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// At namespace scope because the atexit handler is a plain function and can capture nothing.
UINT consoleCodePage = 0;

} // namespace

std::vector<std::string> arguments(int, char *[])
{
    int count = 0;
    wchar_t **words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    // Word 0 is the program's name. Where the split fails, words is null and the list stays empty.
    for (int i = 1; words && i < count; ++i)
        args.push_back(utf8(words[i]));
    LocalFree(words);
    return args;
}

void useUtf8Output()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    DWORD mode = 0;
    const bool onConsole = GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) ||
                           GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode);
    if (onConsole && GetConsoleOutputCP() != CP_UTF8) {
        consoleCodePage = GetConsoleOutputCP();
        SetConsoleOutputCP(CP_UTF8);
        std::atexit([] { SetConsoleOutputCP(consoleCodePage); });
    }
}

#else

std::vector<std::string> arguments(int argc, char *argv[])
{
    // With argc 0 there is no program name to skip, and the range stays empty rather than running
    // backwards.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void useUtf8Output() {}

#endif

} // namespace console
