// The sky view, painted offscreen: each satellite's dot where its bearing
// and elevation put it, in the colour of its state; the zones shaded bow up
// and left out north up; the words that say the same; no label over
// another; and its words in English.
#include "language/translation.h"
#include "pointing/skyview.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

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

QColor textColour(const SkySatellite &s)
{
    return s.recommended ? skyColours::recommended : skyColours::of(s.state).darker(150);
}

// How many pixels of `box` are near `colour`.
int pixelsNear(const QImage &image, const QRectF &box, const QColor &colour)
{
    int count = 0;
    const QRect pixels = box.toAlignedRect().intersected(image.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            count += near(image.pixelColor(x, y), colour, 40);
    return count;
}

// How many pixels of `box` are mostly `colour` over the box's background (its
// commonest colour): text antialiased, as thin faces draw it, counts too.
int textPixels(const QImage &image, const QRectF &box, const QColor &colour)
{
    const QRect pixels = box.toAlignedRect().intersected(image.rect());
    std::map<QRgb, int> seen;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++seen[image.pixel(x, y)];
    if (seen.empty())
        return 0;
    const QColor background(
        std::max_element(seen.begin(), seen.end(), [](auto &a, auto &b) { return a.second < b.second; })->first);
    const double tr = colour.red() - background.red(), tg = colour.green() - background.green(),
                 tb = colour.blue() - background.blue();
    const double length2 = tr * tr + tg * tg + tb * tb;
    int count = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const double r = c.red() - background.red(), g = c.green() - background.green(),
                         b = c.blue() - background.blue();
            const double share = (r * tr + g * tg + b * tb) / length2;  // along background → colour
            const double off2 = std::pow(r - share * tr, 2) + std::pow(g - share * tg, 2) + std::pow(b - share * tb, 2);
            count += share >= 0.4 && share <= 1.2 && off2 <= 30 * 30;
        }
    return count;
}

