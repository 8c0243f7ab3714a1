// The program's own start-up as a user starts it (the command line, the
// language and the settings file read, the application, eight windows, the
// main menu shown), ending as soon as the main menu has been painted on the
// screen.
#include "shell/program.h"
#include "shell/unit1.h"

#include "quitwhenpainted.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QuitWhenPainted quit;
    return runProgram(argc, argv, [&quit](Program &) { Form1->installEventFilter(&quit); });
}
