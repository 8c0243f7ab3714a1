/*
 * Decides which arguments the program accepts and gives the user its answers. readCommandLine only
 * sorts the arguments: it notes help, version and a lone route file, steps over option values
 * without judging them, and stops at the first thing it does not accept. runProgram then passes
 * the refusal, the usage or the version to tell, which picks an output stream or a message box.
 * Refusals and usage are translated at the moment they are built, so the language has to be
 * applied before these functions run.
 */
#include "shell/commandline.h"

#include "platform/handlers.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace shell {

namespace {

// The options that take a value, and those that stand alone.
const QStringList valued = {QStringLiteral("--nmea"), QStringLiteral("--route"), QStringLiteral("--language"),
                           QStringLiteral("--web")};
const QStringList alone = {QStringLiteral("--nmea-no-checksum")};

} // namespace

CommandLine readCommandLine(const QStringList &arguments)
{
    CommandLine line;
    bool routeOption = false;
    // Starts at 1 because item 0 is the program's name. help and version do not end the loop, so
    // "--help --foo" is still refused.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h")) {
            line.help = true;
        } else if (argument == QStringLiteral("--version")) {
            line.version = true;
        } else if (valued.contains(argument)) {
            routeOption = routeOption || argument == QStringLiteral("--route");
            // The value is skipped unseen, even when it looks like an option: in "--route --help"
            // the second word is the value and help stays false. With no value left, i passes the
            // end and the loop stops.
            ++i;  // its value, which its own reader checks
        } else if (const qsizetype equals = argument.indexOf(u'=');
                   equals > 0 && valued.contains(argument.left(equals))) {
            // Only a name from the valued list is accepted before "=". "--help=1" falls through to
            // the refusal, while "a=b.rtz" falls through to the route file.
            routeOption = routeOption || argument.left(equals) == QStringLiteral("--route");
        } else if (alone.contains(argument)) {
        } else if (argument.startsWith(u'-') && argument != QStringLiteral("-")) {
            line.error = QCoreApplication::translate("CommandLine", "Nieznana opcja „%1”.").arg(argument);
            return line;
        } else if (line.routeFile) {
            line.error = QCoreApplication::translate("CommandLine", "Za dużo plików: „%1” i „%2”; program otwiera jeden plik trasy.")
                             .arg(*line.routeFile, argument);
            return line;
        } else {
            line.routeFile = argument;
        }
    }
    // Checked after the loop so that the order does not matter: "a.rtz --route b.gpx" and "--route
    // b.gpx a.rtz" are both refused.
    if (line.routeFile && routeOption)
        line.error = QCoreApplication::translate("CommandLine", "Plik trasy podano dwa razy: w --route i jako „%1”.").arg(*line.routeFile);
    return line;
}

QString usageText()
{
    return QCoreApplication::translate("CommandLine", "Użycie: inmarsat-b [OPCJE] [PLIK-TRASY]\n"
              "\n"
              "  --nmea ŹRÓDŁO          dane nawigacyjne statku z ŹRÓDŁA, zapamiętanego na następny raz:\n"
              "                         serial:PORT[@SZYBKOŚĆ], tcp:HOST:PORT, udp:[ADRES:]PORT,\n"
              "                         gpsd[:HOST[:PORT]], signalk[:HOST[:PORT]] albo file:ŚCIEŻKA\n"
              "  --nmea-no-checksum     zdania bez sumy kontrolnej też przyjmowane z tego źródła\n"
              "  --route PLIK           plan podróży z trasą z PLIKU (RTZ albo GPX); sam PLIK-TRASY to samo\n"
              "  --web [ADRES:]PORT     strona dla mostka (tylko do odczytu) na to uruchomienie, domyślnie\n"
              "                         na 127.0.0.1; 0.0.0.0 – dla tabletów w sieci statku\n"
              "  --language pl|en       język okien na to uruchomienie (zapamiętany wybiera menu\n"
              "                         „Język / Language”)\n"
              "  --help                 ten opis\n"
              "  --version              wersja programu\n");
}

QString versionText() { return QStringLiteral("inmarsat-b " INMARSAT_VERSION); }

void tell(const QString &text, bool isError)
{
#ifdef Q_OS_WIN
    // Started from a script or a console whose output is kept (a pipe, a
    // file): the text goes there; from Explorer or a shortcut, where there is
    // nothing to read it, in a message box.
    const HANDLE out = GetStdHandle(isError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (out != nullptr && out != INVALID_HANDLE_VALUE && GetFileType(out) != FILE_TYPE_UNKNOWN) {
        QByteArray bytes = text.toUtf8();
        if (!text.endsWith(u'\n'))
            bytes += '\n';
        // WriteFile needs a place for this count when it is given no OVERLAPPED.
        DWORD written = 0;
        WriteFile(out, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        return;
    }
    QMessageBox box(isError ? QMessageBox::Warning : QMessageBox::Information, platform::applicationTitle, text,
                    QMessageBox::Ok);
    QFont font(QStringLiteral("Courier New"));  // the usage's columns line up
    box.setFont(font);
    box.exec();
#else
    const QByteArray bytes = text.toUtf8();
    // fputs prints the text as it stands; printf would take a % in it for a format.
    std::fputs(bytes.constData(), isError ? stderr : stdout);
    if (!text.endsWith(u'\n'))
        std::fputc('\n', isError ? stderr : stdout);
#endif
}

} // namespace shell
