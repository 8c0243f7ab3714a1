// The voyage plan: the timeline rendered offscreen and probed pixel by
// pixel (a satellite's line, the mask, a blocked stretch, a stretch without
// a satellite, a hand-over, "teraz"), and the window "Plan podróży" with
// route files the test writes: a route with a schedule, one without times,
// a broken file, a month at a step of a minute worked out while the event
// loop turns (and cancelled), the installation changed, the exports, the
// route on the map and the ship on the route; every text in English and
// back in Polish.
#include "languagewalk.h"
#include "voyage/planworker.h"
#include "voyage/plantexts.h"
#include "voyage/routetrace.h"
#include "voyage/timeline.h"
#include "voyage/timelineview.h"
#include "voyage/voyagewindow.h"
#include "worldmap/worldmapview.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

#include <cmath>

using voyage::Timeline;
using voyage::TimelineGeometry;

namespace {

// ---------------------------------------------------------------- pictures

int distance(const QColor &a, const QColor &b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// Whether a pixel within `reach` of the point has (nearly) the colour.
bool near(const QImage &image, QPointF at, const QColor &colour, int reach = 1, int tolerance = 40)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint p(int(std::floor(at.x())) + dx, int(std::floor(at.y())) + dy);
            if (image.rect().contains(p) && distance(image.pixelColor(p), colour) <= tolerance)
                return true;
        }
    return false;
}

const QColor kBlue{0x1f, 0x5f, 0xbf}, kOrange{0xd9, 0x73, 0x0d};

// A hundred hours, a sample an hour: A climbs from 10° to 60°; B stands at
// 30°, blocked from the 20th to the 40th hour; no satellite from the 70th to
// the 80th; the hand-over from A to B at the 50th. The ship lies still from
// the 60th hour to the 70th, so that its distance run does not follow its
// time.
Timeline sampleTimeline()
{
    Timeline t;
    double run = 0;
    for (int i = 0; i <= 100; ++i) {
        t.time.push_back(1.8e9 + i * 3600.0);
        t.distanceNm.push_back(run);
        if (i < 60 || i >= 70)
            run += 12;
    }
    voyage::TimelineSatellite a{QStringLiteral("A"), kBlue, {}, {}};
    voyage::TimelineSatellite b{QStringLiteral("B"), kOrange, {}, {{20, 40}}};
    for (int i = 0; i <= 100; ++i) {
        a.elevation.push_back(float(10 + i * 0.5));
        b.elevation.push_back(30.0f);
    }
    t.satellites = {a, b};
    t.mask = 5;
    t.noSatellite = {{70, 80}};
    t.handovers = {{50, QStringLiteral("A"), QStringLiteral("B")}};
    return t;
}

QImage render(const Timeline &timeline, QSize size, voyage::TimelinePainter *painter = nullptr)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    if (painter)
        painter->paint(p, image.rect(), timeline);
    else
        voyage::paintTimeline(p, image.rect(), timeline);
    return image;
}

// ------------------------------------------------------------------ routes

struct Point {
    const char *name;
    double lat, lon;
    const char *etd = nullptr, *eta = nullptr;
};

// An RTZ 1.1 route, with a calculated schedule where a point has a time.
QByteArray rtz(const char *name, std::initializer_list<Point> points)
{
    QByteArray text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<route xmlns=\"http://www.cirm.org/RTZ/1/1\" version=\"1.1\">\n"
        "  <routeInfo routeName=\"" +
        QByteArray(name) + "\"/>\n  <waypoints>\n";
    int id = 1;
    for (const Point &p : points)
        text += QStringLiteral("    <waypoint id=\"%1\" name=\"%2\"><position lat=\"%3\" lon=\"%4\"/></waypoint>\n")
                    .arg(id++)
                    .arg(QString::fromUtf8(p.name))
                    .arg(p.lat)
                    .arg(p.lon)
                    .toUtf8();
    text += "  </waypoints>\n";
    QByteArray schedule;
    id = 1;
    for (const Point &p : points) {
        if (p.etd || p.eta)
            schedule += QByteArray("        <scheduleElement waypointId=\"") + QByteArray::number(id) + "\"" +
                (p.etd ? QByteArray(" etd=\"") + p.etd + "\"" : QByteArray()) +
                (p.eta ? QByteArray(" eta=\"") + p.eta + "\"" : QByteArray()) + "/>\n";
        ++id;
    }
    if (!schedule.isEmpty())
        text += "  <schedules>\n    <schedule id=\"1\" name=\"Plan\">\n      <calculated>\n" + schedule +
            "      </calculated>\n    </schedule>\n  </schedules>\n";
    return text + "</route>\n";
}

// Across the eastern Mediterranean in two days: AOR-E sinks, IOR rises,
// and the terminal changes to IOR on the 2nd at 02:00 near 26°30′ E.
const QByteArray kMediterranean =
    rtz("Morze Śródziemne",
        {{"Zachód", 33.5, 20.0, "2027-03-01T00:00:00Z"}, {"Wschód", 33.0, 32.0, nullptr, "2027-03-03T00:00:00Z"}});
// The same without times.
const QByteArray kWithoutTimes = rtz("Bez czasów", {{"Zachód", 33.5, 20.0}, {"Wschód", 33.0, 32.0}});
// Along the equator for thirty days: 43 201 samples at a step of a minute.
const QByteArray kMonth =
    rtz("Miesiąc",
        {{"Zachód", 0.0, -30.0, "2027-01-01T00:00:00Z"}, {"Wschód", 0.0, 60.0, nullptr, "2027-01-31T00:00:00Z"}});

QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

template <typename Control = QWidget> Control *child(QWidget *window, const char *name)
{
    auto *found = window->findChild<Control *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QStringList eventTexts(QWidget *window)
{
    QStringList texts;
    auto *list = child<QTreeWidget>(window, "eventsList");
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(0) + u'|' + list->topLevelItem(i)->text(2);
    return texts;
}

QString message(QWidget *window)
{
    auto *label = child<QLabel>(window, "messageLabel");
    return label->isVisible() ? label->text() : QString();
}

bool waitForWork(const voyage::VoyageWindow &window)
{
    return QTest::qWaitFor([&window] { return !window.busy(); }, 60000);
}

pointing::Installation withZone(const char *zone)
{
    pointing::Installation installation;
    installation.zones.push_back(std::get<pointing::Zone>(pointing::parseZone(zone, 1)));
    return installation;
}

} // namespace

class VoyageWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(dir.isValid()); }
    void cleanup() { walk::switchTo(language::Language::Polish); }

    // ----------------------------------------------------------- timeline

    void timelineShowsLinesMaskShadingAndMarks()
    {
        const QSize size(1200, 800);
        Timeline t = sampleTimeline();
        const QImage image = render(t, size);
        const TimelineGeometry g(t, size);
        const auto at = [&g](std::size_t sample, double elevation) {
            return QPointF(g.xOfSample(sample), g.y(elevation));
        };

        // A's line where it stands at 25° at the 30th hour; B's at 30°.
        QVERIFY(near(image, at(30, 25), kBlue));
        QVERIFY(near(image, at(45, 30), kOrange));
        QVERIFY(!near(image, at(30, 40), kBlue, 2));
        // The mask, dashed, at 5° across the plot.
        bool mask = false;
        for (int x = int(g.xOfSample(5)); x < int(g.xOfSample(5)) + 12; ++x)
            mask = mask || near(image, QPointF(x, g.y(5)), voyage::timelineColours::mask, 1, 60);
        QVERIFY(mask);
        QVERIFY(!near(image, at(5, 8), voyage::timelineColours::mask, 1, 60));
        // B blocked: just under its line between the 20th and 40th hour,
        // lighter in its colour; not before or after, nor above the line.
        const QColor blocked = voyage::timelineColours::blocked(kOrange);
        const QPointF under(0, 6);
        QCOMPARE(image.pixelColor((at(25, 30) + under).toPoint()), blocked);
        QCOMPARE(image.pixelColor((at(39, 30) + under).toPoint()), blocked);
        QCOMPARE(image.pixelColor((at(45, 30) + under).toPoint()), voyage::timelineColours::background);
        QCOMPARE(image.pixelColor((at(15, 30) + under).toPoint()), voyage::timelineColours::background);
        QCOMPARE(image.pixelColor((at(25, 30) - under).toPoint()), voyage::timelineColours::background);
        // No satellite from the 70th to the 80th hour, across the plot.
        QCOMPARE(image.pixelColor(at(75, 75).toPoint()), voyage::timelineColours::noSatellite);
        QCOMPARE(image.pixelColor(at(75, 2).toPoint()), voyage::timelineColours::noSatellite);
        QCOMPARE(image.pixelColor(at(65, 75).toPoint()), voyage::timelineColours::background);
        // The hand-over: a line at the 50th hour, labelled on its right.
        QVERIFY(near(image, at(50, 70), voyage::timelineColours::handover, 1, 10));
        QVERIFY(!near(image, at(52, 70), voyage::timelineColours::handover, 1, 10));
        // No "teraz" without a ship on the route; with one, at its time.
        QVERIFY(!near(image, at(90, 70), voyage::timelineColours::now, 1, 10));
        t.now = voyage::TimelineNow{t.time[90], t.distanceNm[90]};
        QVERIFY(near(render(t, size), at(90, 70), voyage::timelineColours::now, 1, 10));
    }

    // Along the distance run the ship's ten hours at anchor take no width:
    // the samples before them stand further right than along the time.
    void timelineAlongTheDistanceRun()
    {
        const Timeline timed = sampleTimeline();
        Timeline t = timed;
        t.axis = voyage::TimelineAxis::Distance;
        const QSize size(1200, 800);
        const TimelineGeometry byTime(timed, size), byDistance(t, size);
        QCOMPARE(byDistance.xOfSample(60), byDistance.xOfSample(70));
        QVERIFY(byDistance.xOfSample(50) > byTime.xOfSample(50) + 20);
        const QImage image = render(t, size);
        QVERIFY(
            near(image, QPointF(byDistance.xOfSample(50), byDistance.y(70)), voyage::timelineColours::handover, 1, 10));
        QCOMPARE(image.pixelColor(QPointF(byDistance.xOfSample(25), byDistance.y(30) + 6).toPoint()),
                 voyage::timelineColours::blocked(kOrange));

        // The sample under the mouse, at either end and between.
        for (const std::size_t sample : {std::size_t(0), std::size_t(37), std::size_t(100)}) {
            const std::optional<std::size_t> found = byTime.sampleAt(byTime.xOfSample(sample));
            QVERIFY(found && *found == sample);
        }
        QVERIFY(!byTime.sampleAt(byTime.plot().left() - 10));
        QVERIFY(!byTime.sampleAt(byTime.plot().right() + 10));
    }

    // The painter keeps its picture between repaints, and paints anew what
    // it is told has changed, and at a new size.
    void timelinePainterKeepsAndForgets()
    {
        voyage::TimelinePainter painter;
        Timeline t = sampleTimeline();
        const QSize size(600, 300);
        QCOMPARE(render(t, size, &painter), render(t, size));
        t.satellites[0].elevation.assign(t.time.size(), 70.0f);
        painter.forget();
        QCOMPARE(render(t, size, &painter), render(t, size));
        QCOMPARE(render(t, QSize(700, 320), &painter), render(t, QSize(700, 320)));
        // "teraz" moves without forgetting anything.
        t.now = voyage::TimelineNow{t.time[10], t.distanceNm[10]};
        QCOMPARE(render(t, size, &painter), render(t, size));
        // Small and empty pictures do not fail.
        for (const QSize tiny : {QSize(1, 1), QSize(40, 30)})
            QCOMPARE(render(t, tiny).size(), tiny);
        QCOMPARE(render(Timeline(), size).size(), size);

        // Without a voyage the axis under the plot stays blank (no date of
        // time zero).
        const QImage empty = render(Timeline(), size);
        const QRectF plot = TimelineGeometry(Timeline(), size).plot();
        const QColor background = empty.pixelColor(0, size.height() - 1);
        int marked = 0;
        for (int y = int(plot.bottom()) + 6; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                marked += empty.pixelColor(x, y) != background;
        QCOMPARE(marked, 0);
    }

    void timelineInWords()
    {
        Timeline t = sampleTimeline();
        t.now = voyage::TimelineNow{t.time[90], t.distanceNm[90]};
        const QString text = voyage::describeTimeline(t);
        for (const char *sentence :
             {"Wykres elewacji satelitów od 15.01.2027 08:00 do 19.01.2027 12:00 UTC (4 d 4 h)", "Maska elewacji 5°.",
              "A: najwyżej 60,0° (19.01.2027 12:00), ponad maską przez 100% czasu.", "B: najwyżej 30,0°",
              "zasłonięty 1 raz, razem 20 h.", "Zmiany satelity: 17.01.2027 10:00 A → B.",
              "Bez satelity do użycia: od 18.01.2027 06:00 do 18.01.2027 16:00 (10 h).",
              "Statek teraz na trasie: 19.01.2027 02:00 UTC, 960 Mm od wyjścia."})
            QVERIFY2(text.contains(QString::fromUtf8(sentence)), qPrintable(sentence + QStringLiteral("\n") + text));
        t.satellites[0].elevation.assign(t.time.size(), -3.0f);
        QVERIFY(voyage::describeTimeline(t).contains(QStringLiteral("A: cały czas pod horyzontem.")));
    }

    // ------------------------------------------------------------ window

    // A route with a schedule: the events in words, the summary, the
    // route on the map, the timeline and the tooltip's figures.
    void routeWithScheduleIsShown()
    {
        voyage::VoyageWindow window;
        window.resize(1200, 800);
        window.showWindow();
        QVERIFY(!child<QPushButton>(&window, "pdfButton")->isEnabled());
        QSignalSpy shown(&window, &voyage::VoyageWindow::planShown);
        QVERIFY(openMediterranean(window));
        QCOMPARE(shown.count(), 1);
        QVERIFY(window.plan());
        QCOMPARE(message(&window), QString());

        QCOMPARE(eventTexts(&window),
                 QStringList({QStringLiteral("02.03.2027 02:00|zmiana satelity AOR-E → IOR"),
                              QStringLiteral("02.03.2027 04:00|kalkulator przestaje podawać AOR-W")}));
        auto *events = child<QTreeWidget>(&window, "eventsList");
        QCOMPARE(events->topLevelItem(0)->text(1), QStringLiteral("33°13,8′ N 26°30,5′ E"));
        QCOMPARE(child<QLabel>(&window, "summaryLabel")->text(),
                 QStringLiteral("Plan trasy „Morze Śródziemne”: Od 01.03.2027 00:00 do 03.03.2027 00:00 UTC (2 d 0 h), "
                                "289 próbek co 10 min; zmian satelity: 1; zawsze jest satelita do użycia; "
                                "na początku AOR-E, na końcu IOR."));
        QVERIFY(child<QLabel>(&window, "routeValue")
                    ->text()
                    .startsWith(
                        QStringLiteral("„Morze Śródziemne” — 2 punkty, plik srodziemne.rtz (z czasami przejścia)")));
        QVERIFY(child<QPushButton>(&window, "pdfButton")->isEnabled());
        QVERIFY(!child<QCheckBox>(&window, "ownTimesBox")->isChecked());

        // The timeline holds every sample; its words name the hand-over.
        auto *timeline = child<voyage::TimelineView>(&window, "timelineView");
        QCOMPARE(timeline->timeline().time.size(), std::size_t(289));
        QVERIFY(timeline->accessibleDescription().contains(
            QStringLiteral("Zmiany satelity: 02.03.2027 02:00 AOR-E → IOR.")));

        // The route on the map: its colour where the route's middle is.
        auto *map = child<worldmap::WorldMapView>(&window, "mapView");
        const QImage picture = map->grab().toImage();
        const worldmap::PixelPoint middle = map->projection().toPixel({26.0, 33.25});
        QVERIFY(
            near(picture, QPointF(middle.x, middle.y) * picture.devicePixelRatio(), worldmap::colours::route, 1, 30));
        const worldmap::PixelPoint away = map->projection().toPixel({26.0, 31.5});
        QVERIFY(!near(picture, QPointF(away.x, away.y) * picture.devicePixelRatio(), worldmap::colours::route, 2, 30));
        QCOMPARE(map->mapData().satellites.size(), std::size_t(4));
        QCOMPARE(map->mapData().satellites[2].contours.size(), std::size_t(4));
        QVERIFY(
            map->accessibleDescription().contains(QStringLiteral("Znaczniki: AOR-E → IOR (33°13,8′ N 26°30,5′ E).")));

        // Hovering at a sample: its time, position and each satellite.
        const TimelineGeometry g(timeline->timeline(), timeline->size());
        const std::optional<std::size_t> sample = timeline->sampleAt(QPoint(int(g.xOfSample(144)), 100));
        QVERIFY(sample && *sample == 144);
    }

    // A route without times: words that ask for the departure and speed;
    // once typed, "Przelicz" works it out. The plan shown before stays
    // until then.
    void routeWithoutTimesAsksForDeparture()
    {
        voyage::VoyageWindow window;
        window.showWindow();
        QVERIFY(openMediterranean(window));
        const voyage::VoyagePlan *before = window.plan();
        const QStringList eventsBefore = eventTexts(&window);

        window.openRoute(write(dir, QStringLiteral("bez-czasow.rtz"), kWithoutTimes));
        QVERIFY(waitForWork(window));
        QVERIFY(
            message(&window).contains(QStringLiteral("trasa nie ma czasów przejścia; podaj czas wyjścia i prędkość.")));
        QVERIFY(message(&window).contains(
            QStringLiteral("Wpisz czas wyjścia z pierwszego punktu (UTC) i prędkość w węzłach, "
                           "a potem kliknij „Przelicz”.")));
        QVERIFY(message(&window).contains(QStringLiteral("Widać poprzedni plan")));
        QCOMPARE(window.plan(), before);
        QCOMPARE(eventTexts(&window), eventsBefore);
        auto *own = child<QCheckBox>(&window, "ownTimesBox");
        QVERIFY(own->isChecked());
        QVERIFY(!own->isEnabled());
        QVERIFY(child<QDateTimeEdit>(&window, "departureEdit")->isEnabled());
        QVERIFY(child<QLabel>(&window, "routeValue")->text().contains(QStringLiteral("bez czasów przejścia")));

        child<QDateTimeEdit>(&window, "departureEdit")->setDateTime(QDateTime(QDate(2027, 3, 1), QTime(0, 0), Qt::UTC));
        child<QDoubleSpinBox>(&window, "speedEdit")->setValue(12.5);
        QTest::mouseClick(child<QPushButton>(&window, "computeButton"), Qt::LeftButton);
        QVERIFY(waitForWork(window));
        QVERIFY(window.plan() != before);
        QCOMPARE(window.plan()->timed.route.name, std::string("Bez czasów"));
        QCOMPARE(window.plan()->timed.start(),
                 double(QDateTime(QDate(2027, 3, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch()));
        QVERIFY(message(&window).contains(QStringLiteral("z prędkością 12,5 w")));
        QVERIFY(child<QLabel>(&window, "summaryLabel")
                    ->text()
                    .startsWith(QStringLiteral("Plan trasy „Bez czasów”: Od 01.03.2027 00:00 do 03.03.2027 ")));

        // A route with times again: its own times, the box free again.
        window.openRoute(dir.filePath(QStringLiteral("srodziemne.rtz")));
        QVERIFY(waitForWork(window));
        QCOMPARE(eventTexts(&window), eventsBefore);
        QVERIFY(own->isEnabled());
        QVERIFY(!own->isChecked());
    }

    // A broken file, or one that is not there, leaves the plan as it was
    // and says why, with the file and the line.
    void brokenFileKeepsThePlan()
    {
        voyage::VoyageWindow window;
        window.showWindow();
        QVERIFY(openMediterranean(window));
        const voyage::VoyagePlan *before = window.plan();
        const QStringList eventsBefore = eventTexts(&window);

        QByteArray broken = kMediterranean;
        broken.replace("lat=\"33\"", "lat=\"93\"");
        const int line = int(broken.left(broken.indexOf("lat=\"93\"")).count('\n')) + 1;
        const QString path = write(dir, QStringLiteral("zepsuta.rtz"), broken);
        window.openRoute(path);
        QVERIFY(waitForWork(window));
        QCOMPARE(window.plan(), before);
        QCOMPARE(eventTexts(&window), eventsBefore);
        QVERIFY2(message(&window).startsWith(
                     QStringLiteral("Plik trasy %1, wiersz %2: ").arg(QDir::toNativeSeparators(path)).arg(line)),
                 qPrintable(message(&window)));
        QVERIFY(message(&window).endsWith(QStringLiteral("Widać poprzedni plan, bez zmian.")));

        window.openRoute(dir.filePath(QStringLiteral("nie-ma-takiej.gpx")));
        QVERIFY(waitForWork(window));
        QCOMPARE(window.plan(), before);
        QVERIFY(message(&window).contains(QStringLiteral("nie-ma-takiej.gpx: nie można go otworzyć.")));
    }

    // A month at a step of a minute is worked out on the worker: the event
    // loop keeps turning all the while. "Anuluj" keeps the plan shown.
    void longRouteKeepsTheWindowLive()
    {
        voyage::VoyageWindow window;
        window.showWindow();
        QVERIFY(openMediterranean(window));
        const voyage::VoyagePlan *before = window.plan();

        child<QSpinBox>(&window, "stepEdit")->setValue(1);
        // Timer events handled while the work runs: the window answers.
        int turns = 0;
        QTimer turning;
        turning.setInterval(0);
        connect(&turning, &QTimer::timeout, [&turns, &window] { turns += window.busy(); });
        turning.start();
        window.openRoute(write(dir, QStringLiteral("miesiac.rtz"), kMonth));
        QVERIFY(window.busy());
        QVERIFY(child<QPushButton>(&window, "cancelButton")->isEnabled());
        QVERIFY(waitForWork(window));
        turning.stop();
        QCOMPARE(window.plan()->ahead.samples.size(), std::size_t(43201));
        QVERIFY2(turns >= 3, qPrintable(QString::number(turns)));
        const voyage::VoyagePlan *month = window.plan();

        // Cancelled: the month stays, and what the thread sends back after
        // it is left unshown.
        QSignalSpy busy(&window, &voyage::VoyageWindow::busyChanged);
        window.openRoute(write(dir, QStringLiteral("srodziemne.rtz"), kMediterranean));
        QTest::mouseClick(child<QPushButton>(&window, "cancelButton"), Qt::LeftButton);
        QVERIFY(!window.busy());
        QCOMPARE(busy.count(), 2);
        QTest::qWait(200);
        QCOMPARE(window.plan(), month);
        QVERIFY(window.plan() != before);
        QVERIFY(message(&window).startsWith(QStringLiteral("Obliczenia przerwane; widać poprzedni plan.")));

        // Too many samples for the step: said, with a step that will do.
        window.openRoute(
            write(dir, QStringLiteral("pol-roku.rtz"),
                  rtz("Pół roku",
                      {{"A", 0.0, -30.0, "2027-01-01T00:00:00Z"}, {"B", 0.0, 60.0, nullptr, "2027-07-01T00:00:00Z"}})));
        QVERIFY(waitForWork(window));
        QCOMPARE(window.plan(), month);
        QVERIFY2(message(&window).contains(QStringLiteral("wybierz krok co najmniej 2 min")),
                 qPrintable(message(&window)));
    }

    // Closing the window, or destroying it, while it works: nothing is
    // delivered afterwards, and the threads are waited for.
    void closingStopsTheWork()
    {
        auto window = std::make_unique<voyage::VoyageWindow>();
        window->showWindow();
        child<QSpinBox>(window.get(), "stepEdit")->setValue(1);
        window->openRoute(write(dir, QStringLiteral("miesiac.rtz"), kMonth));
        window->closeWindow();
        QVERIFY(!window->busy());
        window->openRoute(dir.filePath(QStringLiteral("miesiac.rtz")));
        window.reset();
        QTest::qWait(20);
    }

    // A new installation works the plan on the screen out again: a zone all
    // round leaves no satellite at all; one astern blocks AOR-E.
    void installationChangeRecomputes()
    {
        voyage::VoyageWindow window;
        window.showWindow();
        QVERIFY(openMediterranean(window));

        window.setInstallation(withZone("0.1-0:Wszędzie"));
        QVERIFY(window.busy());
        QVERIFY(waitForWork(window));
        const QStringList events = eventTexts(&window);
        QCOMPARE(events.size(), 2);
        QVERIFY2(
            events[0].startsWith(QStringLiteral("01.03.2027 00:00|brak satelity od 01.03.2027 00:00 do końca "
                                                "podróży (2 d 0 h): AOR-E w strefie „Wszędzie”, AOR-W poniżej "
                                                "maski 5°, IOR w strefie „Wszędzie”, POR pod horyzontem; potem: ")),
            qPrintable(events[0]));
        QVERIFY(child<QLabel>(&window, "summaryLabel")
                    ->text()
                    .contains(QStringLiteral("bez satelity: 1 raz, razem 2 d 0 h;")));

        window.setInstallation(withZone("90-270:Nadbudówka"));
        QVERIFY(waitForWork(window));
        auto *timeline = child<voyage::TimelineView>(&window, "timelineView");
        const voyage::TimelineSatellite &aorE = timeline->timeline().satellites[0];
        QCOMPARE(aorE.name, QStringLiteral("AOR-E"));
        QVERIFY(aorE.blocked == (std::vector<voyage::TimelineStretch>{{0, 288}}));
        QVERIFY(timeline->timeline().satellites[2].blocked.empty());
        QVERIFY(timeline->timeline().noSatellite.empty());
        // The same installation again: nothing to do.
        window.setInstallation(withZone("90-270:Nadbudówka"));
        QVERIFY(!window.busy());

        // Changed while a route is being worked out: the route is worked
        // out for the new installation.
        window.openRoute(dir.filePath(QStringLiteral("srodziemne.rtz")));
        window.setInstallation(withZone("0.1-0:Wszędzie"));
        QVERIFY(waitForWork(window));
        QVERIFY(window.plan()->ahead.installation == withZone("0.1-0:Wszędzie"));
        QCOMPARE(window.plan()->ahead.summary.stretches, std::size_t(1));
    }

    // The plan as one PDF page, the samples as CSV; a folder that is not
    // there is said so, and nothing is written.
    void exportsWriteWholeFiles()
    {
        voyage::VoyageWindow window;
        window.showWindow();
        QCOMPARE(window.exportCsv(dir.filePath(QStringLiteral("x.csv"))),
                 QStringLiteral("Nie ma planu do zapisania: najpierw otwórz trasę."));
        window.setInstallation(withZone("0.1-0:Wszędzie"));
        QVERIFY(openMediterranean(window));

        const QString pdf = dir.filePath(QStringLiteral("plan.pdf"));
        QCOMPARE(window.exportPdf(pdf), std::nullopt);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        QCOMPARE(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))),
                 1);  // no /Pages
        QVERIFY(message(&window).startsWith(QStringLiteral("Zapisano plan w pliku")));

        const QString csv = dir.filePath(QStringLiteral("probki.csv"));
        QCOMPARE(window.exportCsv(csv), std::nullopt);
        QFile samples(csv);
        QVERIFY(samples.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = samples.readAll().split('\n');
        QCOMPARE(lines.size(), 289 + 2);  // the header, a line a sample, nothing after the last line end
        QVERIFY(lines.front().startsWith(
            "czas UTC,szeroko\xc5\x9b\xc4\x87,d\xc5\x82ugo\xc5\x9b\xc4\x87,kurs nad dnem,AOR-E elewacja"));
        QVERIFY(lines[1].startsWith("2027-03-01T00:00:00Z,33.5000000,20.0000000,"));
        QVERIFY(
            lines[1].contains("w strefie \xe2\x80\x9eWsz\xc4\x99"
                              "dzie\xe2\x80\x9d"));
        QVERIFY(lines.back().isEmpty());
        QVERIFY(message(&window).startsWith(QStringLiteral("Zapisano 289 próbek w pliku")));

        const QString nowhere = dir.filePath(QStringLiteral("nie-ma/plan.pdf"));
        const std::optional<QString> problem = window.exportPdf(nowhere);
        QVERIFY(problem &&
                problem->startsWith(
                    QStringLiteral("Nie udało się zapisać pliku %1: ").arg(QDir::toNativeSeparators(nowhere))));
        QCOMPARE(message(&window), *problem);
        QVERIFY(!QFile::exists(nowhere));
    }

    // "teraz" on the timeline, and the ship on the map, for a live
    // position on the route within its times; not off the route or before
    // the departure.
    void shipOnTheRouteIsNow()
    {
        voyage::VoyageWindow window;
        window.resize(1200, 800);
        window.showWindow();
        QVERIFY(openMediterranean(window));
        auto *timeline = child<voyage::TimelineView>(&window, "timelineView");
        auto *map = child<worldmap::WorldMapView>(&window, "mapView");
        const voyage::VoyagePlan &plan = *window.plan();
        const double noon = QDateTime(QDate(2027, 3, 1), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
        // A quarter of the way, as the route's line runs, and 5 miles north.
        const voyage::TracePoint &quarter = plan.trace[plan.trace.size() / 4];
        const double north = 5.0 / 60;

        struct Case {
            const char *what;
            double latitude, longitude, time;
            bool now;
        };
        const Case cases[] = {
            {"on the line", quarter.latitude, quarter.longitude, noon, true},
            {"five miles off it", quarter.latitude + north, quarter.longitude, noon, true},
            {"fifteen miles off it", quarter.latitude + 3 * north, quarter.longitude, noon, false},
            {"before the departure", quarter.latitude, quarter.longitude, plan.timed.start() - 60, false},
            {"after the arrival", quarter.latitude, quarter.longitude, plan.timed.end() + 60, false},
        };
        for (const Case &c : cases) {
            window.setLivePosition(voyage::LivePosition{c.latitude, c.longitude, c.time});
            QVERIFY2(timeline->timeline().now.has_value() == c.now, c.what);
            QVERIFY2(timeline->accessibleDescription().contains(QStringLiteral("Statek teraz na trasie")) == c.now,
                     c.what);
            QVERIFY2(map->mapData().ship.has_value(), c.what);
        }
        window.setLivePosition(voyage::LivePosition{quarter.latitude, quarter.longitude, noon});
        QCOMPARE(timeline->timeline().now->time, noon);
        QVERIFY(std::abs(timeline->timeline().now->distanceNm - quarter.distanceRunNm) < 0.5);
        QVERIFY(
            timeline->accessibleDescription().contains(QStringLiteral("Statek teraz na trasie: 01.03.2027 12:00 UTC")));
        const QImage picture = timeline->grab().toImage();
        const TimelineGeometry g(timeline->timeline(), timeline->size());
        QVERIFY(near(picture, QPointF(g.x(noon), g.y(60)) * picture.devicePixelRatio(), voyage::timelineColours::now, 1,
                     10));
        const worldmap::PixelPoint ship = map->projection().toPixel({quarter.longitude, quarter.latitude});
        QVERIFY(near(map->grab().toImage(), QPointF(ship.x, ship.y), worldmap::colours::ship, 1, 10));

        window.setLivePosition(std::nullopt);
        QVERIFY(!timeline->timeline().now);
        QVERIFY(!map->mapData().ship);
    }

    // A route is drawn on the map as soon as it is read, where no plan is on
    // the screen: before its plan is worked out, and while it waits for the
    // times it lacks. A plan on the screen keeps its map until a new plan
    // takes its place.
    void routeOnTheMapBeforeItsPlan()
    {
        voyage::VoyageWindow window;
        window.resize(1200, 800);
        window.showWindow();
        auto *map = child<worldmap::WorldMapView>(&window, "mapView");
        QVERIFY(map->mapData().routes.empty());

        window.openRoute(write(dir, QStringLiteral("bez-czasow.rtz"), kWithoutTimes));
        QVERIFY(waitForWork(window));
        QVERIFY(!window.plan());
        QCOMPARE(map->mapData().routes.size(), std::size_t(1));
        const worldmap::MapRoute &route = map->mapData().routes[0];
        QCOMPARE(route.name, QStringLiteral("Bez czasów"));
        QVERIFY(route.points.front() == (worldmap::LonLat{20.0, 33.5}));
        QVERIFY(route.points.back() == (worldmap::LonLat{32.0, 33.0}));
        QCOMPARE(map->mapData().satellites.size(), std::size_t(4));
        QVERIFY(map->mapData().markers.empty());
        const QImage picture = map->grab().toImage();
        const worldmap::PixelPoint middle = map->projection().toPixel({26.0, 33.25});
        QVERIFY(
            near(picture, QPointF(middle.x, middle.y) * picture.devicePixelRatio(), worldmap::colours::route, 1, 30));
        // A file that cannot be read leaves it there.
        window.openRoute(dir.filePath(QStringLiteral("nie-ma-takiej.gpx")));
        QVERIFY(waitForWork(window));
        QCOMPARE(map->mapData().routes.size(), std::size_t(1));
        QCOMPARE(map->mapData().routes[0].name, QStringLiteral("Bez czasów"));

        // A route with times: on the map (zoomed to it, from the whole
        // world) before its plan is on the screen.
        voyage::VoyageWindow second;
        second.showWindow();
        auto *secondMap = child<worldmap::WorldMapView>(&second, "mapView");
        bool drawnBeforePlan = false;
        connect(secondMap, &worldmap::WorldMapView::viewChanged, &second, [&] {
            drawnBeforePlan = drawnBeforePlan || (!second.plan() && !secondMap->mapData().routes.empty());
        });
        QVERIFY(openMediterranean(second));
        QVERIFY(drawnBeforePlan);
        QVERIFY(second.plan());
        QCOMPARE(secondMap->mapData().markers.size(), std::size_t(1));

        // With a plan on the screen, a route without times leaves its map.
        second.openRoute(dir.filePath(QStringLiteral("bez-czasow.rtz")));
        QVERIFY(waitForWork(second));
        QCOMPARE(secondMap->mapData().routes[0].name, QStringLiteral("Morze Śródziemne"));
        QCOMPARE(secondMap->mapData().markers.size(), std::size_t(1));
    }

    // Every text the window shows, in English at once when the language
    // changes (those it made before the change too), and back in Polish
    // byte for byte.
    void everyTextInEnglishAndBack()
    {
        voyage::VoyageWindow window;
        window.resize(1200, 800);
        window.showWindow();
        window.setInstallation(withZone("0.1-0:Wszędzie"));
        QVERIFY(openMediterranean(window));
        QByteArray broken = kMediterranean;
        broken.replace("lat=\"33\"", "lat=\"93\"");
        window.openRoute(write(dir, QStringLiteral("zepsuta.rtz"), broken));
        QVERIFY(waitForWork(window));
        auto *timeline = child<voyage::TimelineView>(&window, "timelineView");
        auto *map = child<worldmap::WorldMapView>(&window, "mapView");
        const auto everything = [&] {
            QStringList texts = walk::textsOf(&window) + eventTexts(&window);
            texts.removeIf([](const QString &line) { return line.contains(QStringLiteral("/qtooltip_label:")); });
            for (const worldmap::MapMarker &marker : map->mapData().markers)
                texts << marker.label;
            return texts;
        };
        const QStringList polish = everything();
        QVERIFY(message(&window).endsWith(QStringLiteral("Widać poprzedni plan, bez zmian.")));

        walk::switchTo(language::Language::English);
        // Nothing Polish but the route's name (and the map's own words, which
        // are the map's).
        QStringList english = walk::textsOf(&window);
        english.removeIf([](const QString &line) { return line.contains(QStringLiteral("/mapView:")); });
        english.replaceInStrings(QStringLiteral("Morze Śródziemne"), QStringLiteral("name"));
        QCOMPARE(walk::withPolishLetters(english), QStringList());
        QVERIFY2(message(&window).startsWith(QStringLiteral("Route file ")), qPrintable(message(&window)));
        QVERIFY(message(&window).endsWith(
            QStringLiteral(": latitude 93 outside the range -90 to 90. The previous plan is shown, unchanged.")));
        QCOMPARE(eventTexts(&window),
                 QStringList({QStringLiteral(
                     "01.03.2027 00:00|no satellite from 01.03.2027 00:00 to the end of the voyage (2 d 0 h): "
                     "AOR-E in zone “Wszędzie”, AOR-W below the 5° mask, IOR in zone “Wszędzie”, "
                     "POR below the horizon; then: AOR-E in zone “Wszędzie”, AOR-W below the horizon, "
                     "IOR in zone “Wszędzie”, POR below the horizon"),
                              QStringLiteral("02.03.2027 04:00|calculator stops showing AOR-W")}));
        QCOMPARE(child<QLabel>(&window, "summaryLabel")->text(),
                 QStringLiteral("Plan of route “Morze Śródziemne”: From 01.03.2027 00:00 to 03.03.2027 00:00 UTC "
                                "(2 d 0 h), 289 samples every 10 min; hand-overs: 0; no satellite: 1 time, 2 d 0 h "
                                "in all; at the start none, at the end none."));
        QCOMPARE(child<QLabel>(&window, "routeValue")->text(),
                 QStringLiteral("“Morze Śródziemne” — 2 waypoints, file srodziemne.rtz (with passage times)"));
        QCOMPARE(map->mapData().markers.size(), std::size_t(1));
        QCOMPARE(map->mapData().markers[0].label, QStringLiteral("no satellite (2 d 0 h)"));
        QCOMPARE(timeline->accessibleName(), QStringLiteral("Satellite elevation chart"));
        QVERIFY2(timeline->accessibleDescription().contains(
                     QStringLiteral("No satellite to use: from 01.03.2027 00:00 to 03.03.2027 00:00 (2 d 0 h).")),
                 qPrintable(timeline->accessibleDescription()));
        QCOMPARE(voyage::dayText(window.plan()->timed.start(), true), QStringLiteral("1 Mar 2027"));
        // The figures under the mouse.
        const TimelineGeometry g(timeline->timeline(), timeline->size());
        const QPoint at(int(g.xOfSample(144)), 100);
        QHelpEvent help(QEvent::ToolTip, at, timeline->mapToGlobal(at));
        QCoreApplication::sendEvent(timeline, &help);
        QCOMPARE(QToolTip::text().split(u'\n'),
                 QStringList({QStringLiteral("02.03.2027 00:00 UTC, 302 NM from departure"),
                              QStringLiteral("33°15,0′ N 26°00,5′ E, course over ground 92,8°"),
                              QStringLiteral("AOR-E: elevation 31,4°, azimuth 238,2°, from bow 145,4° — in zone "
                                             "“Wszędzie”"),
                              QStringLiteral("AOR-W: elevation -0,3°, azimuth 264,5°, from bow 171,7° — below the "
                                             "horizon"),
                              QStringLiteral("IOR: elevation 33,7°, azimuth 124,6°, from bow 31,7° — in zone "
                                             "“Wszędzie”"),
                              QStringLiteral("POR: elevation -52,8°, azimuth 44,1°, from bow 311,3° — below the "
                                             "horizon"),
                              QStringLiteral("Satellite to use: none")}));
        QToolTip::hideText();
        // What is written now is in English too.
        const QString csv = dir.filePath(QStringLiteral("samples.csv"));
        QCOMPARE(window.exportCsv(csv), std::nullopt);
        QFile samples(csv);
        QVERIFY(samples.open(QIODevice::ReadOnly));
        QVERIFY(samples.readLine().startsWith("UTC time,latitude,longitude,course over ground,AOR-E elevation"));
        QCOMPARE(message(&window), QStringLiteral("289 samples saved in the file %1.").arg(QDir::toNativeSeparators(csv)));

        walk::switchTo(language::Language::Polish);
        QCOMPARE(message(&window), QStringLiteral("Zapisano 289 próbek w pliku %1.").arg(QDir::toNativeSeparators(csv)));
        window.openRoute(write(dir, QStringLiteral("zepsuta.rtz"), broken));
        QVERIFY(waitForWork(window));
        QCOMPARE(everything(), polish);
    }

    // The line of the route and the point nearest to a position on it.
    void nearestPointOfTheRoute()
    {
        voyage::Route route;
        route.waypoints = {{"1", "", 0.0, 179.5, voyage::LegGeometry::Loxodrome, 1},
                           {"2", "", 0.0, -179.5, voyage::LegGeometry::Loxodrome, 2}};
        voyage::TimedRoute timed{route, {0, 3600}, {0, 3600}, {60.0}, false};
        const std::vector<voyage::TracePoint> trace = voyage::routeTrace(timed, 1);
        QCOMPARE(trace.front().distanceRunNm, 0.0);
        QCOMPARE(trace.back().distanceRunNm, 60.0);
        // Across 180°: a mile north of the middle is a mile off, 30 miles on.
        const std::optional<voyage::NearestOnTrace> middle = voyage::nearestOnTrace(trace, 1.0 / 60, 180.0);
        QVERIFY(middle);
        QVERIFY(std::abs(middle->offNm - 1.0) < 0.01);
        QVERIFY(std::abs(middle->distanceRunNm - 30.0) < 0.1);
        QVERIFY(!voyage::nearestOnTrace({}, 0, 0));
    }

private:
    // The Mediterranean route opened and worked out.
    bool openMediterranean(voyage::VoyageWindow &window)
    {
        window.openRoute(write(dir, QStringLiteral("srodziemne.rtz"), kMediterranean));
        return waitForWork(window);
    }

    QTemporaryDir dir;
};

QTEST_MAIN(VoyageWindowTest)
#include "voyage_window_test.moc"
