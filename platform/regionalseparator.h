// The regional decimal separator, from the system's own settings: on Windows
// the user's locale, elsewhere the C library's locale that the environment
// names (LC_ALL, LC_NUMERIC, LANG). The windows and the command-line tool
// both take it from here, so they agree: a locale the system does not have
// gives a full stop in both. Plain C++ and the system's C interface, no Qt.
#pragma once

#include <string>

namespace platform {

// The separator as UTF-8 when it is a single character, a full stop otherwise.
std::string regionalDecimalSeparator();

} // namespace platform