QString rectText(const QRectF &r)
{
    return QStringLiteral("(%1,%2 %3×%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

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

    // No satellite's name lies over another label: a satellite just right
    // of "maska 5°" and level with it, whose name goes towards the middle;
    // two satellites side by side; and a crowd round one point, where the
    // names that find no room are left out and the description says so.
    // Each name that is placed is drawn in its box.
    void labelsOverlapNothing()
    {
        const QSize size(400, 400);
        SkyPicture picture;
        picture.bowUp = true;
        picture.heading = 0.0;
        picture.mask = 5;
        picture.zones = {{"Maszt", 350, 10, 90}};
        const QFont font = QApplication::font();
        const auto labelOf = [](const SkyLabels &labels, SkyLabel::Kind kind) {
            return *std::find_if(labels.labels.begin(), labels.labels.end(),
                                 [kind](const SkyLabel &l) { return l.kind == kind; });
        };
        const SkyLabel mask = labelOf(skyLabels(size, picture, QStringLiteral(","), font), SkyLabel::Kind::Mask);
        QCOMPARE(mask.text, QStringLiteral("maska 5°"));

        // At 8°, on the diagonal of the mask's label: the dot on the label's
        // upper edge, a name beside it across the label.
        SkyPicture nearMask = picture;
        nearMask.satellites = {{"I-4 F1", 8, 135, 135, SkyState::Usable, "", false}};
        SkyPicture sideBySide = picture;
        sideBySide.satellites = {{"AOR-E", 30, 250, 250, SkyState::Usable, "", true},
                                 {"EMEA", 31, 251.5, 251.5, SkyState::Usable, "", false},
                                 {"AOR-W", 29, 252, 252, SkyState::BelowMask, "", false}};
        SkyPicture crowd = picture;
        for (int i = 0; i < 14; ++i)
            crowd.satellites.push_back({"S-" + std::to_string(i + 1), 45.0 + (i % 4) * 1.5, 100.0 + (i / 4) * 2.0,
                                        100.0 + (i / 4) * 2.0, i % 3 ? SkyState::Usable : SkyState::Blocked, "Maszt",
                                        false});

        const struct {
            const char *what;
            const SkyPicture &p;
            bool roomForAll;
        } cases[] = {
            {"near the mask's label", nearMask, true}, {"side by side", sideBySide, true}, {"a crowd", crowd, false}};
        for (const auto &[what, p, roomForAll] : cases) {
            const SkyLabels labels = skyLabels(size, p, QStringLiteral(","), font);
            const QImage image = paint(p, size.width());
            std::vector<std::size_t> named;
            for (const SkyLabel &label : labels.labels) {
                if (label.kind != SkyLabel::Kind::Satellite)
                    continue;
                named.push_back(label.satellite);
                for (const SkyLabel &other : labels.labels)
                    QVERIFY2(&other == &label || !label.box.intersects(other.box),
                             qPrintable(QStringLiteral("%1: „%2” %3 over „%4” %5")
                                            .arg(QLatin1String(what), label.text, rectText(label.box), other.text,
                                                 rectText(other.box))));
                QVERIFY2(QRectF(QPointF(0, 0), size).contains(label.box), qPrintable(label.text));
                const SkySatellite &s = p.satellites[label.satellite];
                const int drawn = textPixels(image, label.box, textColour(s));
                QVERIFY2(drawn >= 10, qPrintable(QStringLiteral("%1: „%2” in %3, %4 pixels of its colour")
                                                     .arg(QLatin1String(what), label.text, rectText(label.box))
                                                     .arg(drawn)));
            }
            // Each satellite named once, or left out.
            named.insert(named.end(), labels.unlabelled.begin(), labels.unlabelled.end());
            std::sort(named.begin(), named.end());
            QCOMPARE(named.size(), p.satellites.size());
            QVERIFY(std::adjacent_find(named.begin(), named.end()) == named.end());
            if (roomForAll)
                QVERIFY2(labels.unlabelled.empty(), what);
        }

        // Within the mask's label, left of the dot, only the label's own
        // colours: no name drawn over it.
        const QImage image = paint(nearMask, size.width());
        const QPointF dot = *SkyGeometry(size, nearMask).satellite(nearMask.satellites[0]);
        QVERIFY(mask.box.intersects(
            QRectF(dot - QPointF(skyDotRadius, skyDotRadius), QSizeF(2 * skyDotRadius, 2 * skyDotRadius))));
        QRectF leftOfDot = mask.box.adjusted(1, 1, -1, -1);
        leftOfDot.setRight(dot.x() - skyDotRadius - 2);
        QCOMPARE(pixelsNear(image, leftOfDot, textColour(nearMask.satellites[0])), 0);

        // The crowd leaves some out, and the view says which.
        const SkyLabels crowded = skyLabels(size, crowd, QStringLiteral(","), font);
        QVERIFY(!crowded.unlabelled.empty());
        QVERIFY(crowded.unlabelled.size() < crowd.satellites.size());
        SkyView view;
        view.resize(size);
        view.setPicture(crowd);
        QStringList names;
        for (const std::size_t i : crowded.unlabelled)
            names << QString::fromStdString(crowd.satellites[i].name);
        QVERIFY2(view.accessibleDescription().endsWith(QStringLiteral(" Bez podpisu na rysunku (zabrakło miejsca): %1.")
                                                           .arg(names.join(QStringLiteral(", ")))),
                 qPrintable(view.accessibleDescription()));
        view.setPicture(sideBySide);
        QVERIFY(!view.accessibleDescription().contains(QStringLiteral("Bez podpisu")));
    }

    // In English the labels, the tooltip and the description follow at
    // once, and back in Polish they are what they were.
    void wordsFollowTheLanguage()
    {
        SkyView view;
        view.resize(400, 400);
        view.setPicture(bridgePicture());
        const QString polish = view.accessibleDescription();
        const auto texts = [&view] {
            QStringList found;
            for (const SkyLabel &label :
                 skyLabels(view.size(), view.picture(), QStringLiteral(","), view.font()).labels)
                found << label.text;
            return found;
        };
        QVERIFY(texts().contains(QStringLiteral("maska 5°")) && texts().contains(QStringLiteral("dziób")));

        language::apply(language::Language::English);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QVERIFY(texts().contains(QStringLiteral("mask 5°")) && texts().contains(QStringLiteral("bow")));
        QCOMPARE(view.accessibleName(), QStringLiteral("Sky view"));
        QVERIFY2(view.accessibleDescription().startsWith(QStringLiteral("Sky view: bow up, heading 87,0°.")),
                 qPrintable(view.accessibleDescription()));
        const SkyGeometry g(view.size(), view.picture());
        const QPoint aore = g.satellite(view.picture().satellites[4])->toPoint();
        QHelpEvent help(QEvent::ToolTip, aore, view.mapToGlobal(aore));
        QApplication::sendEvent(&view, &help);
        QCOMPARE(QToolTip::text(),
                 QStringLiteral("I-4 F2: elevation 8,0°, azimuth 90,0°, 3,0° from the bow\nblocked: zone “Maszt”"));

        language::apply(language::Language::Polish);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(view.accessibleDescription(), polish);
        QVERIFY(texts().contains(QStringLiteral("maska 5°")));
    }
};

QTEST_MAIN(SkyViewTest)
#include "sky_view_test.moc"
