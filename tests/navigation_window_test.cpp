// The navigation data in the windows: "Pozycja z GPS" in the calculator,
// the result labels' tooltips, the tracking window, the connection dialog
// and the context menus, with a server of the test's own on the loopback
// address sending the data. The saved setting goes to a temporary folder.
#include "calculator/aziel.h"
#include "calculator/exactlookangle.h"
#include "calculator/polarisation.h"
#include "magnetic/model.h"
#include "navigation/connectiondialog.h"
#include "navigation/link.h"
#include "navigation/navigation.h"
#include "navigation/settings.h"
#include "navigation/texts.h"
#include "navigation/tracking.h"
#include "navigation/trackingwindow.h"
#include "nmeasentences.h"
#include "orbit/frames.h"
#include "pointing/configuration.h"
#include "pointing/ephemeris.h"
#include "pointing/skyview.h"
#include "pointing/zonesdialog.h"
#include "shell/unit1.h"
#include "shell/unit6.h"
#include "voyage/voyagewindow.h"
#include "windowtest.h"
#include "worldmap/worldmapview.h"

#include <cmath>
#include <numbers>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

template <typename Widget = QWidget>
Widget *child(QWidget *window, const char *name)
{
    auto *widget = window->findChild<Widget *>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no control %s in %s", name, qPrintable(window->objectName()));
    return widget;
}

const char *const resultLabels[] = {"elewacjaaore", "azymutaore", "elewacjaaorw", "azymutaorw",
                                    "elewacjaior",  "azymutior",  "elewacjapor",  "azymutpor"};
const char *const boxes[] = {"aore", "aorw", "ior", "por"};

// What the calculator window shows, all of it that a position changes.
struct CalculatorShows {
    QStringList texts;
    QList<bool> checked, enabled;
    calc::CalculatorState state;
    QStringList messages;
    bool operator==(const CalculatorShows &) const = default;
};

// A multiplexer on the loopback address that sends one epoch to each
// client as it connects.
class Multiplexer {
public:
    explicit Multiplexer(std::string data) : data_(std::move(data))
    {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            QTcpSocket *client = server.nextPendingConnection();
            clients << client;
            client->write(data_.data(), static_cast<qint64>(data_.size()));
        });
    }
    navigation::Source source() const
    {
        return std::get<navigation::Source>(
            navigation::parseSource(QStringLiteral("tcp:127.0.0.1:%1").arg(server.serverPort()).toStdString()));
    }
    QTcpServer server;
    QList<QTcpSocket *> clients;

private:
    std::string data_;
};

} // namespace

class NavigationWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramUnderTest> p;
    QElapsedTimer realClock;
    qint64 skipped = 0;

    navigation::Navigation &nav() { return p->program->navigation(); }
    navigation::Link &link() { return nav().link(); }

    void openCalculator()
    {
        click(child(Form1, "Label7"));
        QVERIFY(QTest::qWaitForWindowActive(azimuth));
    }

    void connectTo(const Multiplexer &mux)
    {
        link().start(mux.source());
        QTRY_VERIFY_WITH_TIMEOUT(link().freshFix().has_value(), 5000);
        QTRY_VERIFY(link().freshHeading().has_value());
    }

    void enterPosition(const QString &latDeg, const QString &latMin, const char *ns, const QString &lonDeg,
                       const QString &lonMin, const char *ew)
    {
        child(azimuth, "Edit1")->setFocus();
        typeText(latDeg);
        typeText(latMin);
        click(child(azimuth, ns));
        typeText(lonDeg);
        typeText(lonMin);
        click(child(azimuth, ew));
    }

    // Ticks every enabled satellite box, as a user would after the position.
    CalculatorShows tickAllAndRecord()
    {
        for (const char *name : boxes) {
            auto *box = child<QCheckBox>(azimuth, name);
            if (box->isEnabled() && !box->isChecked())
                click(box);
        }
        CalculatorShows shows;
        for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4"})
            shows.texts << child<QLineEdit>(azimuth, name)->text();
        for (const char *name : {"Label1", "Label2"})
            shows.texts << child<QLabel>(azimuth, name)->text();
        for (const char *name : resultLabels)
            shows.texts << child<QLabel>(azimuth, name)->text();
        for (const char *name : boxes) {
            shows.checked << child<QCheckBox>(azimuth, name)->isChecked();
            shows.enabled << child<QCheckBox>(azimuth, name)->isEnabled();
        }
        shows.state = calculatorState;
        for (const auto &box : p->recorded.boxes)
            shows.messages << box.caption + QStringLiteral(": ") + box.text;
        return shows;
    }

    void pressInCalculator(Qt::Key key) { QTest::keyClick(azimuth->windowHandle(), key, Qt::ControlModifier); }

