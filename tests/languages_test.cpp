// Every window in English and back in Polish: the windows as the user opens
// them, walked control by control (languagewalk.h). In English no text
// holds a Polish letter, every text fits its control, no control comes to
// overlap another and no two share an access key; back in Polish every
// window shows, byte for byte, what it showed before.
#include "calculator/aziel.h"
#include "help/guide.h"
#include "languagewalk.h"
#include "navigation/link.h"
#include "navigation/navigation.h"
#include "nmeasentences.h"
#include "shell/unit1.h"
#include "shell/unit2.h"
#include "shell/unit3.h"
#include "shell/unit4.h"
#include "shell/unit5.h"
#include "shell/unit6.h"
#include "shell/unit7.h"
#include "voyage/voyagewindow.h"
#include "windowtest.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

class LanguagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramUnderTest> p;
    QTemporaryDir files;

    // A fix and a heading replayed from a log, on a clock that stands still,
    // so that the navigation windows show figures whose ages do not move.
    void giveTheShipAFix(navigation::Navigation &navigation)
    {
        const QString path = files.filePath(QStringLiteral("rejs.nmea"));
        QFile log(path);
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write(QByteArray::fromStdString(epoch("120000.00") + sentence("HCHDG,85.7,,,1.3,E")));
        log.close();
        navigation::Link &link = navigation.link();
        link.setClock([] { return qint64(1'000'000); });
        link.start(std::get<navigation::Source>(navigation::parseSource(("file:" + path).toStdString())));
        QTRY_VERIFY_WITH_TIMEOUT(link.state() == navigation::LinkState::Finished, 5000);
        QVERIFY(link.freshFix() && link.freshHeading());
    }

    QTemporaryDir routes;

    // A voyage worked out in the voyage plan, so that its map, timeline,
    // events and summary hold texts: from the Arabian Sea west into the
    // Atlantic, then north past 81° N, where no satellite rises; a hand-over,
    // the calculator's regions and a stretch without a satellite to the end.
    void openVoyage(navigation::Navigation &navigation)
    {
        const QString path = routes.filePath(QStringLiteral("rejs.rtz"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<route xmlns=\"http://www.cirm.org/RTZ/1/1\" version=\"1.1\">\n"
                   "<routeInfo routeName=\"Arabia Azory\"/>\n<waypoints>\n"
                   "<waypoint id=\"1\"><position lat=\"12\" lon=\"60\"/></waypoint>\n"
                   "<waypoint id=\"2\"><position lat=\"12\" lon=\"-20\"/></waypoint>\n"
                   "<waypoint id=\"3\"><position lat=\"84\" lon=\"-20\"/></waypoint>\n"
                   "</waypoints>\n<schedules><schedule id=\"1\"><calculated>\n"
                   "<scheduleElement waypointId=\"1\" etd=\"2027-03-01T00:00:00Z\"/>\n"
                   "<scheduleElement waypointId=\"3\" eta=\"2027-03-25T00:00:00Z\"/>\n"
                   "</calculated></schedule></schedules>\n</route>\n");
        file.close();
        navigation.openVoyageRoute(path);
        QVERIFY(QTest::qWaitFor([&navigation] { return !navigation.voyageWindow().busy(); }, 60000));
        QVERIFY(navigation.voyageWindow().plan());
        QCoreApplication::processEvents();  // the window laid out anew for the plan
    }

    // Every window, each opened as the user opens it, with something in it.
    QList<QWidget *> openEveryWindow()
    {
        navigation::Navigation &navigation = p->program->navigation();
        for (platform::Form *form : std::initializer_list<platform::Form *>{Form2, Form3, Form5, Form6, Form7, Form4})
            form->showWindow();
        azimuth->showWindow();
        CalculatorControls c(azimuth);
        // A position and a result, so that the lines and results hold text.
        QTest::keyClicks(c.Edit1, QStringLiteral("54"));
        QTest::keyClicks(c.Edit2, QStringLiteral("30,0"));
        click(c.RadioButton1);
        QTest::keyClicks(c.Edit3, QStringLiteral("018"));
        QTest::keyClicks(c.Edit4, QStringLiteral("40,0"));
        click(c.RadioButton4);
        click(c.aore);
        giveTheShipAFix(navigation);
        navigation.showTracking();
        navigation.showConnection();
        navigation.showZones();
        openVoyage(navigation);
        for (QAction *entry : Form1->findChild<QMenu *>(QStringLiteral("navigationMenu"))->actions())
            if (entry->text() == QStringLiteral("&Licencje…"))
                entry->trigger();
        help::Guide::instance()->showSection(QStringLiteral("tracking"));
        // What the windows filled in as they showed laid out, as the user
        // first sees them.
        QCoreApplication::processEvents();
        QList<QWidget *> windows;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                windows << w;
        return windows;
    }

private slots:
    void init() { p = std::make_unique<ProgramUnderTest>(); }

    // Qt's own texts (standard buttons, file dialogs) are Polish from the
    // first language applied, as the program starts in Polish; English
    // after a switch, Polish again after the switch back. First of the
    // tests, so that the process has applied no language before it.
    void qtsOwnTextsInTheLanguageFromTheFirst()
    {
        const auto cancel = [] {
            QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
            return box.button(QDialogButtonBox::Cancel)->text();
        };
        walk::switchTo(language::Language::Polish);
        QCOMPARE(cancel(), QStringLiteral("Anuluj"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("Nazwa &pliku:"));
        walk::switchTo(language::Language::English);
        QCOMPARE(cancel(), QStringLiteral("Cancel"));
        walk::switchTo(language::Language::Polish);
        QCOMPARE(cancel(), QStringLiteral("Anuluj"));
    }
    void cleanup()
    {
        walk::switchTo(language::Language::Polish);
        p.reset();
    }

    void everyWindowInEnglishAndBack()
    {
        const QList<QWidget *> windows = openEveryWindow();
        QVERIFY(windows.size() >= 13);
        QMap<QWidget *, QStringList> polish;
        QMap<QWidget *, QMap<QString, QRect>> places;
        for (QWidget *w : windows) {
            polish[w] = walk::textsOf(w);
            places[w] = walk::placesOf(w);
        }

        walk::switchTo(language::Language::English);
        QStringList problems;
        for (QWidget *w : windows) {
            const QStringList english = walk::textsOf(w);
            for (const QString &text : walk::withPolishLetters(english))
                problems << QStringLiteral("Polish: ") + text;
            problems << walk::cutOff(w) << walk::newlyOverlapping(w, places[w]) << walk::sharedAccessKeys(w);
        }
        for (const QString &problem : problems)
            qInfo("%s", qPrintable(problem));
        QCOMPARE(problems.size(), 0);

        walk::switchTo(language::Language::Polish);
        for (QWidget *w : windows) {
            QCOMPARE(walk::textsOf(w), polish[w]);
            QCOMPARE(walk::placesOf(w), places[w]);
        }
    }
};

int main(int argc, char *argv[]) { return runWithSettingsOfItsOwn<LanguagesTest>(argc, argv); }

#include "languages_test.moc"
