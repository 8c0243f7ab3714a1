// Start-up: the eight windows, created hidden in their fixed order, and the
// main menu shown once the event loop starts.
#pragma once

#include "bridgepage/listen.h"
#include "navigation/source.h"

#include <functional>
#include <memory>
#include <optional>

class QApplication;
class Tazimuth;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class LicencesWindow;
namespace help {
class Guide;
}
namespace navigation {
class Navigation;
}
namespace bridgepage {
class BridgePage;
}

class Program {
public:
    // Prepares the application (title, icon, fonts) and creates the windows.
    explicit Program(QApplication &application);
    ~Program();  // destroys the windows

    // Shows the main menu.
    void start();
    // Connects to the ship's navigation data: the source given on the
    // command line, or else the one remembered.
    void startNavigation(const std::optional<navigation::Source> &fromCommandLine);
    // Serves the bridge page as the settings file keeps it, or for this run
    // at the address given on the command line.
    void startBridgePage(const std::optional<bridgepage::ListenAddress> &fromCommandLine);
    navigation::Navigation &navigation() { return *navigation_; }
    // Runs the event loop until the program is ended; the exit code.
    int run();

private:
    QApplication &application_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm5> form5_;
    std::unique_ptr<TForm6> form6_;
    std::unique_ptr<TForm7> form7_;
    std::unique_ptr<Tazimuth> azimuth_;
    std::unique_ptr<TForm4> form4_;
    std::unique_ptr<LicencesWindow> licences_;  // made when first opened
    std::unique_ptr<navigation::Navigation> navigation_;  // goes first, before the windows it serves
    std::unique_ptr<help::Guide> guide_;  // F1 in every window
    std::unique_ptr<bridgepage::BridgePage> bridgePage_;   // before the navigation it reads
};

// The program: start-up, the event loop, exit. The command line
// (commandline.h): "--nmea SOURCE" chooses the source of the ship's
// navigation data; "--web [ADDRESS:]PORT" serves the bridge page for the
// run; "--route FILE", or FILE alone, opens the voyage plan with
// that route; "--language pl|en" the windows' language for the run;
// "--help" and "--version" answer without a window.
// `started`, when given, runs once the windows are made, just before the
// event loop (a benchmark watches the main menu from there).
int runProgram(int argc, char *argv[], const std::function<void(Program &)> &started = {});
