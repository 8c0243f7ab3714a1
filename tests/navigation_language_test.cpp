// The navigation data's windows and words in English, and back in Polish:
// the figures in words; the tracking window and the connection dialog with
// a fix in them, fresh and then stale; the connection's state and a source
// text's error, kept and said in the language of the moment; the settings
// file's problems in the language the zones dialog opens in; the
// calculator's entries, tooltips and message; and the command line's
// messages in the language of the run.
#include "calculator/aziel.h"
#include "languagewalk.h"
#include "navigation/connectiondialog.h"
#include "navigation/link.h"
#include "navigation/navigation.h"
#include "navigation/settings.h"
#include "navigation/settingsfile.h"
#include "navigation/texts.h"
#include "navigation/trackingwindow.h"
#include "nmeasentences.h"
#include "pointing/zonesdialog.h"
#include "shell/unit1.h"
#include "windowtest.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>

using language::Language;

namespace {

// The ship at 54°30,510′ N 18°40,230′ E with a magnetic heading made true
// by the variation the compass sends: 85,7° + 1,3° E.
const std::string epochWithVariation = sentence("GPRMC,120000.00,A,5430.510,N,01840.230,E,12.5,86.0,161226,,,A") +
                                       sentence("HCHDG,85.7,,,1.3,E");

QString textOf(QWidget *window, const char *name)
{
    return control<QLabel>(window, name)->text();
}

// The window's texts with a Polish letter, but for the sky view's, whose
// words are the sky view's own business and its own tests'.
QStringList polishIn(const QWidget *window)
{
    QStringList found;
    for (const QString &line : walk::withPolishLetters(walk::textsOf(window)))
        if (!line.contains(QStringLiteral("/skyView:")))
            found << line;
    return found;
}

} // namespace

class NavigationLanguageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramUnderTest> p;
    QTemporaryDir files;
    qint64 now = 1'000'000;

    navigation::Navigation &nav() { return p->program->navigation(); }

    // One epoch replayed from a log, to its end, on a clock that stands
    // still until the test moves it.
    void replay(const std::string &data)
    {
        const QString path = files.filePath(QStringLiteral("rejs.nmea"));
        QFile log(path);
        QVERIFY(log.open(QIODevice::WriteOnly | QIODevice::Truncate));
        log.write(QByteArray::fromStdString(data));
        log.close();
        navigation::Link &link = nav().link();
        link.setClock([this] { return now; });
        link.start(std::get<navigation::Source>(navigation::parseSource(("file:" + path).toStdString())));
        QTRY_VERIFY_WITH_TIMEOUT(link.state() == navigation::LinkState::Finished, 5000);
        QVERIFY(link.freshFix() && link.freshHeading());
    }

    // What the window shows in English, each expected text of a control
    // (its start, where the rest is another library's words); then back in
    // Polish, byte for byte and in the same places as before.
    void checkInEnglishAndBack(QWidget *window, const QList<std::pair<const char *, QString>> &expected)
    {
        QCoreApplication::processEvents();  // the layout settled to what the window shows
        const QStringList polish = walk::textsOf(window);
        const QMap<QString, QRect> places = walk::placesOf(window);
        walk::switchTo(Language::English);
        for (const auto &[name, text] : expected) {
            const QString shown = textOf(window, name);
            QVERIFY2(shown.startsWith(text), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name), shown)));
        }
        const QStringList problems = polishIn(window) + walk::cutOff(window) +
                                     walk::newlyOverlapping(window, places) + walk::sharedAccessKeys(window);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        walk::switchTo(Language::Polish);
        QCOMPARE(walk::textsOf(window), polish);
        const QMap<QString, QRect> after = walk::placesOf(window);
        QStringList moved;
        for (auto it = after.begin(); it != after.end(); ++it)
            if (places.value(it.key()) != it.value())
                moved << it.key() + u' ' + walk::rectText(places.value(it.key())) + QStringLiteral(" → ") +
                             walk::rectText(it.value());
        QVERIFY2(moved.isEmpty() && after.keys() == places.keys(), qPrintable(moved.join(u'\n')));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(navigation::settingsFilePath().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")) ||
                QStandardPaths::isTestModeEnabled());
    }
    void init() { p = std::make_unique<ProgramUnderTest>(); }
    void cleanup()
    {
        walk::switchTo(Language::Polish);
        p.reset();
        QFile::remove(navigation::settingsFilePath());
        QDir().rmdir(navigation::settingsFilePath());
    }

    // Each figure in words, in either language; the regional separator
    // stays as it is.
    void figuresInWords()
    {
        const nmea::Heading gyro{87.0, nmea::HeadingSource::HDT, std::nullopt};
        const nmea::Heading compass{231.1, nmea::HeadingSource::HDG, -1.3};
        const QString comma = QStringLiteral(",");
        const std::function<QString()> figures[] = {
            [&] { return navigation::tenthsOfDegree(21.34, comma); },
            [] { return navigation::wholeDegrees(214); },
            [] { return navigation::ageText(5'400); },
            [] { return navigation::ageText(300'000); },
            [] { return navigation::ageText(3 * 3'600'000); },
            [] { return *navigation::dateText("161226"); },
            [&] { return navigation::headingText(gyro, comma); },
            [&] { return navigation::headingText(compass, comma); },
        };
        const QStringList polish{"21,3 st.", "214 st.", "5 s temu", "5 min temu", "3 h temu", "16.12.2026",
                                 "87,0 st. (HDT)", "231,1 st. (HDG, deklinacja 1,3 st. W)"};
        const QStringList english{"21,3°",  "214°",       "5 s ago",     "5 min ago",
                                  "3 h ago", "16/12/2026", "87,0° (HDT)", "231,1° (HDG, variation 1,3° W)"};
        for (const auto &[language, expected] : {std::pair{Language::Polish, polish}, {Language::English, english}}) {
            walk::switchTo(language);
            QStringList shown;
            for (const auto &figure : figures)
                shown << figure();
            QCOMPARE(shown, expected);
        }
    }

    // The tracking window with a fix: its figures and words in English,
    // fresh and then stale, and back in Polish byte for byte.
    void trackingWindowInEnglishAndBack()
    {
        replay(epochWithVariation);
        nav().showTracking();
        navigation::TrackingWindow &window = nav().trackingWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(textOf(&window, "headingValue"), QStringLiteral("87,0 st. (HDG, deklinacja 1,3 st. E)"));
        checkInEnglishAndBack(&window, {{"stateValue", "file replayed to its end"},
                                        {"latitudeValue", "54° 30,510′ N"},
                                        {"timeValue", "12:00:00, 16/12/2026 (RMC)"},
                                        {"fixAgeValue", "0 s ago"},
                                        {"headingValue", "87,0° (HDG, variation 1,3° E)"},
                                        {"headingAgeValue", "0 s ago"},
                                        {"staleNotice", "Position up to date."},
                                        {"recommendationValue", "Satellite to use: AOR-E"},
                                        {"trueElevationAore", "20,6°"},
                                        {"horizonAore", "yes"},
                                        {"horizonPor", "no"},
                                        {"stateAorw", "below the 5"},
                                        {"calcElevationAore", "21°"},
                                        {"calcAzimuthPor", "unavailable"}});

        now += 11'000;
        window.refresh();
        QVERIFY(textOf(&window, "staleNotice").startsWith(QStringLiteral("UWAGA: pozycja nieaktualna")));
        checkInEnglishAndBack(&window, {{"fixAgeValue", "11 s ago — STALE"},
                                        {"headingAgeValue", "11 s ago — STALE, no bearings from the bow given"},
                                        {"staleNotice", "WARNING: position STALE (received 11 s ago)."},
                                        {"recommendationValue", "STALE: Satellite to use: AOR-E"},
                                        {"bearingAore", "—"}});
        walk::switchTo(Language::English);
        QCOMPARE(control<QGroupBox>(&window, "anglesGroup")->title(),
                 QStringLiteral("Antenna angles — for a STALE position"));
        QCOMPARE(control<QLabel>(&window, "latitudeValue")->accessibleName(),
                 QStringLiteral("Latitude: 54° 30,510′ N (stale)"));
        QCOMPARE(control<QLabel>(&window, "trueElevationIor")->accessibleName(),
                 QStringLiteral("IOR, true elevation: 15,5° (stale)"));
    }

    // A window made before the switch, hidden, or made after it, for a fix
    // judged before it, shows the language of the moment when it opens.
    void trackingWindowOpenedAfterASwitch()
    {
        for (const bool madeBefore : {true, false}) {
            replay(epochWithVariation);
            if (madeBefore)
                nav().trackingWindow();
            walk::switchTo(Language::English);
            nav().showTracking();
            navigation::TrackingWindow &window = nav().trackingWindow();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(window.windowTitle(), QStringLiteral("Satellite tracking"));
            QCOMPARE(textOf(&window, "headingValue"), QStringLiteral("87,0° (HDG, variation 1,3° E)"));
            QCOMPARE(textOf(&window, "recommendationValue"), QStringLiteral("Satellite to use: AOR-E"));
            QVERIFY2(polishIn(&window).isEmpty(), qPrintable(polishIn(&window).join(u'\n')));
            cleanup();
            init();
        }
    }

    // The connection dialog with the data's ages and a source text that
    // is none: its reason read again in the new language.
    void connectionDialogInEnglishAndBack()
    {
        replay(epochWithVariation);
        nav().showConnection();
        navigation::ConnectionDialog &dialog = nav().connectionDialog();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        control<QComboBox>(&dialog, "sourceEdit")->setEditText(QStringLiteral("tcp:"));
        click(control<QPushButton>(&dialog, "connectButton"));
        QVERIFY(control<QLabel>(&dialog, "errorValue")->isVisible());
        const std::string english =
            std::get<navigation::SourceError>(navigation::parseSource("tcp:", Language::English)).message;
        checkInEnglishAndBack(&dialog, {{"stateValue", "file replayed to its end"},
                                        {"dataAgeValue", "0 s ago"},
                                        {"fixAgeValue", "0 s ago"},
                                        {"errorValue", QString::fromStdString(english)}});
    }

    // A state kept from before the switch, with a reason inside it, is said
    // in the language of the moment it is read.
    void connectionStateInTheLanguageOfTheMoment()
    {
        navigation::Link link;
        link.start(std::get<navigation::Source>(navigation::parseSource("udp:192.0.2.7:10110")));
        QCOMPARE(link.state(), navigation::LinkState::Waiting);
        const QString polish = link.stateText();
        QCOMPARE(polish, QStringLiteral("ten komputer nie ma adresu 192.0.2.7; ponowna próba za 1 s"));
        walk::switchTo(Language::English);
        QCOMPARE(link.stateText(), QStringLiteral("this computer has no address 192.0.2.7; next try in 1 s"));
        walk::switchTo(Language::Polish);
        QCOMPARE(link.stateText(), polish);
    }

    // What the settings file held that could not be read, a line or the
    // whole file, is said in the language of the moment the zones dialog
    // opens, once.
    void settingsProblemsInTheLanguageOfTheMoment()
    {
        const QString path = navigation::settingsFilePath();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        const std::string text = "[nmea]\ncolour=red\n";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.data(), qint64(text.size()));
        file.close();
        const language::Both problem = navigation::readSettings(text).problemsInBoth.at(0);
        QVERIFY(QString::fromStdString(problem.english).startsWith(QStringLiteral("line 2: ")));

        p->program->startNavigation(std::nullopt);
        walk::switchTo(Language::English);
        nav().showZones();
        const QString shown = control<QLabel>(&nav().zonesDialog(), "fileNotice")->text();
        QVERIFY2(shown.contains(QString::fromStdString(problem.english)), qPrintable(shown));
        QVERIFY(nav().takeSettingsProblems().empty());

        // A settings file that cannot be read at all: here a folder.
        cleanup();
        QVERIFY(QDir().mkpath(path));
        init();
        p->program->startNavigation(std::nullopt);
        walk::switchTo(Language::English);
        const std::vector<std::string> problems = nav().takeSettingsProblems();
        QCOMPARE(problems.size(), std::size_t(1));
        QVERIFY2(QString::fromStdString(problems[0])
                     .startsWith(QStringLiteral("cannot read the file %1: ").arg(QDir::toNativeSeparators(path))),
                 problems[0].c_str());
    }

    // The calculator's entries, its result labels' tooltips and why "Pozycja
    // z GPS" cannot enter a position, in English; back in Polish as before.
    void calculatorInEnglishAndBack()
    {
        click(control(Form1, "Label7"));
        QVERIFY(QTest::qWaitForWindowActive(azimuth));
        control(azimuth, "Edit1")->setFocus();
        for (const char *typed : {"54", "30"})
            typeText(typed);
        click(control(azimuth, "RadioButton1"));
        for (const char *typed : {"018", "40"})
            typeText(typed);
        click(control(azimuth, "RadioButton4"));
        const auto menuEntries = [] {
            QStringList entries;
            for (const QAction *action : azimuth->findChild<QMenu *>(QStringLiteral("navigationMenu"))->actions())
                entries << action->text();
            return entries;
        };
        const QStringList polishEntries = menuEntries();
        const QString polishTip = control(azimuth, "azymutpor")->toolTip();

        walk::switchTo(Language::English);
        QCOMPARE(menuEntries().mid(0, 6), QStringList({"Position from &GPS", "", "&Satellite tracking…",
                                                       "&NMEA connection…", "&Blockage zones…", "&Voyage plan…"}));
        const QString tip = control(azimuth, "azymutpor")->toolTip();
        QVERIFY2(tip.startsWith(QStringLiteral("POR, true angles (WGS-84 ellipsoid) for the position stored in the "
                                               "calculator:\nelevation -")) &&
                     tip.endsWith(QStringLiteral("°\nsatellite below the horizon")),
                 qPrintable(tip));
        QTest::keyClick(azimuth->windowHandle(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(p->recorded.boxes.size(), std::size_t(1));
        QVERIFY2(p->recorded.boxes.back().text.startsWith(
                     QStringLiteral("No current GPS position: no navigation data source is chosen")),
                 qPrintable(p->recorded.boxes.back().text));

        walk::switchTo(Language::Polish);
        QCOMPARE(menuEntries(), polishEntries);
        QCOMPARE(control(azimuth, "azymutpor")->toolTip(), polishTip);
    }

    // The command line's messages in the language of the run.
    void commandLineInTheLanguageOfTheRun()
    {
        const std::string badSource =
            std::get<navigation::SourceError>(navigation::parseSource("tcp:", Language::English)).message;
        const struct {
            QStringList arguments;
            std::string english;
        } cases[] = {
            {{"inmarsat-b", "--nmea"},
             "--nmea needs a data source. Possible forms: " + std::string(navigation::sourceForms(Language::English)) +
                 "."},
            {{"inmarsat-b", "--nmea=tcp:"}, badSource},
            {{"inmarsat-b", "--nmea-no-checksum"},
             "--nmea-no-checksum applies to the source given in --nmea, and none is given."},
            {{"inmarsat-b", "--route"}, "--route needs a route file name (RTZ or GPX)."},
            {{"inmarsat-b", "--route="}, "--route needs a route file name (RTZ or GPX)."},
        };
        for (const auto &c : cases) {
            const auto source = navigation::sourceFromArguments(c.arguments, Language::English);
            const auto route = navigation::routeFromArguments(c.arguments, Language::English);
            QCOMPARE(source.error.value_or(route.error.value_or("")), c.english);
        }
    }
};

int main(int argc, char *argv[]) { return runWithSettingsOfItsOwn<NavigationLanguageTest>(argc, argv); }

#include "navigation_language_test.moc"
