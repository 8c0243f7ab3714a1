// The main menu and the reference screens: which window shows, hides or
// comes back, and what ends the program.
#include "calculator/aziel.h"
#include "shell/commandline.h"
#include "shell/regiondata.h"
#include "shell/unit1.h"
#include "shell/unit2.h"
#include "shell/unit3.h"
#include "shell/unit4.h"
#include "shell/unit5.h"
#include "shell/unit6.h"
#include "shell/unit7.h"
#include "windowtest.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <QPushButton>

// Drives the main menu and the screens opened from it with simulated clicks and keys, then checks
// which windows are visible, where the focus is and how often the program was asked to end. Qt
// Test calls init() before each test slot and cleanup() after it, so each one works with its own
// ProgramUnderTest. End requests are only counted in endRequests, which lets a test carry on after
// one. The region screen tests also compare the windows with the stored data behind them. The
// command line test needs no window at all.
class ShellWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramUnderTest> p;

    // Reads the label's text colour from its palette, which is where an opened menu entry shows
    // its red.
    static QColor colourOf(QWidget *label) { return label->palette().color(QPalette::WindowText); }

private slots:
    void init()
    {
        // A new object for each test, so the count of end requests doesn't carry over from the
        // test before.
        p = std::make_unique<ProgramUnderTest>();
    }
    void cleanup() { p.reset(); }

    // A route file alone, as a file manager passes it, opens the voyage
    // plan; options with their values are not taken for files.
    void commandLineFile()
    {
        // Each row gives the arguments with the program name first, the route file expected and
        // whether an error is expected. A file given by --route is not reported in routeFile, so
        // those rows expect none. A lone "-" counts as a file, while a file next to --route, or an
        // option such as --routes, is an error.
        const struct {
            QStringList arguments;
            QString routeFile;
            bool error;
        } cases[] = {
            {{"inmarsat-b", "/home/oficer/trasa.rtz"}, "/home/oficer/trasa.rtz", false},
            {{"inmarsat-b", "--nmea", "udp:10110", "C:\\Trasy\\rejs.gpx"}, "C:\\Trasy\\rejs.gpx", false},
            {{"inmarsat-b", "--language=en", "--route", "a.rtz"}, {}, false},
            {{"inmarsat-b", "--route=a.rtz", "--nmea-no-checksum"}, {}, false},
            {{"inmarsat-b", "-"}, "-", false},
            {{"inmarsat-b", "--route", "a.rtz", "b.rtz"}, {}, true},
            {{"inmarsat-b", "a.rtz", "--routes"}, {}, true},
        };
        for (const auto &c : cases) {
            const shell::CommandLine line = shell::readCommandLine(c.arguments);
            QCOMPARE(line.error.has_value(), c.error);
            // The route file is compared only when no error is expected. An absent one is turned
            // into an empty string, which matches the {} rows.
            if (!c.error)
                QCOMPARE(line.routeFile.value_or(QString()), c.routeFile);
        }
    }

    void startUp()
    {
        QCOMPARE(Form1->windowTitle(), QStringLiteral("INMARSAT - B"));
        QCOMPARE(QApplication::applicationName(), QStringLiteral("INMARSAT B"));
        // The list names its element type because the windows are of different classes and need a
        // common base pointer.
        for (QWidget *w : std::initializer_list<QWidget *>{Form2, Form3, Form4, Form5, Form6, Form7, azimuth})
            QVERIFY(!w->isVisible());
        QVERIFY(Form1->isVisible());
        // The focus widget can only be relied on once the window is active, so this wait must come
        // before the focus check.
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QCOMPARE(QApplication::focusWidget(), control(Form1, "BitBtn1"));
        QTest::keyClick(control(Form1, "BitBtn1"), Qt::Key_Return);  // "Koniec" holds the focus
        QCOMPARE(p->endRequests, 1);
    }

    void menuEntries()
    {
        const QColor red(255, 0, 0);
        struct Entry {
            QWidget *label;
            QWidget *window;
            // Whether the main menu is still visible after the entry opens its window; only AOR-E,
            // through Label1, hides it.
            bool menuStays;
        };
        const Entry entries[] = {
            {control(Form1, "Label2"), Form5, true}, {control(Form1, "Label3"), Form6, true}, {control(Form1, "Label4"), Form7, true},
            {control(Form1, "Label6"), Form3, true}, {control(Form1, "Label7"), azimuth, true}, {control(Form1, "Label1"), Form2, false},
        };
        for (const Entry &e : entries) {
            // Shown anew on each pass, so every click starts from a visible menu whatever the
            // previous entry did.
            Form1->showWindow();
            // Earlier entries are already red by now, so this also shows that opening one leaves
            // the later ones uncoloured.
            QVERIFY(colourOf(e.label) != red);
            click(e.label);
            QCOMPARE(colourOf(e.label), red);
            QVERIFY(e.window->isVisible());
            QCOMPARE(Form1->isVisible(), e.menuStays);
        }
        Form1->showWindow();
        click(control(Form1, "BitBtn2"));
        QVERIFY(Form4->isVisible());
        QCOMPARE(colourOf(control(Form1, "Label1")), red);  // an opened entry stays red
        QCOMPARE(p->endRequests, 0);

        click(control(Form1, "BitBtn1"));
        QCOMPARE(p->endRequests, 1);
        Form1->closeWindow();  // the main menu's close box ends the program too
        // The count goes from 1 to 2: the button and the close box each make one request.
        QCOMPARE(p->endRequests, 2);
    }

    void regionScreens()
    {
        QCOMPARE(Form5->windowTitle(), QStringLiteral("Atlantic Ocean Ragion - West (AOR-W)"));
        // The number of lines is the number of line breaks plus one: 15 stations, the heading and
        // the ruler make 17.
        QCOMPARE(control<QPlainTextEdit>(Form2, "Memo1")->toPlainText().count(u'\n') + 1, 17);
        QVERIFY(control<QPlainTextEdit>(Form2, "Memo1")->toPlainText().contains(
            QStringLiteral("Raisting\t                |   T-Mobil(Niemcy)                   |   111")));

        // AOR-E: every way out brings the hidden main menu back.
        click(control(Form1, "Label1"));
        QVERIFY(!Form1->isVisible());
        click(control(Form2, "BitBtn1"));
        QVERIFY(!Form2->isVisible());
        QVERIFY(Form1->isVisible());
        click(control(Form1, "Label1"));
        Form2->closeWindow();
        QVERIFY(!Form2->isVisible());
        QVERIFY(Form1->isVisible());

        // The other screens: "&OK" shows the menu, the close box leaves it alone.
        for (RegionScreen *screen : std::initializer_list<RegionScreen *>{Form5, Form6, Form7}) {
            screen->showWindow();
            // The menu is hidden by hand, so its state after the close tells whether the screen
            // brought it back.
            Form1->hideWindow();
            screen->closeWindow();
            QVERIFY(!screen->isVisible());
            QVERIFY(!Form1->isVisible());
            // The menu is still hidden from above, so the click on "&OK" alone has to make it
            // visible.
            screen->showWindow();
            click(control(screen, "BitBtn1"));
            QVERIFY(!screen->isVisible());
            QVERIFY(Form1->isVisible());
        }

        // "&Koniec" ends the program without the AOR-E close handler.
        click(control(Form1, "Label1"));
        click(control(Form2, "BitBtn2"));
        QCOMPARE(p->endRequests, 1);
        // AOR-E's close brings the menu back, so a menu that is still hidden shows that ending the
        // program took another path.
        QVERIFY(!Form1->isVisible());
    }

    // In the substitute font the header, the ruler and every station row
    // stand on one line each, the last row fully inside the box, with the
    // texts as stored and the bars of the rows lined up.
    void stationListsFitTheirBoxes()
    {
        const std::pair<RegionScreen *, shell::RegionId> screens[] = {
            {Form2, shell::RegionId::AorE}, {Form5, shell::RegionId::AorW},
            {Form6, shell::RegionId::Ior}, {Form7, shell::RegionId::Por}};
        for (const auto &[screen, region] : screens) {
            const shell::RegionScreenData &data = shell::regionScreen(region);
            screen->showWindow();
            // The sizes and scroll bars below are read only after the window is really on screen.
            QVERIFY(QTest::qWaitForWindowExposed(screen));
            auto *memo = screen->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
            // QFontInfo reports the font in actual use, not the one asked for. The measurements
            // below are meant for this family, so another one stops the test here.
            QCOMPARE(QFontInfo(memo->font()).family(), QStringLiteral("Liberation Sans"));
            // The text area is the box less its frame on both sides; a vertical scroll bar taking
            // up room would make it narrower.
            QCOMPARE(memo->viewport()->width(), data.memo.width - 2 * memo->frameWidth());

            QStringList stored;
            for (const char *line : data.lines)
                stored << QString::fromUtf8(line);
            QCOMPARE(memo->toPlainText(), stored.join(u'\n'));

            const QTextDocument *document = memo->document();
            // Adds up the lower edge of the text: the top margin first, then the height of each
            // block.
            qreal bottom = document->documentMargin();
            std::vector<std::vector<qreal>> bars;  // the bars' x of each row
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                // One layout line per block means that the row did not wrap.
                QCOMPARE(block.layout()->lineCount(), 1);
                bottom += document->documentLayout()->blockBoundingRect(block).height();
                // Blocks 0 and 1 are the heading and the ruler, which take no part in the bar
                // alignment.
                if (block.blockNumber() < 2)
                    continue;
                bars.emplace_back();
                // Each search starts one past the last bar found; starting at the bar itself would
                // find it again for ever.
                for (qsizetype at = block.text().indexOf(u'|'); at >= 0; at = block.text().indexOf(u'|', at + 1))
                    bars.back().push_back(block.layout()->lineAt(0).cursorToX(int(at)));
                // Exactly two bars per row, which the comparison by index below depends on.
                QCOMPARE(bars.back().size(), std::size_t(2));
            }
            QVERIFY2(bottom <= memo->viewport()->height(), data.caption);
            QVERIFY(!memo->verticalScrollBar()->isVisible());
            QVERIFY(!memo->horizontalScrollBar()->isVisible());
            for (std::size_t n = 0; n < 2; ++n) {
                // Finds the rows whose bar n lies furthest left and furthest right.
                const auto [low, high] = std::minmax_element(bars.begin(), bars.end(),
                    [n](const auto &a, const auto &b) { return a[n] < b[n]; });
                // A spread of up to 2 pixels passes: bars at 200 and 201.5 are accepted, bars at
                // 200 and 203 are not.
                QVERIFY2((*high)[n] - (*low)[n] <= 2, qPrintable(QStringLiteral("%1: bar %2 spreads over %3 px")
                    .arg(QString::fromUtf8(data.caption)).arg(n + 1).arg((*high)[n] - (*low)[n])));
            }
            screen->hideWindow();
        }
    }

    void regionScreenKeys()
    {
        // AOR-W: "&OK" holds the focus, so Enter returns to the main menu.
        click(control(Form1, "Label2"));
        QVERIFY(QTest::qWaitForWindowActive(Form5));
        QCOMPARE(QApplication::focusWidget(), control(Form5, "BitBtn1"));
        pressKey(Qt::Key_Return);
        QVERIFY(!Form5->isVisible());

        // AOR-E: the text box holds the focus and keeps Enter and Escape.
        click(control(Form1, "Label1"));
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        QCOMPARE(QApplication::focusWidget(), control<QPlainTextEdit>(Form2, "Memo1"));
        // Kept to show afterwards that neither Enter nor the typed letters changed the text.
        const QString text = control<QPlainTextEdit>(Form2, "Memo1")->toPlainText();
        pressKey(Qt::Key_Return);
        pressKey(Qt::Key_Escape);
        typeText("abc");
        QVERIFY(Form2->isVisible());
        QCOMPARE(control<QPlainTextEdit>(Form2, "Memo1")->toPlainText(), text);
        // Enter and Escape pressed in the text box have not set off "&Koniec".
        QCOMPARE(p->endRequests, 0);
        pressAccessKey(Qt::Key_K);  // the access key still works from the text box
        // Retries while events are processed, so the request need not have been counted at the
        // moment the key press returns.
        QTRY_COMPARE(p->endRequests, 1);
    }

    void directory()
    {
        QListWidget *list = control<QListWidget>(Form3, "ListBox1");
        QCOMPARE(list->count(), 274);
        QCOMPARE(list->item(0)->text(), QStringLiteral("A:"));
        // No row is current until the user picks one.
        QCOMPARE(list->currentRow(), -1);

        click(control(Form1, "Label6"));
        QVERIFY(QTest::qWaitForWindowActive(Form3));
        QCOMPARE(QApplication::focusWidget(), list);
        pressKey(Qt::Key_Return);  // in the list: "OK"
        QVERIFY(!Form3->isVisible());

        Form3->showWindow();
        // With the menu hidden first, the checks below can tell that closing the directory doesn't
        // bring it back.
        Form1->hideWindow();
        click(control(Form3, "BitBtn1"));  // "OK" and the close box hide the directory only
        QVERIFY(!Form3->isVisible());
        QVERIFY(!Form1->isVisible());
        Form3->showWindow();
        Form3->closeWindow();
        QVERIFY(!Form3->isVisible());
        QVERIFY(!Form1->isVisible());

        Form3->showWindow();
        // The window has to be active again before Escape is sent, or the key might not reach it.
        QVERIFY(QTest::qWaitForWindowActive(Form3));
        pressKey(Qt::Key_Escape);  // anywhere: "Koniec"
        QCOMPARE(p->endRequests, 1);
    }

    void aboutScreen()
    {
        QCOMPARE(Form4->windowTitle(), QStringLiteral("O mnie !!!"));
        // The window is created without a close button in its title bar, so the test leaves it by
        // key.
        QVERIFY(!(Form4->windowFlags() & Qt::WindowCloseButtonHint));
        click(control(Form1, "BitBtn2"));
        QVERIFY(QTest::qWaitForWindowActive(Form4));
        pressKey(Qt::Key_Escape);  // no cancel button: nothing happens
        QVERIFY(Form4->isVisible());
        QCOMPARE(p->endRequests, 0);
        pressKey(Qt::Key_Return);
        QVERIFY(!Form4->isVisible());
        // The menu was not hidden when this screen opened, so it is still visible once the screen
        // is gone.
        QVERIFY(Form1->isVisible());
    }
};

#include "shell_window_test.moc"
// Supplies main(), which creates the application object and runs the private slots as tests.
QTEST_MAIN(ShellWindowTest)