private slots:
    void initTestCase()
    {
        QVERIFY(navigation::settingsFilePath().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")) ||
                QStandardPaths::isTestModeEnabled());
        realClock.start();
    }

    void init()
    {
        p = std::make_unique<ProgramUnderTest>();
        skipped = 0;
        link().setClock([this] { return realClock.elapsed() + skipped; });
    }
    void cleanup() { p.reset(); }

    // Ctrl+G types the fix's words and clicks N and E through the window's
    // own handlers; ticking the boxes then gives exactly what the same
    // words typed by hand give. The window held half a position before,
    // with N already checked: a click on N alone would have read nothing.
    void ctrlGEntersTheFixAsTypedWordsDo()
    {
        Multiplexer mux(epoch("120000.00", 87.0));
        openCalculator();
        enterPosition("10", "15", "RadioButton2", "020", "00", "RadioButton3");
        click(child(azimuth, "aore"));
        child(azimuth, "Edit1")->setFocus();
        typeText("33");
        typeText("00");
        click(child(azimuth, "RadioButton1"));
        QVERIFY(child<QAbstractButton>(azimuth, "RadioButton1")->isChecked());
        connectTo(mux);

        pressInCalculator(Qt::Key_G);
        QCOMPARE(child<QLineEdit>(azimuth, "Edit1")->text(), QStringLiteral("54"));
        QCOMPARE(child<QLineEdit>(azimuth, "Edit2")->text(), QStringLiteral("30,5"));
        QCOMPARE(child<QLineEdit>(azimuth, "Edit3")->text(), QStringLiteral("018"));
        QCOMPARE(child<QLineEdit>(azimuth, "Edit4")->text(), QStringLiteral("40,2"));
        QCOMPARE(child<QLabel>(azimuth, "Label1")->text(), QStringLiteral("54 st. 30,5 min. North"));
        QVERIFY(child<QAbstractButton>(azimuth, "RadioButton4")->isChecked());
        QVERIFY(child<QLabel>(azimuth, "elewacjaaore")->text().isEmpty());  // the old results are gone
        QVERIFY(p->recorded.boxes.empty());
        const CalculatorShows fromGps = tickAllAndRecord();

        p.reset();
        p = std::make_unique<ProgramUnderTest>();
        openCalculator();
        enterPosition("54", "30,5", "RadioButton1", "018", "40,2", "RadioButton4");
        const CalculatorShows typed = tickAllAndRecord();
        QCOMPARE(fromGps.texts, typed.texts);
        QCOMPARE(fromGps.checked, typed.checked);
        QCOMPARE(fromGps.enabled, typed.enabled);
        QCOMPARE(fromGps.messages, typed.messages);  // the low-elevation warning for AOR-W, in both
        QVERIFY(fromGps.state == typed.state);
        QCOMPARE(typed.texts.mid(6, 2), QStringList({QStringLiteral("21 st."), QStringLiteral("214 st.")}));
    }

    // Without a fresh fix Ctrl+G says why in a box and changes nothing.
    void ctrlGWithoutAFreshFix()
    {
        openCalculator();
        enterPosition("10", "15", "RadioButton2", "020", "00", "RadioButton3");
        const CalculatorShows before = tickAllAndRecord();

        pressInCalculator(Qt::Key_G);
        QCOMPARE(p->recorded.boxes.size(), std::size_t(1));
        QCOMPARE(p->recorded.boxes.back().caption, QStringLiteral("Warning"));
        QVERIFY(p->recorded.boxes.back().text.contains(QStringLiteral("nie wybrano źródła danych")));

        Multiplexer mux(epoch("120000.00"));
        connectTo(mux);
        skipped += 10'500;
        pressInCalculator(Qt::Key_G);
        QCOMPARE(p->recorded.boxes.size(), std::size_t(2));
        QVERIFY2(p->recorded.boxes.back().text.contains(QStringLiteral("ostatnia pozycja jest nieaktualna (odebrana 10 s temu)")),
                 qPrintable(p->recorded.boxes.back().text));
        p->recorded.boxes.clear();
        QVERIFY(tickAllAndRecord() == before);
    }

    // A calculator that lacks a control it needs: Ctrl+G says which in a
    // box and touches nothing, not even "Nowa pozycja".
    void ctrlGWithAControlMissing()
    {
        Multiplexer mux(epoch("120000.00"));
        openCalculator();
        enterPosition("10", "15", "RadioButton2", "020", "00", "RadioButton3");
        const CalculatorShows before = tickAllAndRecord();
        connectTo(mux);
        child(azimuth, "Edit3")->setObjectName(QStringLiteral("renamed"));

        pressInCalculator(Qt::Key_G);
        QCOMPARE(p->recorded.boxes.size(), std::size_t(1));
        QVERIFY2(p->recorded.boxes.back().text.contains(QStringLiteral("brak pól Edit3")),
                 qPrintable(p->recorded.boxes.back().text));
        p->recorded.boxes.clear();
        child(azimuth, "renamed")->setObjectName(QStringLiteral("Edit3"));
        QVERIFY(tickAllAndRecord() == before);
    }

    // The program ends while a log plays, with zones set: the fix that the
    // link still holds open is not judged against settings already gone.
    void endsWhileALogPlays()
    {
        QTemporaryDir dir;
        QFile log(dir.filePath(QStringLiteral("rejs.nmea")));
        QVERIFY(log.open(QIODevice::WriteOnly));
        for (int second = 10; second < 20; ++second)
            log.write(QByteArray::fromStdString(epoch("1200" + std::to_string(second) + ".00")));
        log.close();
        pointing::Installation installation;
        installation.zones = {{"Maszt", 350, 10, 90}};
        nav().setInstallation(installation);
        nav().connectTo(std::get<navigation::Source>(
            navigation::parseSource(("file:" + log.fileName()).toStdString())));
        QTRY_VERIFY_WITH_TIMEOUT(link().lastFix().has_value(), 5000);
        p.reset();
        // A program that read no settings writes the defaults back.
        p = std::make_unique<ProgramUnderTest>();
        nav().connectTo(std::nullopt);
    }

    // The tooltips tell the true angles for the position the calculator
    // has stored, NMEA or not, and follow each new entry.
    void resultTooltipsShowTheTrueAngles()
    {
        openCalculator();
        for (const char *name : resultLabels)
            QVERIFY(child(azimuth, name)->toolTip().isEmpty());
        enterPosition("54", "30", "RadioButton1", "018", "40", "RadioButton4");
        const calc::LookAngle ior =
            calc::roundedForDisplay(calc::exactLookAngle(54.5, 18 + 40.0 / 60, calc::Satellite::Ior));
        const QString tip = child(azimuth, "azymutior")->toolTip();
        QVERIFY2(tip.contains(QStringLiteral("elewacja %1, azymut %2")
                                  .arg(navigation::tenthsOfDegree(ior.elevation, QStringLiteral(",")),
                                       navigation::tenthsOfDegree(ior.azimuth, QStringLiteral(",")))),
                 qPrintable(tip));
        QCOMPARE(child(azimuth, "elewacjaior")->toolTip(), tip);
        QVERIFY(child(azimuth, "azymutpor")->toolTip().contains(QStringLiteral("pod horyzontem")));

        click(child(azimuth, "BitBtn2"));  // "Nowa pozycja" keeps the stored position
        QCOMPARE(child(azimuth, "azymutior")->toolTip(), tip);
        enterPosition("33", "51", "RadioButton2", "151", "12", "RadioButton4");  // Sydney
        QVERIFY(child(azimuth, "azymutior")->toolTip() != tip);
        QVERIFY(!child(azimuth, "azymutpor")->toolTip().contains(QStringLiteral("pod horyzontem")));
    }

    // Ctrl+T opens the tracking window: the true figures, the calculator's
    // beside them, and, once the data falls silent, the word that it is stale.
    void trackingWindowShowsTheFixAndWhenItIsStale()
    {
        Multiplexer mux(epoch("120000.00", 87.0));
        openCalculator();
        connectTo(mux);
        pressInCalculator(Qt::Key_T);
        navigation::TrackingWindow &window = nav().trackingWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Śledzenie satelitów"));

        const navigation::Tracking expected = navigation::track(epochLatitude, epochLongitude, 87.0, ",");
        const QString sep = QStringLiteral(",");
        QCOMPARE(child<QLabel>(&window, "latitudeValue")->text(), QStringLiteral("54° 30,510′ N"));
        QCOMPARE(child<QLabel>(&window, "longitudeValue")->text(), QStringLiteral("018° 40,230′ E"));
        QCOMPARE(child<QLabel>(&window, "timeValue")->text(), QStringLiteral("12:00:00, 16.12.2026 (RMC)"));
        QCOMPARE(child<QLabel>(&window, "headingValue")->text(), QStringLiteral("87,0 st. (HDT)"));
        const auto &aore = expected.satellites[0];
        QCOMPARE(child<QLabel>(&window, "trueElevationAore")->text(), navigation::tenthsOfDegree(aore.exact.elevation, sep));
        QCOMPARE(child<QLabel>(&window, "trueAzimuthAore")->text(), navigation::tenthsOfDegree(aore.exact.azimuth, sep));
        QCOMPARE(child<QLabel>(&window, "bearingAore")->text(), navigation::tenthsOfDegree(*aore.relativeBearing, sep));
        QCOMPARE(child<QLabel>(&window, "horizonAore")->text(), QStringLiteral("tak"));
        QCOMPARE(child<QLabel>(&window, "calcElevationAore")->text(), QStringLiteral("21 st."));
        QCOMPARE(child<QLabel>(&window, "calcAzimuthAore")->text(), QStringLiteral("214 st."));
        QCOMPARE(child<QLabel>(&window, "calcElevationPor")->text(), QStringLiteral("niedostępny"));
        QCOMPARE(child<QLabel>(&window, "horizonPor")->text(), QStringLiteral("nie"));

        // Every figure tells a screen reader what it is and what it holds.
        for (QLabel *label : window.findChildren<QLabel *>()) {
            const QString name = label->objectName();
            if (name.endsWith(QStringLiteral("Caption")) || name.endsWith(QStringLiteral("Header")) ||
                name.startsWith(QStringLiteral("name")) || name == QStringLiteral("anglesNote"))
                continue;
            QVERIFY2(!label->accessibleName().isEmpty(), qPrintable(name));
            QVERIFY2(label->accessibleName().contains(label->text()) || label->text() == QStringLiteral("—"),
                     qPrintable(name + QStringLiteral(": ") + label->accessibleName()));
        }
        QCOMPARE(child(&window, "trueElevationIor")->accessibleName(),
                 QStringLiteral("IOR, elewacja rzeczywista: ") + navigation::tenthsOfDegree(expected.satellites[2].exact.elevation, sep));

        // Silent for 4 s: the heading is stale, the bearings are not given.
        skipped += 4000;
        QTRY_VERIFY(child<QLabel>(&window, "headingAgeValue")->text().contains(QStringLiteral("NIEAKTUALNY")));
        QCOMPARE(child<QLabel>(&window, "bearingAore")->text(), QStringLiteral("—"));
        QVERIFY(!child<QLabel>(&window, "staleNotice")->text().contains(QStringLiteral("UWAGA")));
        // Silent for over 10 s: the position is stale, said in words.
        skipped += 7000;
        QTRY_VERIFY(child<QLabel>(&window, "fixAgeValue")->text().contains(QStringLiteral("NIEAKTUALNA")));
        QVERIFY(child<QLabel>(&window, "staleNotice")->text().startsWith(QStringLiteral("UWAGA: pozycja nieaktualna")));
        QVERIFY(child(&window, "trueElevationAore")->accessibleName().endsWith(QStringLiteral("(nieaktualne)")));

        // The server closes: the window says so and that it tries again.
        mux.clients.front()->close();
        QTRY_VERIFY(child<QLabel>(&window, "stateValue")->text().contains(QStringLiteral("ponowna próba")));
        QVERIFY(p->recorded.boxes.empty());  // never a message box
    }

    // Satellites that move and a linear one: the tracking window gives the
    // magnetic declination, each satellite's magnetic azimuth, the skew of
    // the linear one, the elements' age and the day's swing, and the sky
    // view draws the day's path of the one from elements.
    void trackingWindowWithSatellitesFromElements()
    {
        orbit::Elements e;
        e.name = "IOR";
        e.catalogueNumber = 99003;
        e.designator = "26003A";
        e.epoch = orbit::Epoch::fromUnixSeconds(1796860800);  // 2026-12-10T00:00:00Z
        e.meanMotion = 1.0027379;
        e.eccentricity = 0.0002;
        e.inclination = 4;
        e.raan = 80;
        e.argumentOfPerigee = 270;
        e.meanAnomaly = std::fmod(orbit::gmstAt(1796860800) * 180 / std::numbers::pi + 64.5 - 350 + 720, 360);
        pointing::Installation installation;
        installation.satellites = {{"IOR", 64.5, "", {}, e}, {"E7B", 7, "Ku", {true, 3.5}}, {"AOR-E", -15.5, ""}};
        QVERIFY(!nav().setInstallation(installation));

        // Before any fix: the elements' epoch and where they put it now.
        nav().showTracking();
        navigation::TrackingWindow &window = nav().trackingWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString beforeFix = child<QLabel>(&window, "orbitsValue")->text();
        QVERIFY2(beforeFix.startsWith(QStringLiteral("IOR: elementy orbitalne z 2026-12-10T00:00:00Z; teraz nad ")) &&
                     beforeFix.endsWith(QStringLiteral(" (z elementów)")),
                 qPrintable(beforeFix));

        Multiplexer mux(epoch("120000.00", 87.0));
        connectTo(mux);
        QTRY_VERIFY(child<QLabel>(&window, "trueElevationSat1")->text() != QStringLiteral("—"));
        const double when = 1796860800 + 6 * 86400 + 12 * 3600;  // the fix: 16.12.2026 12:00:00
        const auto declination = magnetic::declinationAt(epochLatitude, epochLongitude, when);
        QVERIFY(declination);
        const QString sep = QStringLiteral(",");
        QCOMPARE(child<QLabel>(&window, "declinationValue")->text(),
                 navigation::tenthsOfDegree(std::abs(declination->degrees), sep) +
                     (declination->degrees < 0 ? QStringLiteral(" W (WMM2025)") : QStringLiteral(" E (WMM2025)")));
        const calc::Station station(epochLatitude, epochLongitude);
        QCOMPARE(child<QLabel>(&window, "magneticAzimuthAore")->text(),
                 navigation::tenthsOfDegree(magnetic::magneticAzimuth(station.lookAt(-15.5).azimuth, declination->degrees), sep));
        QCOMPARE(child<QLabel>(&window, "skewSat2")->text(),
                 navigation::tenthsOfDegree(calc::polarisationSkew(station, calc::geostationaryPoint(7), 3.5), sep));
        QCOMPARE(child<QLabel>(&window, "skewAore")->text(), QStringLiteral("kołowa"));
        const QString orbits = child<QLabel>(&window, "orbitsValue")->text();
        // Where the elements put it at the fix's time (python3-sgp4: 64.498° E,
        // 3.78° S, at most 4.02° either side of the equator over the day).
        QVERIFY2(orbits.startsWith(QStringLiteral("IOR: elementy sprzed 6 dni; teraz nad 64,5°, szer. ±4,0° (z "
                                                  "elementów); w ciągu doby elewacja od ")),
                 qPrintable(orbits));
        QVERIFY2(orbits.endsWith(QStringLiteral(" h poniżej maski")), qPrintable(orbits));
        // Judged where the elements put it then, not on its slot.
        pointing::Ephemeris ephemeris(installation.satellites);
        const auto at = ephemeris.at(0, when);
        QCOMPARE(child<QLabel>(&window, "trueElevationSat1")->text(),
                 navigation::tenthsOfDegree(station.lookAt(at.position).elevation, sep));
        const pointing::SkyPicture picture = child<pointing::SkyView>(&window, "skyView")->picture();
        QCOMPARE(picture.satellites[0].path.size(), std::size_t(97));
        QVERIFY(picture.satellites[1].path.empty());
        nav().setInstallation({});
    }

    // A right click on the main menu offers the windows, the guide and the language;
    // the entry under the mouse is not opened.
    void mainMenuContextMenu()
    {
        QWidget *entry = child(Form1, "Label3");
        QContextMenuEvent event(QContextMenuEvent::Mouse, entry->rect().center(), entry->mapToGlobal(entry->rect().center()));
        QApplication::sendEvent(entry, &event);
        auto *menu = child<QMenu>(Form1, "navigationMenu");
        QTRY_VERIFY(menu->isVisible());
        QStringList texts;  // as the user sees them: "Strona dla mostka…" only with a page to open
        for (QAction *action : menu->actions())
            if (action->isVisible())
                texts << action->text();
        QCOMPARE(texts, QStringList({QStringLiteral("Śledzenie &satelitów…"), QStringLiteral("Połączenie &NMEA…"),
                                     QStringLiteral("Strefy &zasłonięte…"), QStringLiteral("Plan &podróży…"),
                                     QString(), QStringLiteral("Pomo&c\tF1"), QStringLiteral("&Licencje…"),
                                     QStringLiteral("Język / Language")}));
        menu->close();
        QVERIFY(!Form1->findChild<QWidget *>(QStringLiteral("Label3"))->palette().color(QPalette::WindowText).red());
        QVERIFY(!Form6->isVisible());

        menu->actions().at(0)->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&nav().trackingWindow()));
        QCOMPARE(child<QLabel>(&nav().trackingWindow(), "sourceValue")->text(), QStringLiteral("nie wybrano"));
        menu->actions().at(1)->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&nav().connectionDialog()));
        menu->actions().at(3)->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&nav().voyageWindow()));
        QCOMPARE(nav().voyageWindow().windowTitle(), QStringLiteral("Plan podróży"));
    }

    // The voyage plan from the calculator's menu: it takes the antenna's
    // installation as the settings change, and the ship's position on each
    // fix, with the fix's UTC time; a stale fix is none.
    void voyagePlanFollowsTheLinkAndTheSettings()
    {
        Multiplexer mux(epoch("120000.00", 87.0));
        openCalculator();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(300, 150), azimuth->mapToGlobal(QPoint(300, 150)));
        QApplication::sendEvent(azimuth, &event);
        auto *menu = child<QMenu>(azimuth, "navigationMenu");
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->actions().at(5)->text(), QStringLiteral("Plan &podróży…"));
        menu->close();
        menu->actions().at(5)->trigger();
        voyage::VoyageWindow &window = nav().voyageWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.installation() == nav().installation());

        auto *map = child<worldmap::WorldMapView>(&window, "mapView");
        QVERIFY(!map->mapData().ship);
        connectTo(mux);
        QTRY_VERIFY(map->mapData().ship.has_value());
        QVERIFY(std::abs(map->mapData().ship->lat - epochLatitude) < 1e-9);
        QVERIFY(std::abs(map->mapData().ship->lon - epochLongitude) < 1e-9);
        const std::optional<voyage::LivePosition> live = navigation::livePosition(link());
        QVERIFY(live);
        QCOMPARE(live->utcSeconds, double(QDateTime(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC).toSecsSinceEpoch()));
        skipped += 11000;
        QVERIFY(!navigation::livePosition(link()));

        pointing::Installation masted;
        masted.zones.push_back({"Maszt", 350, 10, 90});
        nav().setInstallation(masted);
        QVERIFY(window.installation() == masted);
        nav().setInstallation(pointing::Installation{});
    }

    // A fix's UTC time: on its date, or without one on the day nearest to
    // the computer's clock, across midnight either way.
    void fixTimesInUtc()
    {
        const auto at = [](int year, int month, int day, int hour, int minute, double second) {
            return double(QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC).toSecsSinceEpoch()) + second;
        };
        struct Case {
            const char *what, *time, *date;
            double now;
            std::optional<double> utc;
        };
        const Case cases[] = {
            {"its date", "120000.00", "161226", at(2030, 1, 1, 0, 0, 0), at(2026, 12, 16, 12, 0, 0)},
            {"a date in the 1990s", "000000", "311299", 0, at(1999, 12, 31, 0, 0, 0)},
            {"the clock's day", "120000.25", nullptr, at(2027, 1, 1, 10, 0, 0), at(2027, 1, 1, 12, 0, 0.25)},
            {"just before the clock's midnight", "235959.50", nullptr, at(2027, 1, 1, 0, 0, 10),
             at(2026, 12, 31, 23, 59, 59.5)},
            {"just after it", "000005", nullptr, at(2026, 12, 31, 23, 59, 50), at(2027, 1, 1, 0, 0, 5)},
            {"a time that does not read", "12:00:00", "161226", 0, std::nullopt},
            {"a date that does not read", "120000", "1612", 0, std::nullopt},
        };
        for (const Case &c : cases) {
            nmea::Fix fix;
            fix.time = c.time;
            if (c.date)
                fix.date = c.date;
            QVERIFY2(navigation::fixUtcSeconds(fix, c.now) == c.utc, c.what);
        }
    }

    // The dialog: a wrong source text is explained in the dialog, a right
    // one connects and is remembered, "Rozłącz" disconnects and forgets it.
    void connectionDialogConnectsAndRemembers()
    {
        Multiplexer mux(epoch("120000.00") + "$GPGGA,broken*00\r\n");
        openCalculator();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(300, 150), azimuth->mapToGlobal(QPoint(300, 150)));
        QApplication::sendEvent(azimuth, &event);
        auto *menu = child<QMenu>(azimuth, "navigationMenu");
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Pozycja z &GPS"));
        QCOMPARE(menu->actions().at(0)->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
        menu->actions().at(3)->trigger();  // after the separator: "Połączenie NMEA…"
        navigation::ConnectionDialog &dialog = nav().connectionDialog();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Połączenie NMEA"));

        auto *source = child<QComboBox>(&dialog, "sourceEdit");
        source->setEditText(QStringLiteral("tcp:127.0.0.1"));
        click(child(&dialog, "connectButton"));
        QVERIFY(child(&dialog, "errorValue")->isVisible());
        QVERIFY(child<QLabel>(&dialog, "errorValue")->text().startsWith(QStringLiteral("Brak numeru portu")));
        QVERIFY(!link().source());
        QVERIFY(p->recorded.boxes.empty());

        source->setEditText(QString::fromStdString(navigation::sourceText(mux.source())));
        QVERIFY(!child(&dialog, "errorValue")->isVisible());
        source->setFocus();
        QTest::keyClick(source, Qt::Key_Return);  // Enter connects
        QVERIFY(link().source() == mux.source());
        QVERIFY(navigation::savedSource() == mux.source());
        QTRY_COMPARE(child<QLabel>(&dialog, "goodValue")->text(), QStringLiteral("2"));
        QTRY_VERIFY(child<QLabel>(&dialog, "droppedValue")->text().startsWith(QStringLiteral("1 (")));
        QVERIFY(child<QLabel>(&dialog, "stateValue")->text().startsWith(QStringLiteral("połączono z 127.0.0.1:")));

        // An old device without checksums: dropped, and said why, until the
        // box is ticked; the choice is kept with the source.
        Multiplexer old("$GPRMC,120001.00,A,5430.510,N,01840.230,E,12.5,86.0,161226,,,A\r\n");
        source->setEditText(QString::fromStdString(navigation::sourceText(old.source())));
        click(child(&dialog, "connectButton"));
        QTRY_COMPARE(child<QLabel>(&dialog, "droppedValue")->text(), QStringLiteral("1 (bez sumy kontrolnej: 1)"));
        QVERIFY(!link().lastFix());
        click(child(&dialog, "checksumOptionalBox"));
        click(child(&dialog, "connectButton"));
        QTRY_VERIFY(link().lastFix().has_value());
        QVERIFY(link().source()->acceptMissingChecksum);
        QVERIFY(navigation::savedSource()->acceptMissingChecksum);

        click(child(&dialog, "disconnectButton"));
        QCOMPARE(link().state(), navigation::LinkState::Off);
        QVERIFY(!navigation::savedSource());
        QCOMPARE(child<QLabel>(&dialog, "activeSourceValue")->text(), QStringLiteral("nie wybrano"));
    }

    // A settings file edited by hand: what reads is used (the zone blocks a
    // satellite in the tracking window), the line that does not is said
    // once in "Strefy zasłonięte", and what the dialog saves is kept and
    // judged at once.
    void zonesFromTheFileAndTheDialog()
    {
        QFile file(navigation::settingsFilePath());
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[pointing]\nzone=120-140@30:Radar\nzone=to nie jest strefa\n");
        file.close();
        nav().start(std::nullopt);
        QCOMPARE(nav().installation().zones.size(), std::size_t(1));

        Multiplexer mux(epoch("120000.00", 87.0));
        connectTo(mux);
        nav().showTracking();
        navigation::TrackingWindow &window = nav().trackingWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // AOR-E at 132° from the bow and 20,6° up: in the radar's shadow.
        QTRY_COMPARE(child<QLabel>(&window, "stateAore")->text(), QStringLiteral("w strefie „Radar”"));
        QCOMPARE(child<QLabel>(&window, "recommendationValue")->text(), QStringLiteral("Satelita do użycia: IOR"));

        click(child(&window, "zonesButton"));
        QWidget *dialog = &nav().zonesDialog();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY(child(dialog, "fileNotice")->isVisible());
        QVERIFY2(child<QLabel>(dialog, "fileNotice")->text().contains(QStringLiteral("wiersz 3")),
                 qPrintable(child<QLabel>(dialog, "fileNotice")->text()));
        auto *mask = child<QLineEdit>(dialog, "maskEdit");
        mask->setText(QStringLiteral("25"));
        click(child(dialog, "saveButton"));
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(nav().installation().mask, 25.0);
        QVERIFY(navigation::loadSettings().problems.empty());
        QCOMPARE(navigation::loadSettings().settings.installation.mask, 25.0);
        // AOR-E is now below the mask (the window tells it as it judged it).
        QTRY_VERIFY(child<QLabel>(&window, "stateAore")->text().startsWith(QStringLiteral("poniżej maski 25")));
        QVERIFY(child<QLabel>(&window, "recommendationValue")->text().startsWith(QStringLiteral("Brak satelity do użycia")));

        nav().showZones();  // the file's problem was said once
        QVERIFY(!child(&nav().zonesDialog(), "fileNotice")->isVisible());
        nav().zonesDialog().closeWindow();
        nav().setInstallation({});
        nav().connectTo(std::nullopt);
    }

    // "--nmea SOURCE" on the command line: read, remembered, and the
    // remembered source used at the next start.
    void commandLineAndSavedSource()
    {
        struct Case {
            QStringList arguments;
            const char *source;  // written form, or nullptr
            const char *error;   // start of the message, or nullptr
        };
        const Case cases[] = {
            {{"inmarsat-b"}, nullptr, nullptr},
            {{"inmarsat-b", "--nmea", "gpsd"}, "gpsd:127.0.0.1:2947", nullptr},
            {{"inmarsat-b", "--nmea=serial:/dev/ttyUSB0"}, "serial:/dev/ttyUSB0@4800", nullptr},
            {{"inmarsat-b", "-style", "fusion", "--nmea", "udp:10110"}, "udp:10110", nullptr},
            {{"inmarsat-b", "--nmea-no-checksum", "--nmea", "udp:10110"}, "udp:10110", nullptr},
            {{"inmarsat-b", "--nmea-no-checksum"}, nullptr, "--nmea-no-checksum odnosi się do źródła"},
            {{"inmarsat-b", "--nmea"}, nullptr, "Po --nmea brak źródła"},
            {{"inmarsat-b", "--nmea", "tcp:x"}, nullptr, "Brak numeru portu"},
        };
        for (const Case &c : cases) {
            const navigation::SourceArgument a = navigation::sourceFromArguments(c.arguments);
            QCOMPARE(a.source.has_value(), c.source != nullptr);
            if (c.source) {
                QCOMPARE(navigation::sourceText(*a.source), std::string(c.source));
                QCOMPARE(a.source->acceptMissingChecksum, c.arguments.contains(QStringLiteral("--nmea-no-checksum")));
            }
            QCOMPARE(a.error.has_value(), c.error != nullptr);
            if (c.error)
                QVERIFY2(a.error->starts_with(c.error), a.error->c_str());
        }

        Multiplexer mux(epoch("120000.00"));
        nav().start(mux.source());
        QVERIFY(navigation::savedSource() == mux.source());
        QFile file(navigation::settingsFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains(QByteArray("source=") + navigation::sourceText(mux.source()).c_str()));
        file.close();

        p.reset();
        p = std::make_unique<ProgramUnderTest>();
        link().setClock([this] { return realClock.elapsed() + skipped; });
        QVERIFY(!link().source());  // a program under test starts nothing by itself
        nav().start(std::nullopt);
        QVERIFY(link().source() == mux.source());
        nav().connectTo(std::nullopt);
    }

    // "--route FILE": the route for the voyage plan at start-up.
    void commandLineRoute()
    {
        struct Case {
            QStringList arguments;
            const char *path;   // or nullptr
            const char *error;  // start of the message, or nullptr
        };
        const Case cases[] = {
            {{"inmarsat-b"}, nullptr, nullptr},
            {{"inmarsat-b", "--route", "trasa.rtz"}, "trasa.rtz", nullptr},
            {{"inmarsat-b", "--route=C:\\Trasy\\rejs 12.gpx"}, "C:\\Trasy\\rejs 12.gpx", nullptr},
            {{"inmarsat-b", "--nmea", "udp:10110", "--route", "a.rtz"}, "a.rtz", nullptr},
            {{"inmarsat-b", "--route", "a.rtz", "--route", "b.rtz"}, "b.rtz", nullptr},
            {{"inmarsat-b", "--route"}, nullptr, "Po --route brak nazwy pliku trasy"},
            {{"inmarsat-b", "--route="}, nullptr, "Po --route brak nazwy pliku trasy"},
        };
        for (const Case &c : cases) {
            const navigation::RouteArgument a = navigation::routeFromArguments(c.arguments);
            QCOMPARE(a.path.has_value(), c.path != nullptr);
            if (c.path)
                QCOMPARE(*a.path, QString::fromUtf8(c.path));
            QCOMPARE(a.error.has_value(), c.error != nullptr);
            if (c.error)
                QVERIFY2(a.error->starts_with(c.error), a.error->c_str());
        }
        // Beside --nmea, which reads only its own option.
        QVERIFY(!navigation::sourceFromArguments({"inmarsat-b", "--route", "a.rtz"}).error);
    }

    // "--web [ADDRESS:]PORT": the bridge page for this run.
    void commandLineWeb()
    {
        struct Case {
            QStringList arguments;
            const char *address;  // written form, or nullptr
            const char *error;    // start of the message, or nullptr
        };
        const Case cases[] = {
            {{"inmarsat-b"}, nullptr, nullptr},
            {{"inmarsat-b", "--web", "8080"}, "127.0.0.1:8080", nullptr},
            {{"inmarsat-b", "--web=0.0.0.0:80"}, "0.0.0.0:80", nullptr},
            {{"inmarsat-b", "--nmea", "udp:10110", "--web", "192.168.1.5:8080"}, "192.168.1.5:8080", nullptr},
            {{"inmarsat-b", "--web"}, nullptr, "Po --web brak adresu strony dla mostka: [ADRES:]PORT"},
            {{"inmarsat-b", "--web", "0"}, nullptr, "„0” nie jest numerem portu"},
            {{"inmarsat-b", "--web=mostek:8080"}, nullptr, "„mostek” nie jest adresem IPv4"},
            {{"inmarsat-b", "--web", "8080", "--web", "70000"}, nullptr, "„70000” nie jest numerem portu"},
        };
        for (const Case &c : cases) {
            const navigation::WebArgument a = navigation::webFromArguments(c.arguments);
            QCOMPARE(a.address.has_value(), c.address != nullptr);
            if (c.address)
                QCOMPARE(a.address->text(), std::string(c.address));
            QCOMPARE(a.error.has_value(), c.error != nullptr);
            if (c.error)
                QVERIFY2(a.error->starts_with(c.error), a.error->c_str());
        }
        QCOMPARE(*navigation::webFromArguments({"inmarsat-b", "--web"}, language::Language::English).error,
                 std::string("--web needs the bridge page's address: [ADDRESS:]PORT, e.g. 8080 or 0.0.0.0:8080."));
        // The others read only their own options.
        QVERIFY(!navigation::sourceFromArguments({"inmarsat-b", "--web", "8080"}).error);
        QVERIFY(!navigation::routeFromArguments({"inmarsat-b", "--web", "8080"}).error);
    }
};

int main(int argc, char *argv[]) { return runWithSettingsOfItsOwn<NavigationWindowTest>(argc, argv); }

#include "navigation_window_test.moc"
