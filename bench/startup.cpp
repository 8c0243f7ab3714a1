// The program's own start-up (application, eight windows, main menu shown),
// ending as soon as the main menu has been painted on the screen.
#include "shell/program.h"
#include "shell/unit1.h"

#include "quitwhenpainted.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Program program(application);
    QuitWhenPainted quit;
    Form1->installEventFilter(&quit);
    program.start();
    return QApplication::exec();
}
