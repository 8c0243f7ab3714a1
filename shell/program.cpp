/*
 * Starts the program and holds its parts together. runProgram applies the language, checks the
 * command line, and only then builds a Program, which creates the windows, starts navigation and
 * the bridge page and runs the event loop. Program owns each window through a unique_ptr, while
 * the global pointers let the windows reach one another, so those are valid only while a Program
 * lives. A refused command line ends with exit code 2 before a Program is made.
 */
#include "shell/program.h"

#include "bridgepage/bridgepage.h"
#include "calculator/aziel.h"
#include "help/guide.h"
#include "language/translation.h"
#include "navigation/connections.h"
#include "navigation/navigation.h"
#include "navigation/settings.h"
#include "platform/application.h"
#include "shell/commandline.h"
#include "shell/licences.h"
#include "shell/unit1.h"
#include "shell/unit2.h"
#include "shell/unit3.h"
#include "shell/unit4.h"
#include "shell/unit5.h"
#include "shell/unit6.h"
#include "shell/unit7.h"

#include <QApplication>

#include <cstdio>

TForm1 *Form1 = nullptr;
TForm2 *Form2 = nullptr;
TForm3 *Form3 = nullptr;
TForm4 *Form4 = nullptr;
TForm5 *Form5 = nullptr;
TForm6 *Form6 = nullptr;
TForm7 *Form7 = nullptr;

namespace {
// Window is deduced from the global pointer passed in. The caller owns the window; the global only
// points at it.
template <typename Window>
std::unique_ptr<Window> create(Window *&reference)
{
    auto window = std::make_unique<Window>();
    reference = window.get();
    return window;
}
} // namespace

Program::Program(QApplication &application) : application_(application)
{
    platform::prepareApplication(application_);
    navigation::useConnections();
    guide_ = std::make_unique<help::Guide>(application_);
    calculatorState = {};  // a fresh program starts with nothing entered
    form1_ = create(Form1);
    form2_ = create(Form2);
    form3_ = create(Form3);
    form5_ = create(Form5);
    form6_ = create(Form6);
    form7_ = create(Form7);
    azimuth_ = create(azimuth);
    form4_ = create(Form4);
    // Dereferences form1_ and azimuth_, so it has to follow their creation.
    navigation_ = std::make_unique<navigation::Navigation>(*form1_, *azimuth_, calculatorState);
    navigation_->setOpenLicences([this] {
        if (!licences_)
            licences_ = std::make_unique<LicencesWindow>();
        licences_->showWindow();
    });
}

Program::~Program()
{
    // These go by hand, before the windows. The windows are destroyed after this body, in reverse
    // order of declaration, form4_ first and form1_ last, when the globals are already null.
    guide_.reset();
    bridgePage_.reset();
    navigation_.reset();
    licences_.reset();
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
    Form6 = nullptr;
    Form7 = nullptr;
    azimuth = nullptr;
}

void Program::start() { Form1->showWindow(); }

void Program::startNavigation(const std::optional<navigation::Source> &fromCommandLine)
{
    navigation_->start(fromCommandLine);
}

void Program::startBridgePage(const std::optional<bridgepage::ListenAddress> &fromCommandLine)
{
    bridgePage_ = std::make_unique<bridgepage::BridgePage>(*navigation_, &bridgepage::makeService);
    bridgePage_->start(fromCommandLine);
}

int Program::run()
{
    start();
    return QApplication::exec();
}

int runProgram(int argc, char *argv[], const std::function<void(Program &)> &started)
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    // The windows' language: the one asked for on the command line for this
    // run, else the one chosen and kept, else Polish; what the command line
    // is told is said in it.
    const language::Language kept = navigation::savedLanguage().value_or(language::Language::Polish);
    const language::LanguageArgument asked = language::languageFromArguments(arguments, kept);
    // Has to come before readCommandLine, which translates its refusal as it builds it.
    language::apply(asked.language.value_or(kept));

    const shell::CommandLine line = shell::readCommandLine(arguments);
    const auto refuse = [](const QString &message) {
        shell::tell(message + QStringLiteral("\n\n") + shell::usageText(), true);
        return 2;
    };
    if (line.error)
        return refuse(*line.error);
    if (asked.error)
        return refuse(QStringLiteral("--language: ") + language::fromUtf8(*asked.error));
    // Answered before the values of --nmea, --route and --web are read, so a wrong one does not
    // keep the usage from showing. With both options given, help wins.
    if (line.help || line.version) {
        shell::tell(line.help ? shell::usageText() : shell::versionText(), false);
        return 0;
    }
    const navigation::SourceArgument nmea = navigation::sourceFromArguments(arguments, language::current());
    if (nmea.error)
        return refuse(QStringLiteral("--nmea: ") + language::fromUtf8(*nmea.error));
    navigation::RouteArgument route = navigation::routeFromArguments(arguments, language::current());
    if (route.error)
        return refuse(QStringLiteral("--route: ") + language::fromUtf8(*route.error));
    // Cannot override a --route file: readCommandLine has refused the two together.
    if (line.routeFile)
        route.path = line.routeFile;
    const navigation::WebArgument web = navigation::webFromArguments(arguments, language::current());
    if (web.error)
        return refuse(QStringLiteral("--web: ") + language::fromUtf8(*web.error));

    // Declared after application, so it is destroyed first, while the QApplication its widgets
    // need still exists.
    Program program(application);
    program.startNavigation(nmea.source);
    program.startBridgePage(web.address);
    // Queued, the call waits for the event loop, which run enters after showing the menu. The
    // lambda's references stay good because program and route live in this function until run
    // returns.
    if (route.path)  // once the main menu is on the screen, above it
        QMetaObject::invokeMethod(
            &application, [&program, &route] { program.navigation().openVoyageRoute(*route.path); },
            Qt::QueuedConnection);
    if (started)
        started(program);
    return program.run();
}
