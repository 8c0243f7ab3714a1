// The windows under a real window manager on an X display (run by
// window_manager_test.sh, which starts a virtual display and openbox):
// coming back from the minimised state, which window has the keyboard,
// placement and outer sizes frame included, and the about box's caption.
// The user's clicks, keys and window-manager actions come through the X
// server, by xdotool, so that they carry real timestamps as a user's do.
#include "calculator/aziel.h"
#include "shell/regiondata.h"
#include "shell/unit1.h"
#include "shell/unit2.h"
#include "shell/unit3.h"
#include "shell/unit4.h"
#include "shell/unit5.h"
#include "shell/unit6.h"
#include "shell/unit7.h"
#include "languagewalk.h"
#include "navigation/navigation.h"
#include "windowtest.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000))
        qFatal("%s did not finish", qPrintable(program));
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString xid(QWidget *window) { return QString::number(window->winId()); }

// A user's click in the middle of a widget.
void userClick(QWidget *widget)
{
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    // (mousemove --sync would wait for ever when the pointer is there already)
    run("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.1", "click", "1"});
}

void userKey(const QString &key) { run("xdotool", {"key", "--clearmodifiers", key}); }

// A property of the window as the window manager left it, e.g.
// "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 20, 5".
QString xProperty(QWidget *window, const char *name) { return run("xprop", {"-id", xid(window), name}).trimmed(); }

// The window's outer rectangle as the X server and the window manager give
// it: the client area's place and size, and the frame around it.
QRect outerRect(QWidget *window)
{
    const QString info = run("xwininfo", {"-id", xid(window)});
    const auto field = [&info](const char *name) {
        const QRegularExpression re(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(name)));
        return re.match(info).captured(1).toInt();
    };
    const QRegularExpression numbers(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"));
    const auto extents = numbers.match(xProperty(window, "_NET_FRAME_EXTENTS"));
    if (!extents.hasMatch())
        return {};
    const int left = extents.captured(1).toInt(), right = extents.captured(2).toInt();
    const int top = extents.captured(3).toInt(), bottom = extents.captured(4).toInt();
    return {field("Absolute upper-left X") - left, field("Absolute upper-left Y") - top,
            field("Width") + left + right, field("Height") + top + bottom};
}

// The program's windows from bottom to top, as the window manager stacks them.
QList<qulonglong> stacking()
{
    QList<qulonglong> ids;
    const QString list = run("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
    const QRegularExpression hex(QStringLiteral("0x[0-9a-f]+"));
    for (auto it = hex.globalMatch(list); it.hasNext();)
        ids << it.next().captured().toULongLong(nullptr, 16);
    return ids;
}


// The windows by their object names; the test data are made before the
// program of each test.
QWidget *windowNamed(const QByteArray &name)
{
    const std::pair<const char *, QWidget *> windows[] = {
        {"Form1", Form1}, {"Form2", Form2}, {"Form3", Form3}, {"Form4", Form4},
        {"Form5", Form5}, {"Form6", Form6}, {"Form7", Form7}, {"azimuth", azimuth},
    };
    for (const auto &[windowName, window] : windows)
        if (name == windowName)
            return window;
    qFatal("no window %s", name.constData());
}

QSize outerSize(shell::RegionId region)
{
    const shell::RegionScreenData &data = shell::regionScreen(region);
    return {data.outerWidth, data.outerHeight};
}

} // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramUnderTest> p;

    // Opens a window through its main menu entry and waits until it is the
    // active window.
    void open(const char *entry, QWidget *window)
    {
        userClick(control(Form1, entry));
        QTRY_COMPARE(QApplication::activeWindow(), window);
    }

