// A bare Qt Widgets program for comparison: one empty window, ending as soon
// as it has been painted. With --label the window shows one line of text,
// which is what it takes to load the system's fonts.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>

namespace {
class QuitWhenPainted final : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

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
