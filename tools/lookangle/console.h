// The tool's arguments and output, the same bytes on every system: the
// arguments as UTF-8, the output written as UTF-8 with LF line ends.
#pragma once

#include <string>
#include <vector>

namespace console {

// The words after the program's name, as UTF-8. Windows hands them over as
// UTF-16 from the command line, whatever its ANSI code page.
std::vector<std::string> arguments(int argc, char *argv[]);

// Makes the standard output and error take the program's UTF-8 bytes as they
// are: on Windows in binary mode, so that a redirected output has LF line
// ends, and with the UTF-8 code page while they write to a console.
void useUtf8Output();

} // namespace console
