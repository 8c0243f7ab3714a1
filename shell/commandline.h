// The program's command line: its options, checked before any window is
// made, and what it answers without opening one (--help, --version, and a
// refusal in words of what it does not know).
//
//   inmarsat-b [--nmea SOURCE [--nmea-no-checksum]] [--route FILE | FILE]
//              [--web [ADDRESS:]PORT] [--language pl|en] [--help] [--version]
//
// Options take their value as the next argument or after "=". A lone FILE,
// as a file manager passes a route file opened with the program, stands for
// --route FILE. Qt's own options (-platform and the like) are taken out by
// Qt before these are read.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace shell {

struct CommandLine {
    bool help = false;
    bool version = false;
    // A route file given alone, without --route.
    std::optional<QString> routeFile;
    // Why the command line is refused, in words; the usage follows it.
    std::optional<QString> error;
};

// The arguments as QCoreApplication::arguments() gives them, the program's
// name first. The values of --nmea, --route and --language are checked by
// their own readers; this says which arguments are options at all.
CommandLine readCommandLine(const QStringList &arguments);

// The usage: each option with a line on what it does, in the program's
// language.
QString usageText();
// "inmarsat-b 1.1.0".
QString versionText();

// Says `text` where the user reads it: on the standard output or its error
// output on Linux, and on Windows where they lead to a pipe or a file;
// otherwise on Windows, where the program has no console, in a message box.
void tell(const QString &text, bool isError);

} // namespace shell
