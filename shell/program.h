// Start-up: the eight windows, created hidden in their fixed order, and the
// main menu shown once the event loop starts.
#pragma once

#include <memory>

class QApplication;
class Tazimuth;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;

class Program {
public:
    // Prepares the application (title, icon, fonts) and creates the windows.
    explicit Program(QApplication &application);
    ~Program();  // destroys the windows

    // Shows the main menu.
    void start();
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
};

// The program: start-up, the event loop, exit.
int runProgram(int argc, char *argv[]);
