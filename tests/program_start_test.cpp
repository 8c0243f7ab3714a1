// The program's start-up as the user starts it (runProgram, the command line
// without --language): the language kept in the settings file speaks in the
// windows from the first, and a --language on the command line wins for
// the run. Each start in a settings folder of its own.
#include "language/translation.h"
#include "navigation/settings.h"
#include "shell/program.h"
#include "shell/unit1.h"
#include "windowtest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Starts the program with `arguments` (its name first) and a settings file
// of `settings`; what the main menu's entry for the dialling codes says
// once the event loop runs, or nothing when the program did not start.
std::string startedWith(std::vector<std::string> arguments, const char *settings)
{
    QTemporaryDir config;
    keepSettingsIn(config);
    const QString path = navigation::settingsFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(settings) < 0)
        return "(no settings file)";
    file.close();
    struct Removed {
        const QString &path;
        ~Removed() { QFile::remove(path); }
    } removed{path};

    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int argc = int(arguments.size());
    std::string seen = "(not started)";
    runProgram(argc, argv.data(), [&seen](Program &) {
        QTimer::singleShot(0, [&seen] {
            const auto *entry = Form1->findChild<QLabel *>(QStringLiteral("Label6"));
            seen = entry ? entry->text().toStdString() : "(no entry)";
            seen += language::current() == language::Language::English ? " [en]" : " [pl]";
            QCoreApplication::quit();
        });
    });
    return seen;
}

} // namespace

int main()
{
    struct Case {
        std::vector<std::string> arguments;
        const char *settings;
        const char *expected;
    };
    // A language applied stays applied from one start to the next (the
    // translators are kept): no two starts in a row in English, so that
    // each English start installs them in its own application.
    const Case cases[] = {
        {{"inmarsat-b"}, "[program]\nlanguage=en\n", "Dialling codes [en]"},
        {{"inmarsat-b", "--language", "pl"}, "[program]\nlanguage=en\n", "Spis numerów kierunkowych [pl]"},
        {{"inmarsat-b"}, "[program]\nlanguage=pl\n", "Spis numerów kierunkowych [pl]"},
        {{"inmarsat-b", "--language=en"}, "[program]\nlanguage=pl\n", "Dialling codes [en]"},
        {{"inmarsat-b"}, "[pointing]\nmask=5\n", "Spis numerów kierunkowych [pl]"},
    };
    int failed = 0;
    for (const Case &c : cases) {
        std::string command;
        for (const std::string &argument : c.arguments)
            command += (command.empty() ? "" : " ") + argument;
        const std::string seen = startedWith(c.arguments, c.settings);
        if (seen != c.expected) {
            std::string settings;
            for (const char *k = c.settings; *k; ++k)
                settings += *k == '\n' ? std::string("\\n") : std::string(1, *k);
            std::printf("FAIL: %s with the settings \"%s\": %s (expected %s)\n", command.c_str(), settings.c_str(),
                        seen.c_str(), c.expected);
            ++failed;
        }
    }
    if (failed == 0)
        std::printf("program start-up: all passed\n");
    return failed;
}
