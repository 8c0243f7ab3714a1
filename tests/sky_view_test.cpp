// The sky view, painted offscreen: each satellite's dot where its bearing
// and elevation put it, in the colour of its state; the zones shaded bow up
// and left out north up; the words that say the same.
#include "pointing/skyview.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QToolTip>

using namespace pointing;

namespace {

SkyPicture bridgePicture()
{
    SkyPicture p;
    p.bowUp = true;
    p.heading = 87.0;
    p.mask = 5;
    p.zones = {{"Maszt", 350, 10, 90}, {"Komin", 160, 200, 25}};
    p.satellites = {
        {"AOR-E", 21.3, 214.2, 127.2, SkyState::Usable, "", true},
        {"AOR-W", 3.1, 260.0, 173.0, SkyState::BelowMask, "", false},
        {"IOR", 40.0, 135.0, 48.0, SkyState::Usable, "", false},
        {"POR", -40.0, 20.0, 293.0, SkyState::BelowHorizon, "", false},
        {"I-4 F2", 8, 90, 3, SkyState::Blocked, "Maszt", false},
    };
    return p;
}

QImage paint(const SkyPicture &picture, int size = 400)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintSky(painter, image.size(), picture, QStringLiteral(","));
    return image;
}

bool near(QColor a, QColor b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

QString describe(QColor c) { return c.name(); }

} // namespace

class SkyViewTest : public QObject {
    Q_OBJECT

private slots:
    // Bow up: each dot at its bearing from the bow, in its state's colour;
    // the zones shaded where they lie from the bow.
    void dotsAndZonesWhereTheyBelong()
    {
        for (int size : {400, 180}) {
            const SkyPicture picture = bridgePicture();
            const QImage image = paint(picture, size);
            const SkyGeometry g(image.size(), picture);
            for (const SkySatellite &s : picture.satellites) {
                const QPointF at = *g.satellite(s);
                const QColor pixel = image.pixelColor(at.toPoint());
                const QColor expected = s.state == SkyState::BelowHorizon ? QColor(Qt::white) : skyColours::of(s.state);
                QVERIFY2(near(pixel, expected), qPrintable(QStringLiteral("%1 at %2: %3").arg(
                                                    QString::fromStdString(s.name), QString::number(size), describe(pixel))));
            }
            // IOR at 48° from the bow, 40° up: right of the bow, above the middle.
            const QPointF ior = *g.satellite(picture.satellites[2]);
            QVERIFY(ior.x() > g.centre().x() && ior.y() < g.centre().y());
            // The recommended one is ringed.
            const QPointF aore = *g.satellite(picture.satellites[0]);
            bool ringed = false;
            for (double d = 8; d <= 11; d += 0.5)
                ringed = ringed || near(image.pixelColor((aore + QPointF(d, 0)).toPoint()), skyColours::recommended);
            QVERIFY(ringed);
            if (size < 400)
                continue;  // the zones' names fill the small picture's zones
            // "Komin" at 160–200° from the bow, below 25°: shaded near the rim
            // behind the ship (off its name), not above 25°.
            QVERIFY(near(image.pixelColor(g.at(170, g.radiusFor(14)).toPoint()), skyColours::zone));
            QVERIFY(!near(image.pixelColor(g.at(170, g.radiusFor(40)).toPoint()), skyColours::zone));
            // "Maszt" through 0°, the whole sector up to the zenith.
            QVERIFY(near(image.pixelColor(g.at(355, g.radiusFor(50)).toPoint()), skyColours::zone));
            QVERIFY(near(image.pixelColor(g.at(5, g.radiusFor(20)).toPoint()), skyColours::zone));
            QVERIFY(!near(image.pixelColor(g.at(20, g.radiusFor(50)).toPoint()), skyColours::zone));
        }
    }

    // North up without a heading: no zones, the dots by their true azimuth.
    void northUpWithoutHeading()
    {
        SkyPicture picture = bridgePicture();
        picture.bowUp = false;
        picture.heading.reset();
        for (SkySatellite &s : picture.satellites)
            s.relativeBearing.reset();
        const QImage image = paint(picture);
        const SkyGeometry g(image.size(), picture);
        QVERIFY(!near(image.pixelColor(g.at(170, g.radiusFor(14)).toPoint()), skyColours::zone));
        const QPointF aore = *g.satellite(picture.satellites[0]);  // 214°: lower left
        QVERIFY(aore.x() < g.centre().x() && aore.y() > g.centre().y());
        QVERIFY(near(image.pixelColor(aore.toPoint()), skyColours::usable));
        QVERIFY(describeSky(picture, ",").starts_with("Widok nieba: północ u góry, brak kursu"));
    }

    // The words say what the picture shows, with the regional separator.
    void wordsTwin()
    {
        const std::string words = describeSky(bridgePicture(), ",");
        for (const char *part : {"dziób u góry, kurs 87,0 st.", "Maska elewacji 5,0 st.",
                                 "Strefa „Maszt” od 350,0 st. do 10,0 st. od dziobu, cała.",
                                 "Strefa „Komin” od 160,0 st. do 200,0 st. od dziobu, poniżej elewacji 25,0 st.",
                                 "AOR-E: elewacja 21,3 st., azymut 214,2 st., od dziobu 127,2 st.; do użycia; satelita do użycia.",
                                 "AOR-W: elewacja 3,1 st., azymut 260,0 st., od dziobu 173,0 st.; poniżej maski 5,0 st..",
                                 "POR: elewacja -40,0 st.", "pod horyzontem", "I-4 F2", "w strefie „Maszt”"})
            QVERIFY2(words.find(part) != std::string::npos, part);
    }

    // The widget: its accessible description follows the picture, and a
    // hover over a dot shows the figures.
    void widgetDescriptionAndTooltip()
    {
        SkyView view;
        view.resize(400, 400);
        view.setPicture(bridgePicture());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(view.accessibleDescription().contains(QStringLiteral("AOR-E: elewacja 21")));
        const SkyGeometry g(view.size(), view.picture());
        const QPoint ior = g.satellite(view.picture().satellites[2])->toPoint();
        QHelpEvent help(QEvent::ToolTip, ior, view.mapToGlobal(ior));
        QApplication::sendEvent(&view, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().startsWith(QStringLiteral("IOR: elewacja 40")), qPrintable(QToolTip::text()));
        QVERIFY(QToolTip::text().contains(QStringLiteral("można używać")));

        SkyPicture changed = bridgePicture();
        changed.satellites[2].state = SkyState::Blocked;
        changed.satellites[2].blockedBy = "Radar";
        view.setPicture(changed);
        QVERIFY(view.accessibleDescription().contains(QStringLiteral("w strefie „Radar”")));
    }
};

QTEST_MAIN(SkyViewTest)
#include "sky_view_test.moc"