private slots:
    void initTestCase() { QVERIFY(QApplication::platformName() == QStringLiteral("xcb")); }

    void init()
    {
        p.reset();  // left over when an earlier init failed
        p = std::make_unique<ProgramUnderTest>();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        // The main menu stands at the right edge, clear of the windows it opens.
        QTRY_VERIFY(outerRect(Form1).isValid());
        run("xdotool", {"windowmove", "--sync", xid(Form1), "1560", "40"});
        QTRY_COMPARE(Form1->geometry().x(), 1560);
    }
    void cleanup() { p.reset(); }

    void minimisedWindowComesBack_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QByteArray>("windowName");
        QTest::addColumn<QByteArray>("firstFocus");
        QTest::addColumn<QByteArray>("laterFocus");  // a control the user moves the focus to
        QTest::newRow("calculator") << QByteArray("Label7") << QByteArray("azimuth")
                                    << QByteArray("Edit1") << QByteArray("Edit3");
        QTest::newRow("AOR-W") << QByteArray("Label2") << QByteArray("Form5") << QByteArray("BitBtn1")
                               << QByteArray("BitBtn2");
        QTest::newRow("IOR") << QByteArray("Label3") << QByteArray("Form6") << QByteArray("BitBtn1")
                             << QByteArray("Memo1");
        QTest::newRow("POR") << QByteArray("Label4") << QByteArray("Form7") << QByteArray("BitBtn1")
                             << QByteArray("BitBtn2");
        QTest::newRow("directory") << QByteArray("Label6") << QByteArray("Form3")
                                   << QByteArray("ListBox1") << QByteArray("BitBtn2");
        QTest::newRow("about") << QByteArray("BitBtn2") << QByteArray("Form4") << QByteArray("BitBtn1")
                               << QByteArray("BitBtn1");
    }
    // Minimised by the window manager, a window comes back from its menu
    // entry: restored, on top, active, with the focus where it was.
    void minimisedWindowComesBack()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QByteArray, windowName);
        QWidget *window = windowNamed(windowName);
        QFETCH(QByteArray, firstFocus);
        QFETCH(QByteArray, laterFocus);

        open(entry, window);
        QCOMPARE(QApplication::focusWidget(), control(window, firstFocus));
        control(window, laterFocus)->setFocus(Qt::TabFocusReason);

        run("xdotool", {"windowminimize", "--sync", xid(window)});
        QTRY_VERIFY(window->isMinimized());
        QTRY_COMPARE(QApplication::activeWindow(), Form1);

        open(entry, window);
        QTRY_VERIFY(!window->isMinimized());
        QVERIFY(window->isVisible());
        QCOMPARE(stacking().constLast(), window->winId());
        QCOMPARE(QApplication::focusWidget(), control(window, laterFocus));
        QVERIFY(xProperty(window, "WM_STATE").contains(QStringLiteral("Normal")));
    }

    // The directory takes the keyboard when the menu makes it visible, so
    // Enter presses its "OK" and not the main menu's "Koniec"; when it is
    // already on the screen, the entry leaves it where it is in the window
    // order.
    void directoryTakesTheKeyboard()
    {
        open("Label6", Form3);
        QCOMPARE(QApplication::focusWidget(), control(Form3, "ListBox1"));
        userKey("Return");
        QTRY_VERIFY(!Form3->isVisible());
        QCOMPARE(p->endRequests, 0);
        QVERIFY(Form1->isVisible());

        open("Label6", Form3);
        userClick(control(Form1, "Label5"));  // the main menu comes to the front
        QTRY_COMPARE(QApplication::activeWindow(), Form1);
        QTRY_COMPARE(stacking().constLast(), Form1->winId());
        userClick(control(Form1, "Label6"));
        QTest::qWait(300);
        QCOMPARE(stacking().constLast(), Form1->winId());
        QCOMPARE(QApplication::activeWindow(), Form1);
        QVERIFY(Form3->isVisible());
    }

    // The main menu, shown again as a screen hides, is the active window
    // with "Koniec" holding the focus, so that the keyboard goes on there.
    void mainMenuComesBackActive()
    {
        open("Label1", Form2);  // AOR-E hides the main menu
        QVERIFY(!Form1->isVisible());
        QCOMPARE(QApplication::focusWidget(), control(Form2, "Memo1"));
        userClick(control(Form2, "BitBtn1"));
        QTRY_COMPARE(QApplication::activeWindow(), Form1);
        QCOMPARE(QApplication::focusWidget(), control(Form1, "BitBtn1"));

        open("Label3", Form6);
        userKey("Return");  // "&OK" holds the focus on IOR
        QTRY_COMPARE(QApplication::activeWindow(), Form1);
        QCOMPARE(QApplication::focusWidget(), control(Form1, "BitBtn1"));
        QCOMPARE(stacking().constLast(), Form1->winId());

        open("Label7", azimuth);
        userClick(control(azimuth, "BitBtn1"));
        QTRY_COMPARE(QApplication::activeWindow(), Form1);
        QCOMPARE(QApplication::focusWidget(), control(Form1, "BitBtn1"));

        open("BitBtn2", Form4);
        userKey("Return");
        QTRY_COMPARE(QApplication::activeWindow(), Form1);
        QCOMPARE(QApplication::focusWidget(), control(Form1, "BitBtn2"));  // where the click left it
        QCOMPARE(p->endRequests, 0);
    }

    void outerSizes_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QByteArray>("windowName");
        QTest::addColumn<QSize>("outer");
        QTest::newRow("AOR-E") << QByteArray("Label1") << QByteArray("Form2")
                               << outerSize(shell::RegionId::AorE);
        QTest::newRow("AOR-W") << QByteArray("Label2") << QByteArray("Form5")
                               << outerSize(shell::RegionId::AorW);
        QTest::newRow("IOR") << QByteArray("Label3") << QByteArray("Form6")
                             << outerSize(shell::RegionId::Ior);
        QTest::newRow("POR") << QByteArray("Label4") << QByteArray("Form7")
                             << outerSize(shell::RegionId::Por);
        QTest::newRow("directory") << QByteArray("Label6") << QByteArray("Form3") << QSize(544, 410);
        QTest::newRow("calculator") << QByteArray("Label7") << QByteArray("azimuth") << QSize(455, 554);
        QTest::newRow("about") << QByteArray("BitBtn2") << QByteArray("Form4") << QSize(286, 283);
    }
    // Frame included, each window has its outer size once the window manager
    // has framed it, centred on the screen (the calculator with its outer
    // corner at 191, 14), and moving it keeps that size.
    void outerSizes()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QByteArray, windowName);
        QWidget *window = windowNamed(windowName);
        QFETCH(QSize, outer);

        QCOMPARE(outerRect(Form1).size(), QSize(336, 419));
        open(entry, window);
        QTRY_COMPARE(outerRect(window).size(), outer);
        const QRect first = outerRect(window);
        if (window == azimuth) {
            QCOMPARE(first.topLeft(), QPoint(191, 14));
        } else {
            const QRect screen = window->screen()->availableGeometry();
            QVERIFY(qAbs(first.center().x() - screen.center().x()) <= 1);
            QVERIFY(qAbs(first.center().y() - screen.center().y()) <= 1);
        }

        run("xdotool", {"windowmove", "--sync", xid(window), "100", "300"});
        QTRY_COMPARE(window->geometry().x(), 100);
        QTest::qWait(200);
        QCOMPARE(outerRect(window).size(), outer);
        QCOMPARE(window->frameGeometry().size(), outer);
    }

    // The about box: a dialog's window type, no system menu, minimise,
    // maximise or close box in its Motif hints, a fixed size, and the window
    // manager's own close request (Alt+F4) refused: "OK" is the way out.
    // (openbox still offers every dialog its minimise action; the box then
    // comes back from "O mnie", as minimisedWindowComesBack checks.)
    void aboutBoxCaption()
    {
        open("BitBtn2", Form4);
        QTRY_VERIFY(outerRect(Form4).isValid());
        QVERIFY(xProperty(Form4, "_NET_WM_WINDOW_TYPE").contains(QStringLiteral("= _NET_WM_WINDOW_TYPE_DIALOG")));

        // Flags, functions, decorations: the functions leave out minimise
        // (0x8), maximise (0x10) and close (0x20); decorations, where given,
        // leave out the system menu (0x10), minimise (0x20) and maximise (0x40).
        const QRegularExpression motif(QStringLiteral("= (0x[0-9a-f]+), (0x[0-9a-f]+), (0x[0-9a-f]+)"));
        const auto hints = motif.match(xProperty(Form4, "_MOTIF_WM_HINTS"));
        QVERIFY(hints.hasMatch());
        const uint flags = hints.captured(1).toUInt(nullptr, 16);
        QVERIFY(flags & 0x1);
        QCOMPARE(hints.captured(2).toUInt(nullptr, 16) & 0x38, 0u);
        if (flags & 0x2)
            QCOMPARE(hints.captured(3).toUInt(nullptr, 16) & 0x70, 0u);

        const QString allowed = xProperty(Form4, "_NET_WM_ALLOWED_ACTIONS");
        QVERIFY2(allowed.contains(QStringLiteral("_NET_WM_ACTION_MOVE")), qPrintable(allowed));
        for (const char *action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
            QVERIFY2(!allowed.contains(QLatin1String(action)), qPrintable(allowed));

        userKey("alt+F4");
        QTest::qWait(300);
        QVERIFY(Form4->isVisible());
        QCOMPARE(QApplication::activeWindow(), Form4);
        userKey("Return");
        QTRY_VERIFY(!Form4->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), Form1);
    }

    // Every window in its frame in English: no Polish letter, no text cut
    // off, no control come to overlap another, no access key twice, and the
    // windows' outer sizes as they were; back in Polish, what they showed.
    void everyWindowInEnglish()
    {
        navigation::Navigation &navigation = p->program->navigation();
        for (platform::Form *form : std::initializer_list<platform::Form *>{Form2, Form3, Form5, Form6, Form7, Form4,
                                                                           azimuth})
            form->showWindow();
        navigation.showTracking();
        navigation.showConnection();
        navigation.showZones();
        navigation.showVoyage();
        QList<QWidget *> windows;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                windows << w;
        for (QWidget *w : windows)
            QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::qWait(300);  // frames fitted
        QMap<QWidget *, QStringList> polish;
        QMap<QWidget *, QMap<QString, QRect>> places;
        QMap<QWidget *, QRect> outer;
        for (QWidget *w : windows) {
            polish[w] = walk::textsOf(w);
            places[w] = walk::placesOf(w);
            outer[w] = outerRect(w);
        }

        walk::switchTo(language::Language::English);
        QTest::qWait(300);
        QStringList problems;
        for (QWidget *w : windows) {
            for (const QString &text : walk::withPolishLetters(walk::textsOf(w)))
                problems << QStringLiteral("Polish: ") + text;
            problems << walk::cutOff(w) << walk::newlyOverlapping(w, places[w]) << walk::sharedAccessKeys(w);
            if (outerRect(w).size() != outer[w].size())
                problems << QStringLiteral("%1 changed its outer size").arg(w->objectName());
        }
        for (const QString &problem : problems)
            qInfo("%s", qPrintable(problem));
        QCOMPARE(problems.size(), 0);

        walk::switchTo(language::Language::Polish);
        QTest::qWait(300);
        for (QWidget *w : windows) {
            QCOMPARE(walk::textsOf(w), polish[w]);
            QCOMPARE(walk::placesOf(w), places[w]);
        }
    }
};

#include "window_manager_test.moc"
QTEST_MAIN(WindowManagerTest)
