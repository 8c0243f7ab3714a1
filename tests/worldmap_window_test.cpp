// The world map picture rendered offscreen and probed pixel by pixel: sea,
// land, beyond the poles, a route, a contour where the exact look angle puts
// it, the ship; across the antimeridian and at the smallest size; and the
// map widget: zooming to the route, the wheel, dragging, the keys, the
// tooltip and its description in words; no label over another, and the
// map's words in English.
#include "calculator/exactlookangle.h"
#include "language/translation.h"
#include "worldmap/mappicture.h"
#include "worldmap/worldmapview.h"
#include "worldmapvoyage.h"

#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using worldmap::LonLat;
using worldmap::MapData;

namespace {

const QColor kSatellite{0x00, 0x00, 0xff};

QImage render(const MapData &data, QSize size, worldmap::MapPainter *painter = nullptr)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    if (painter)
        painter->paint(p, image.rect(), data);
    else
        worldmap::paintMap(p, image.rect(), data);
    return image;
}

QPoint pixelOf(const MapData &data, QSize size, LonLat point)
{
    const worldmap::PixelPoint p = worldmap::Projection(data.view, size.width(), size.height()).toPixel(point);
    return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
}

QColor colourAt(const QImage &image, const MapData &data, LonLat point)
{
    return image.pixelColor(pixelOf(data, image.size(), point));
}

