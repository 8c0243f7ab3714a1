#include "shell/program.h"

#include "calculator/aziel.h"
#include "navigation/navigation.h"
#include "platform/application.h"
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
    calculatorState = {};  // a fresh program starts with nothing entered
    form1_ = create(Form1);
    form2_ = create(Form2);
    form3_ = create(Form3);
    form5_ = create(Form5);
    form6_ = create(Form6);
    form7_ = create(Form7);
    azimuth_ = create(azimuth);
    form4_ = create(Form4);
    navigation_ = std::make_unique<navigation::Navigation>(*form1_, *azimuth_, calculatorState);
}

Program::~Program()
{
    navigation_.reset();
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

int Program::run()
{
    start();
    return QApplication::exec();
}

int runProgram(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const navigation::SourceArgument nmea = navigation::sourceFromArguments(QApplication::arguments());
    if (nmea.error) {
        std::fprintf(stderr, "inmarsat-b: --nmea: %s\n", nmea.error->c_str());
        return 2;
    }
    const navigation::RouteArgument route = navigation::routeFromArguments(QApplication::arguments());
    if (route.error) {
        std::fprintf(stderr, "inmarsat-b: --route: %s\n", route.error->c_str());
        return 2;
    }
    Program program(application);
    program.startNavigation(nmea.source);
    if (route.path)  // once the main menu is on the screen, above it
        QMetaObject::invokeMethod(
            &application, [&program, &route] { program.navigation().openVoyageRoute(*route.path); },
            Qt::QueuedConnection);
    return program.run();
}
