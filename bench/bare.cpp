// A bare Qt Widgets program for comparison: one empty window, ending as soon
// as it has been painted. With --label the window shows one line of text,
// which is what it takes to load the system's fonts.
#include "quitwhenpainted.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(336, 419);
    QLabel label(QStringLiteral("INMARSAT B"), &window);
    label.setVisible(argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--label"));
    QuitWhenPainted quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