int distance(const QColor &a, const QColor &b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// How many pixels of `box` are near `colour`.
int pixelsNear(const QImage &image, const QRectF &box, const QColor &colour)
{
    int count = 0;
    const QRect pixels = box.toAlignedRect().intersected(image.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            count += distance(image.pixelColor(x, y), colour) < 40;
    return count;
}

QString rectText(const QRectF &r)
{
    return QStringLiteral("(%1,%2 %3×%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The longitude east of the satellite where the equator leaves its horizon:
// worked out here from the exact look angle, by bisection.
double horizonOnEquator(double satelliteLongitude)
{
    double near = satelliteLongitude, far = satelliteLongitude + 90.0;
    for (int i = 0; i < 60; ++i) {
        const double middle = (near + far) / 2.0;
        (calc::exactLookAngle(0.0, middle, satelliteLongitude).elevation > 0.0 ? near : far) = middle;
    }
    return near;
}

// Whether a contour in the satellite's colour crosses the equator within two
// pixels of that longitude.
bool contourOnEquator(const QImage &image, const MapData &data, double lon)
{
    const QPoint at = pixelOf(data, image.size(), {lon, 0.0});
    for (int dx = -2; dx <= 2; ++dx)
        if (distance(image.pixelColor(at.x() + dx, at.y()), kSatellite) < 60)
            return true;
    return false;
}

} // namespace

class WorldMapWindowTest : public QObject {
    Q_OBJECT

private slots:
    void pictureShowsSeaLandRouteContourAndShip()
    {
        const QSize size(1200, 800);
        MapData data;
        data.view = worldmap::worldView(0.0);
        data.satellites.push_back(worldmap::mapSatellite(QStringLiteral("AOR-E"), -15.5, kSatellite));
        data.routes.push_back({QStringLiteral("próba"), {{-60.0, -40.0}, {-20.0, -40.0}}});
        data.ship = LonLat{-100.0, -50.0};
        const QImage image = render(data, size);

        struct Probe {
            const char *what;
            LonLat point;
            QColor colour;
        };
        const Probe probes[] = {
            {"the Sahara", {10.0, 23.0}, worldmap::colours::land},
            {"Siberia", {100.0, 62.0}, worldmap::colours::land},
            {"inland Antarctica", {75.0, -85.0}, worldmap::colours::land},
            {"the Pacific", {-140.0, 10.0}, worldmap::colours::sea},
            {"the Caspian Sea, a lake in the land", {51.0, 42.0}, worldmap::colours::sea},
            {"beyond the North Pole: the world at 3:2 shows 120° N", {0.0, 110.0}, worldmap::colours::beyondPoles},
            {"the route", {-40.0, -40.0}, worldmap::colours::route},
            {"the ship", {-100.0, -50.0}, worldmap::colours::ship},
        };
        for (const Probe &probe : probes)
            QVERIFY2(colourAt(image, data, probe.point) == probe.colour,
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(probe.what),
                                                            colourAt(image, data, probe.point).name())));

        // A coast: Africa's west coast crossed along 20° N, from the sea
        // east onto the land: the coast's colour lies between.
        const int row = pixelOf(data, size, {0.0, 20.0}).y();
        const int from = pixelOf(data, size, {-25.0, 20.0}).x(), to = pixelOf(data, size, {-10.0, 20.0}).x();
        QCOMPARE(image.pixelColor(from, row), worldmap::colours::sea);
        QCOMPARE(image.pixelColor(to, row), worldmap::colours::land);
        const auto lightness = [](const QColor &c) { return c.red() + c.green() + c.blue(); };
        const int darker = std::min(lightness(worldmap::colours::sea), lightness(worldmap::colours::land)) - 60;
        int coast = -1;
        for (int x = from; x <= to && coast < 0; ++x)
            if (lightness(image.pixelColor(x, row)) < darker)
                coast = x;
        QVERIFY2(coast >= 0, "no coast between the sea and the Sahara");
        const double coastLon = worldmap::Projection(data.view, 1200, 800).toLonLat({coast + 0.5, row + 0.5}).lon;
        QVERIFY2(std::abs(coastLon + 16.5) < 1.5, qPrintable(QString::number(coastLon)));

        // The horizon contour crosses the equator where the exact look angle
        // says, on both sides, and nowhere between.
        const double east = horizonOnEquator(-15.5), west = -15.5 - (east + 15.5);
        QVERIFY2(contourOnEquator(image, data, east), qPrintable(QString::number(east)));
        QVERIFY2(contourOnEquator(image, data, west), qPrintable(QString::number(west)));
        QVERIFY(!contourOnEquator(image, data, east + 5.0));
        QVERIFY(!contourOnEquator(image, data, west - 5.0));
    }

    // A map centred on 180°: the land on both sides of it, a route across it
    // drawn the short way, and a contour whose pieces meet there.
    void pictureAcrossTheAntimeridian()
    {
        const QSize size(1200, 800);
        MapData data;
        data.view = worldmap::worldView(180.0);
        data.routes.push_back({QString(), {{160.0, -35.0}, {-160.0, -35.0}}});
        const QImage image = render(data, size);
        QCOMPARE(colourAt(image, data, {180.0, -35.0}), worldmap::colours::route);
        QCOMPARE(colourAt(image, data, {190.0, -35.0}), worldmap::colours::route);
        QCOMPARE(colourAt(image, data, {75.0, -35.0}), worldmap::colours::sea);  // not the long way round
        QCOMPARE(colourAt(image, data, {182.0, 67.0}), worldmap::colours::land);  // Chukotka at 178° W
        QCOMPARE(colourAt(image, data, {178.0, 67.5}), worldmap::colours::land);  // Siberia
        QCOMPARE(colourAt(image, data, {205.0, 64.0}), worldmap::colours::land);  // Alaska at 155° W

        // POR's horizon crosses the equator east of 180° as well as west.
        data.satellites.push_back(worldmap::mapSatellite(QStringLiteral("POR"), 178.0, kSatellite));
        const QImage withContours = render(data, size);
        const double east = horizonOnEquator(178.0), west = 178.0 - (east - 178.0);
        QVERIFY2(contourOnEquator(withContours, data, east), qPrintable(QString::number(east)));
        QVERIFY2(contourOnEquator(withContours, data, west), qPrintable(QString::number(west)));
    }

    void pictureAtTheSmallestSizes()
    {
        const QSize smallest = worldmap::WorldMapView().minimumSizeHint();
        MapData plain;
        plain.view = worldmap::worldView(0.0);
        const QImage image = render(plain, smallest);
        QCOMPARE(colourAt(image, plain, {20.0, 10.0}), worldmap::colours::land);  // Chad
        QCOMPARE(colourAt(image, plain, {100.0, 62.0}), worldmap::colours::land);  // Siberia
        QCOMPARE(colourAt(image, plain, {-140.0, -20.0}), worldmap::colours::sea);

        // The whole voyage, and sizes with nothing to see: no fault.
        MapData voyage = voyagefixture::map(500);
        for (const QSize size : {smallest, QSize(1, 1), QSize(2, 300), QSize(300, 2)})
            QCOMPARE(render(voyage, size).size(), size);
    }

    // The painter keeps what it projected; a new route, view or size is
    // drawn anew, not the kept one.
    void painterRedrawsWhatChanged()
    {
        const QSize size(600, 400);
        worldmap::MapPainter painter;
        MapData data;
        data.view = worldmap::worldView(0.0);
        data.routes.push_back({QString(), {{-30.0, -40.0}, {-10.0, -40.0}}});
        const QImage first = render(data, size, &painter);
        QCOMPARE(colourAt(first, data, {-20.0, -40.0}), worldmap::colours::route);
        QCOMPARE(render(data, size, &painter), first);

        data.routes.front().points = {{-30.0, -20.0}, {-10.0, -20.0}};
        const QImage moved = render(data, size, &painter);
        QCOMPARE(colourAt(moved, data, {-20.0, -20.0}), worldmap::colours::route);
        QCOMPARE(colourAt(moved, data, {-20.0, -40.0}), worldmap::colours::sea);

        data.view = {-90.0, 0.0, -60.0, 0.0};
        const QImage zoomed = render(data, size, &painter);
        QCOMPARE(colourAt(zoomed, data, {-20.0, -20.0}), worldmap::colours::route);
        QCOMPARE(render(data, size), zoomed);  // the same as a painter that kept nothing

        const QImage larger = render(data, QSize(900, 600), &painter);
        QCOMPARE(colourAt(larger, data, {-20.0, -20.0}), worldmap::colours::route);
        QCOMPARE(render(data, QSize(900, 600)), larger);
    }

    void descriptionSaysWhatIsShown()
    {
        MapData data;
        data.view = {10.0, 30.0, 50.0, 60.0};
        QCOMPARE(worldmap::describeMap(data), QStringLiteral("Mapa od 10°E do 30°E i od 50°N do 60°N."));

        data.view = worldmap::worldView(180.0);
        data.routes.push_back({QStringLiteral("Gdańsk – Kilonia"), {{18.66, 54.4}, {15.0, 55.0}, {10.15, 54.33}}});
        data.satellites.push_back(worldmap::mapSatellite(QStringLiteral("AOR-E"), -15.5, kSatellite));
        data.satellites.push_back({QStringLiteral("POR"), 178.0, kSatellite, {}});
        data.ship = LonLat{-175.25, -0.5};
        data.markers.push_back({{5.0, 55.0}, QStringLiteral("zmiana na IOR")});
        QCOMPARE(worldmap::describeMap(data),
                 QStringLiteral("Mapa całego świata. Trasa „Gdańsk – Kilonia” z 54°24,0′ N 18°39,6′ E do "
                                "54°19,8′ N 10°09,0′ E (3 punkty). Satelity, każdy nad punktem na równiku: "
                                "AOR-E nad 15°30,0′ W i POR nad 178°00,0′ E. Kontury zasięgu przy elewacji 0°, 5°, "
                                "10° i 20°. Statek: 0°30,0′ S 175°15,0′ W. Znaczniki: zmiana na IOR (55°00,0′ N "
                                "5°00,0′ E)."));

        // A ship outside the view is said to be so.
        data.view = {0.0, 20.0, 40.0, 60.0};
        QVERIFY(worldmap::describeMap(data).contains(QStringLiteral("Statek: 0°30,0′ S 175°15,0′ W, poza widokiem.")));

        const std::pair<std::size_t, const char *> counts[] = {
            {1, "(1 punkt)"},      {2, "(2 punkty)"},    {5, "(5 punktów)"},    {12, "(12 punktów)"},
            {22, "(22 punkty)"},   {114, "(114 punktów)"}, {1004, "(1004 punkty)"},
        };
        for (const auto &[count, text] : counts) {
            data.routes.front().points.assign(count, LonLat{0.0, 0.0});
            QVERIFY2(worldmap::describeMap(data).contains(QString::fromUtf8(text)), text);
        }
    }

    void positionsInDegreesAndMinutes_data()
    {
        QTest::addColumn<double>("lon");
        QTest::addColumn<double>("lat");
        QTest::addColumn<QString>("text");
        QTest::newRow("Gdańsk") << 18.67 << 54.5085 << QStringLiteral("54°30,5′ N 18°40,2′ E");
        QTest::newRow("the crossing of the equator and Greenwich") << 0.0 << 0.0 << QStringLiteral("0°00,0′ 0°00,0′");
        QTest::newRow("59,97′ carries into the degrees") << -(9 + 59.97 / 60) << -(9 + 59.97 / 60)
                                                         << QStringLiteral("10°00,0′ S 10°00,0′ W");
        QTest::newRow("past 180° wraps round") << 190.0 << 0.05 << QStringLiteral("0°03,0′ N 170°00,0′ W");
    }
    void positionsInDegreesAndMinutes()
    {
        QFETCH(double, lon);
        QFETCH(double, lat);
        QFETCH(QString, text);
        QCOMPARE(worldmap::positionText({lon, lat}), text);
    }

    // Zoomed to 40 pixels a degree: two satellites 0.8° apart, hand-overs
    // a degree apart along a route, one of them on a satellite's name: no
    // name or label over another, each drawn in its box. A crowd of
    // markers at one point leaves the labels with no room out, and the
    // view says which.
    void labelsOverlapNothing()
    {
        const QSize size(1200, 800);
        MapData data;
        data.view = {-25.0, 5.0, -10.0, 10.0};
        const QColor orange(0xe0, 0x82, 0x14);
        data.satellites.push_back(worldmap::mapSatellite(QStringLiteral("AOR-E"), -15.5, kSatellite));
        data.satellites.push_back(worldmap::mapSatellite(QStringLiteral("EMEA"), -14.7, orange));
        data.routes.push_back({QString(), {{-20.0, -5.0}, {0.0, 5.0}}});
        data.markers = {{{-10.0, -0.5}, QStringLiteral("AOR-E → IOR")},
                        {{-9.0, 0.0}, QStringLiteral("IOR → AOR-E")},
                        {{-8.0, 0.5}, QStringLiteral("brak satelity (2 h)")},
                        {{-14.9, 0.3}, QStringLiteral("EMEA → IOR")}};
        const worldmap::MapLabels labels = worldmap::mapLabels(data, size);
        const QImage image = render(data, size);
        int names = 0, markers = 0;
        for (const worldmap::MapLabel &label : labels.labels) {
            names += label.kind == worldmap::MapLabel::Kind::Satellite;
            markers += label.kind == worldmap::MapLabel::Kind::Marker;
            for (const worldmap::MapLabel &other : labels.labels)
                QVERIFY2(&other == &label || !label.box.intersects(other.box),
                         qPrintable(QStringLiteral("„%1” %2 over „%3” %4")
                                        .arg(label.text, rectText(label.box), other.text, rectText(other.box))));
            QVERIFY2(QRectF(QPointF(0, 0), size).contains(label.box), qPrintable(label.text));
            const QColor colour = label.kind == worldmap::MapLabel::Kind::Satellite ? data.satellites[label.item].colour
                                                                                    : worldmap::colours::marker;
            QVERIFY2(pixelsNear(image, label.box, colour) >= 10, qPrintable(label.text));
        }
        QCOMPARE(names, 2);
        QCOMPARE(markers, 4);
        QVERIFY(labels.unlabelledSatellites.empty() && labels.unlabelledMarkers.empty());

        // Twenty hand-overs on one spot: some labels find no room.
        for (int i = 0; i < 20; ++i)
            data.markers.push_back({{-20.0 + i * 0.05, -7.0}, QStringLiteral("IOR → POR %1").arg(i)});
        const worldmap::MapLabels crowded = worldmap::mapLabels(data, size);
        QVERIFY(!crowded.unlabelledMarkers.empty());
        worldmap::WorldMapView view;
        view.resize(size);
        view.setMapData(data);
        QStringList left;
        for (const std::size_t i : crowded.unlabelledMarkers)
            left << data.markers[i].label;
        QVERIFY2(
            view.accessibleDescription().endsWith(
                QStringLiteral(" Bez podpisu na mapie (zabrakło miejsca): %1.").arg(left.join(QStringLiteral("; ")))),
            qPrintable(view.accessibleDescription()));
    }

    // The map's words in English at once, and back in Polish as they were.
    void wordsFollowTheLanguage()
    {
        worldmap::WorldMapView view;
        view.resize(1200, 800);
        MapData data;
        data.view = worldmap::worldView(180.0);
        data.routes.push_back({QStringLiteral("Gdańsk – Kilonia"), {{18.66, 54.4}, {15.0, 55.0}, {10.15, 54.33}}});
        data.satellites.push_back(worldmap::mapSatellite(QStringLiteral("AOR-E"), -15.5, kSatellite));
        data.satellites.push_back({QStringLiteral("POR"), 178.0, kSatellite, {}});
        data.ship = LonLat{-175.25, -0.5};
        view.setMapData(data);
        const QString polish = view.accessibleDescription();

        language::apply(language::Language::English);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(view.accessibleName(), QStringLiteral("World map"));
        QCOMPARE(view.accessibleDescription(),
                 QStringLiteral("Map of the whole world. Route “Gdańsk – Kilonia” from 54°24,0′ N 18°39,6′ E to "
                                "54°19,8′ N 10°09,0′ E (3 points). Satellites, each above a point on the equator: "
                                "AOR-E above 15°30,0′ W and POR above 178°00,0′ E. Coverage contours at elevation 0°, "
                                "5°, 10° and 20°. Ship: 0°30,0′ S 175°15,0′ W."));
        const worldmap::MapLabels labels = worldmap::mapLabels(data, view.size());
        QVERIFY(std::any_of(labels.labels.begin(), labels.labels.end(), [](const worldmap::MapLabel &label) {
            return label.kind == worldmap::MapLabel::Kind::Ship && label.text == QStringLiteral("Ship");
        }));
        data.routes.front().points.resize(1);
        data.view = {0.0, 20.0, 40.0, 60.0};
        QVERIFY(worldmap::describeMap(data).contains(QStringLiteral("(1 point).")));
        QVERIFY(worldmap::describeMap(data).contains(QStringLiteral("Ship: 0°30,0′ S 175°15,0′ W, out of view.")));

        language::apply(language::Language::Polish);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(view.accessibleName(), QStringLiteral("Mapa świata"));
        QCOMPARE(view.accessibleDescription(), polish);
    }

    void viewZoomsToTheRouteAndFollowsTheMouse()
    {
        worldmap::WorldMapView view;
        view.resize(1200, 800);
        MapData data = voyagefixture::map(2000);
        const std::vector<LonLat> route = data.routes.front().points;
        data.view = worldmap::worldView(0.0);
        view.setMapData(data);
        QVERIFY(
            view.accessibleDescription().startsWith(QStringLiteral("Mapa całego świata. Trasa „Gdańsk – Vancouver”")));

        QSignalSpy changed(&view, &worldmap::WorldMapView::viewChanged);
        view.zoomToRoute();
        QCOMPARE(changed.count(), 1);
        view.zoomToRoute();  // already there
        QCOMPARE(changed.count(), 1);
        // Across 180°: the box is centred in the Pacific's west, not on
        // Greenwich, and every point of the route is in the picture.
        const worldmap::Projection projection = view.projection();
        for (const LonLat &p : route) {
            const LonLat shown{p.lon < projection.visible().west ? p.lon + 360.0 : p.lon, p.lat};
            const worldmap::PixelPoint at = projection.toPixel(shown);
            QVERIFY(at.x >= 0 && at.x <= 1200 && at.y >= 0 && at.y <= 800);
        }
        QVERIFY(view.accessibleDescription().startsWith(QStringLiteral("Mapa od 13°W do 121°W")));

        // The wheel zooms in about the mouse: the point under it stays.
        const QPointF mouse(300.0, 200.0);
        const LonLat before = view.projection().toLonLat({mouse.x(), mouse.y()});
        QWheelEvent wheel(mouse, view.mapToGlobal(mouse), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &wheel);
        QVERIFY(view.projection().pixelsPerDegree() > projection.pixelsPerDegree() * 1.2);
        const LonLat after = view.projection().toLonLat({mouse.x(), mouse.y()});
        QVERIFY(std::abs(after.lon - before.lon) < 1e-6 && std::abs(after.lat - before.lat) < 1e-6);

        // Dragging moves the map with the mouse.
        const double scale = view.projection().pixelsPerDegree();
        const LonLat grabbed = view.projection().toLonLat({600.0, 400.0});
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(600, 400));
        QTest::mouseMove(&view, QPoint(500, 350));
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(500, 350));
        const LonLat dropped = view.projection().toLonLat({500.0, 350.0});
        QVERIFY(std::abs(dropped.lon - grabbed.lon) < 1.0 / scale);
        QVERIFY(std::abs(dropped.lat - grabbed.lat) < 1.0 / scale);

        // The keys: out, and Home back to the route.
        const double zoomed = view.projection().pixelsPerDegree();
        QTest::keyClick(&view, Qt::Key_Minus);
        QVERIFY(view.projection().pixelsPerDegree() < zoomed);
        QTest::keyClick(&view, Qt::Key_Home);
        QCOMPARE(view.view(), worldmap::zoomTo(route));

        // The tooltip: the position under the mouse.
        const LonLat under = view.projection().toLonLat({600.0, 400.0});
        QHelpEvent help(QEvent::ToolTip, QPoint(600, 400), view.mapToGlobal(QPoint(600, 400)));
        QApplication::sendEvent(&view, &help);
        QCOMPARE(QToolTip::text(), worldmap::positionText(under));
    }
};

QTEST_MAIN(WorldMapWindowTest)
#include "worldmap_window_test.moc"
