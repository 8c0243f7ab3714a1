// accuracy-map: how far the calculator's look angles lie from the exact ones,
// everywhere on the map, for each of the four satellites.
//
//   accuracy-map <docs-folder>
//
// Walks a latitude/longitude grid, enters every position into the
// calculator exactly as the window would take it (degrees and minutes
// texts, hemisphere clicks), and compares the figures the window shows with
// the exact look angles on the WGS-84 ellipsoid. Writes one picture per
// satellite into <docs-folder>/accuracy/ and a summary with the pictures
// into <docs-folder>/accuracy.md.

#include "calculator/exactlookangle.h"
#include "calculator/positionreport.h"
#include "calculator/satellites.h"
#include "worldmap/coastline.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The grid: every half degree, latitude 80° N to 80° S, longitude 180° W to
// 180° E. One grid position is one pixel of a panel.
constexpr double kStep = 0.5;
constexpr int kRows = 321;     // row 0 is 80° N
constexpr int kColumns = 721;  // column 0 is 180° W
constexpr double kNorthEdge = 80.0;
constexpr double kWestEdge = -180.0;
constexpr double kLargeDifference = 5.0;

double latitudeOf(int row) { return kNorthEdge - row * kStep; }
double longitudeOf(int column) { return kWestEdge + column * kStep; }

// ---------------------------------------------------------------------------
// The comparison
// ---------------------------------------------------------------------------

enum class Offer : unsigned char {
    No,         // the calculator keeps the satellite's box disabled
    NoFigures,  // the box can be ticked, but no figures appear
    Figures,
};

struct Cell {
    Offer offer = Offer::No;
    bool azimuthDefined = false;  // not straight overhead
    double elevationDifference = 0;  // calculator − exact, degrees
    double azimuthDifference = 0;    // calculator − exact, wrapped to −180..180
    double exactElevation = 0;
};

struct Statistic {
    long count = 0;
    double sum = 0;
    double sumAbs = 0;
    double maxAbs = 0;
    double maxLatitude = 0, maxLongitude = 0;
    long over = 0;    // |difference| > kLargeDifference
    long higher = 0;  // difference > 0: the calculator gives more

    void add(double difference, double latitude, double longitude)
    {
        const double a = std::abs(difference);
        ++count;
        sum += difference;
        sumAbs += a;
        if (a > kLargeDifference)
            ++over;
        if (difference > 0)
            ++higher;
        if (a > maxAbs) {
            maxAbs = a;
            maxLatitude = latitude;
            maxLongitude = longitude;
        }
    }
    void add(const Statistic &other)
    {
        count += other.count;
        sum += other.sum;
        sumAbs += other.sumAbs;
        over += other.over;
        higher += other.higher;
        if (other.maxAbs > maxAbs) {
            maxAbs = other.maxAbs;
            maxLatitude = other.maxLatitude;
            maxLongitude = other.maxLongitude;
        }
    }
    double mean() const { return count ? sumAbs / count : 0; }
    double signedMean() const { return count ? sum / count : 0; }
    double overShare() const { return count ? 100.0 * over / count : 0; }
    double higherShare() const { return count ? 100.0 * higher / count : 0; }
};

struct SatelliteMap {
    calc::Satellite satellite{};
    std::vector<Cell> cells = std::vector<Cell>(kRows * kColumns);
    Statistic elevation, azimuth;
    long offered = 0;       // positions where the box can be ticked
    long noFigures = 0;     // ... but nothing is shown
    long belowHorizon = 0;  // ... with figures, while the satellite is below the horizon
    long belowUnwarned = 0; // ... and without the low-elevation warning

    Cell &at(int row, int column) { return cells[static_cast<std::size_t>(row * kColumns + column)]; }
    const Cell &at(int row, int column) const { return cells[static_cast<std::size_t>(row * kColumns + column)]; }
};

// A coordinate as the operator types it: whole degrees and minutes.
void words(double value, std::string &degrees, std::string &minutes)
{
    const double magnitude = std::abs(value);
    const int whole = static_cast<int>(std::floor(magnitude));
    degrees = std::to_string(whole);
    minutes = std::to_string(static_cast<int>(std::lround((magnitude - whole) * 60)));
}

// The same differences, for all four satellites together, sorted by how
// high the satellite truly stands.
struct HeightBand {
    const char *label;
    double lowest;  // true elevation at least this
    Statistic elevation, azimuth;
};

std::array<HeightBand, 5> heightBands(const std::array<SatelliteMap, 4> &maps)
{
    std::array<HeightBand, 5> bands{{
        {"60° and higher", 60, {}, {}},
        {"30° to 60°", 30, {}, {}},
        {"10° to 30°", 10, {}, {}},
        {"0° to 10°", 0, {}, {}},
        {"below the horizon", -90, {}, {}},
    }};
    for (const SatelliteMap &map : maps) {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const Cell &cell = map.at(row, column);
                if (cell.offer != Offer::Figures)
                    continue;
                for (HeightBand &band : bands) {
                    if (cell.exactElevation >= band.lowest || &band == &bands.back()) {
                        band.elevation.add(cell.elevationDifference, latitudeOf(row), longitudeOf(column));
                        if (cell.azimuthDefined)
                            band.azimuth.add(cell.azimuthDifference, latitudeOf(row), longitudeOf(column));
                        break;
                    }
                }
            }
        }
    }
    return bands;
}

std::array<SatelliteMap, 4> compare()
{
    std::array<SatelliteMap, 4> maps;
    for (std::size_t i = 0; i < maps.size(); ++i)
        maps[i].satellite = calc::allSatellites[i];

    for (int row = 0; row < kRows; ++row) {
        const double latitude = latitudeOf(row);
        for (int column = 0; column < kColumns; ++column) {
            const double longitude = longitudeOf(column);
            calc::PositionWords position;
            words(latitude, position.latDegrees, position.latMinutes);
            position.latHemisphere = latitude < 0 ? calc::Hemisphere::South : calc::Hemisphere::North;
            words(longitude, position.lonDegrees, position.lonMinutes);
            position.lonHemisphere = longitude < 0 ? calc::Hemisphere::West : calc::Hemisphere::East;
            const calc::PositionReport report = calc::reportPosition(position, ",");

            for (SatelliteMap &map : maps) {
                const calc::SatelliteShown &shown = report.satellites[static_cast<std::size_t>(map.satellite)];
                const calc::LookAngle exact = calc::exactLookAngle(latitude, longitude, map.satellite);
                Cell &cell = map.at(row, column);
                cell.exactElevation = exact.elevation;
                if (!shown.available)
                    continue;
                ++map.offered;
                if (!shown.elevation || !shown.azimuth) {
                    cell.offer = Offer::NoFigures;
                    ++map.noFigures;
                    continue;
                }
                cell.offer = Offer::Figures;
                if (!exact.aboveHorizon) {
                    ++map.belowHorizon;
                    if (!shown.warning)
                        ++map.belowUnwarned;
                }
                cell.elevationDifference = *shown.elevation - exact.elevation;
                map.elevation.add(cell.elevationDifference, latitude, longitude);
                // Straight overhead every azimuth is as good as another.
                cell.azimuthDefined = exact.elevation < 89.99;
                if (cell.azimuthDefined) {
                    cell.azimuthDifference = std::remainder(*shown.azimuth - exact.azimuth, 360.0);
                    map.azimuth.add(cell.azimuthDifference, latitude, longitude);
                }
            }
        }
    }
    return maps;
}

// ---------------------------------------------------------------------------
// The pictures
// ---------------------------------------------------------------------------

// Classes of difference, calculator − exact: blue where the calculator gives
// less than the truth, red where it gives more.
struct Band {
    double upper;  // the band holds differences below this (the last: all the rest)
    QColor colour;
    const char *label;
};

const std::array<Band, 13> kBands{{
    {-45, QColor(0x05, 0x30, 0x61), "below −45"},
    {-20, QColor(0x21, 0x66, 0xac), "−45 to −20"},
    {-10, QColor(0x43, 0x93, 0xc3), "−20 to −10"},
    {-5, QColor(0x92, 0xc5, 0xde), "−10 to −5"},
    {-2, QColor(0xc6, 0xe0, 0xee), "−5 to −2"},
    {-1, QColor(0xe6, 0xf0, 0xf7), "−2 to −1"},
    {1, QColor(0xfd, 0xfd, 0xfd), "−1 to +1"},
    {2, QColor(0xfb, 0xe7, 0xdc), "+1 to +2"},
    {5, QColor(0xfb, 0xcd, 0xb4), "+2 to +5"},
    {10, QColor(0xf4, 0xa5, 0x82), "+5 to +10"},
    {20, QColor(0xd6, 0x60, 0x4d), "+10 to +20"},
    {45, QColor(0xb2, 0x18, 0x2b), "+20 to +45"},
    {1e9, QColor(0x67, 0x00, 0x1f), "above +45"},
}};
const QColor kNotOffered(0xcc, 0xcc, 0xcc);
const QColor kNoFigures(0x8e, 0x7c, 0xc3);
const QColor kHorizon(0x00, 0x00, 0x00);

QColor bandColour(double difference)
{
    for (const Band &band : kBands)
        if (difference < band.upper)
            return band.colour;
    return kBands.back().colour;
}

// Image layout, pixels.
constexpr int kWidth = 1000;
constexpr int kLeft = 52;          // room for the latitude labels
constexpr int kTitleHeight = 58;
constexpr int kPanelHeadHeight = 24;
constexpr int kPanelFootHeight = 24;  // the longitude labels
constexpr int kPanelGap = 8;
constexpr int kLegendLeft = kLeft + kColumns + 22;
constexpr int kFootHeight = 34;
constexpr int kPanelBlock = kPanelHeadHeight + kRows + kPanelFootHeight + kPanelGap;
constexpr int kHeight = kTitleHeight + 2 * kPanelBlock + kFootHeight;

QPointF pixelOf(QPoint origin, double latitude, double longitude)
{
    return QPointF(origin.x() + (longitude - kWestEdge) / kStep + 0.5, origin.y() + (kNorthEdge - latitude) / kStep + 0.5);
}

QString degreesLabel(int value, char positive, char negative)
{
    if (value == 0 || std::abs(value) == 180)
        return QStringLiteral("%1°").arg(std::abs(value));
    return QStringLiteral("%1°%2").arg(std::abs(value)).arg(QChar(value > 0 ? positive : negative));
}

QFont font(int pixelSize, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void drawPanel(QPainter &painter, const SatelliteMap &map, QPoint origin, bool azimuth, const QString &heading)
{
    painter.setFont(font(13, true));
    painter.setPen(Qt::black);
    painter.drawText(QPoint(origin.x(), origin.y() - 7), heading);

    // The field, one pixel per grid position.
    QImage field(kColumns, kRows, QImage::Format_RGB32);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Cell &cell = map.at(row, column);
            QColor colour = kNotOffered;
            if (cell.offer == Offer::NoFigures)
                colour = kNoFigures;
            else if (cell.offer == Offer::Figures)
                colour = azimuth && !cell.azimuthDefined
                             ? kBands[6].colour
                             : bandColour(azimuth ? cell.azimuthDifference : cell.elevationDifference);
            field.setPixelColor(column, row, colour);
        }
    }
    // The exact horizon: where the true elevation changes sign between neighbours.
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const bool up = map.at(row, column).exactElevation > 0;
            const bool rightDiffers = column + 1 < kColumns && (map.at(row, column + 1).exactElevation > 0) != up;
            const bool belowDiffers = row + 1 < kRows && (map.at(row + 1, column).exactElevation > 0) != up;
            if (up && (rightDiffers || belowDiffers))
                field.setPixelColor(column, row, kHorizon);
            if (!up && (rightDiffers || belowDiffers))
                field.setPixelColor(rightDiffers ? column + 1 : column, belowDiffers ? row + 1 : row, kHorizon);
        }
    }
    painter.drawImage(origin, field);

    // The grid, every 30° of longitude and 20° of latitude.
    painter.setFont(font(11));
    const QFontMetrics metrics(painter.font());
    for (int longitude = -180; longitude <= 180; longitude += 30) {
        const QPointF top = pixelOf(origin, kNorthEdge, longitude);
        const QPointF bottom = pixelOf(origin, -kNorthEdge, longitude);
        painter.setPen(QPen(QColor(0, 0, 0, longitude == 0 ? 110 : 55), 1));
        painter.drawLine(top, bottom);
        const QString label = degreesLabel(longitude, 'E', 'W');
        painter.setPen(Qt::black);
        painter.drawText(QPointF(bottom.x() - metrics.horizontalAdvance(label) / 2.0, bottom.y() + 15), label);
    }
    for (int latitude = -80; latitude <= 80; latitude += 20) {
        const QPointF left = pixelOf(origin, latitude, kWestEdge);
        const QPointF right = pixelOf(origin, latitude, -kWestEdge);
        painter.setPen(QPen(QColor(0, 0, 0, latitude == 0 ? 110 : 55), 1));
        painter.drawLine(left, right);
        const QString label = degreesLabel(latitude, 'N', 'S');
        painter.setPen(Qt::black);
        painter.drawText(QPointF(left.x() - metrics.horizontalAdvance(label) - 6, left.y() + 4), label);
    }
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(origin.x() - 0.5, origin.y() - 0.5, kColumns + 1, kRows + 1));

    // The coastlines, to find one's way.
    painter.save();
    painter.setClipRect(QRectF(origin.x(), origin.y(), kColumns, kRows));
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20, 190), 0.9));
    painter.setBrush(Qt::NoBrush);
    for (const worldmap::Polyline &coast : worldmap::coastlines()) {
        QPolygonF line;
        for (const worldmap::LonLat &point : coast)
            line << pixelOf(origin, point.lat, point.lon);
        painter.drawPolyline(line);
    }
    painter.restore();

    // The satellite, above its subsatellite point.
    const QPointF s = pixelOf(origin, 0, calc::satelliteLongitude(map.satellite));
    QPolygonF triangle;
    triangle << QPointF(s.x(), s.y() - 7) << QPointF(s.x() - 6, s.y() + 4) << QPointF(s.x() + 6, s.y() + 4);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(Qt::black);
    painter.drawPolygon(triangle);
}

void drawLegend(QPainter &painter, int top)
{
    const int x = kLegendLeft;
    int y = top;
    painter.setPen(Qt::black);
    painter.setFont(font(12, true));
    painter.drawText(QPoint(x, y), QStringLiteral("calculator − exact"));
    y += 16;
    painter.setFont(font(11));
    painter.drawText(QPoint(x, y), QStringLiteral("degrees"));
    y += 14;
    painter.drawText(QPoint(x, y), QStringLiteral("calculator too high:"));
    y += 6;
    for (auto band = kBands.rbegin(); band != kBands.rend(); ++band) {
        painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        painter.setBrush(band->colour);
        painter.drawRect(x, y, 26, 14);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(x + 34, y + 11), QString::fromUtf8(band->label));
        y += 17;
    }
    y += 8;
    painter.drawText(QPoint(x, y), QStringLiteral("calculator too low"));
    y += 26;

    const auto swatch = [&](const QColor &colour, const QString &first, const QString &second) {
        painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        painter.setBrush(colour);
        painter.drawRect(x, y, 26, 14);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(x + 34, y + 11), first);
        if (!second.isEmpty())
            painter.drawText(QPoint(x + 34, y + 25), second);
        y += second.isEmpty() ? 22 : 36;
    };
    swatch(kNotOffered, QStringLiteral("not offered by"), QStringLiteral("the calculator"));
    swatch(kNoFigures, QStringLiteral("offered, but it"), QStringLiteral("shows no figures"));

    painter.setPen(QPen(kHorizon, 2));
    painter.drawLine(x, y + 7, x + 26, y + 7);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(x + 34, y + 11), QStringLiteral("true horizon"));
    painter.drawText(QPoint(x + 34, y + 25), QStringLiteral("(0° elevation)"));
    y += 36;

    QPolygonF triangle;
    triangle << QPointF(x + 13, y) << QPointF(x + 7, y + 11) << QPointF(x + 19, y + 11);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(Qt::black);
    painter.drawPolygon(triangle);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(x + 34, y + 11), QStringLiteral("below the satellite"));
    y += 22;

    painter.setPen(QPen(QColor(0x20, 0x20, 0x20, 190), 0.9));
    painter.drawLine(QPointF(x + 2, y + 9), QPointF(x + 10, y + 3));
    painter.drawLine(QPointF(x + 10, y + 3), QPointF(x + 24, y + 8));
    painter.setPen(Qt::black);
    painter.drawText(QPoint(x + 34, y + 11), QStringLiteral("coastline"));
}

QString angleText(double degrees, char positive, char negative)
{
    const double magnitude = std::abs(degrees);
    const int whole = static_cast<int>(magnitude);
    const int minutes = static_cast<int>(std::lround((magnitude - whole) * 60));
    const QChar side(degrees < 0 ? negative : positive);
    return QStringLiteral("%1°%2′ %3").arg(whole).arg(minutes, 2, 10, QChar('0')).arg(side);
}

QImage drawMap(const SatelliteMap &map)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const calc::SatelliteData &data = calc::satelliteData(map.satellite);
    painter.setPen(Qt::black);
    painter.setFont(font(18, true));
    painter.drawText(QPoint(kLeft, 26), QStringLiteral("%1 (%2): the calculator's look angles against the exact ones")
                                            .arg(QString::fromUtf8(data.name.data(), static_cast<int>(data.name.size())),
                                                 angleText(calc::satelliteLongitude(map.satellite), 'E', 'W')));
    painter.setFont(font(12));
    painter.drawText(QPoint(kLeft, 46), QStringLiteral("Where the calculator offers the satellite: the figure it shows minus the "
                                                       "true angle on the WGS-84 ellipsoid, every 0.5° of latitude and longitude."));

    const QPoint first(kLeft, kTitleHeight + kPanelHeadHeight);
    const QPoint second(kLeft, kTitleHeight + kPanelBlock + kPanelHeadHeight);
    drawPanel(painter, map, first, false, QStringLiteral("Elevation"));
    drawPanel(painter, map, second, true, QStringLiteral("Azimuth (difference taken the short way round, −180° to +180°)"));
    drawLegend(painter, first.y() + 10);

    painter.setFont(font(11));
    painter.setPen(QColor(0x30, 0x30, 0x30));
    painter.drawText(QPoint(kLeft, kHeight - 14),
                     QStringLiteral("The calculator shows whole degrees, so up to ±0.5° of every difference is its rounding. "
                                    "Coastlines: Natural Earth, 1:110m."));
    return image;
}

// ---------------------------------------------------------------------------
// The summary
// ---------------------------------------------------------------------------

QString fileStem(calc::Satellite satellite)
{
    const std::string_view name = calc::satelliteData(satellite).name;
    return QString::fromUtf8(name.data(), static_cast<int>(name.size())).toLower();
}

QString number(double value, int decimals = 1) { return QString::number(value, 'f', decimals); }

QString where(const Statistic &s)
{
    return angleText(s.maxLatitude, 'N', 'S') + QStringLiteral(", ") + angleText(s.maxLongitude, 'E', 'W');
}

void printSummary(const std::array<SatelliteMap, 4> &maps, const std::array<HeightBand, 5> &bands)
{
    std::printf("%-6s %9s  %24s  %24s  %s\n", "", "positions", "elevation: mean/max/>5°", "azimuth: mean/max/>5°",
                "below horizon");
    for (const SatelliteMap &map : maps) {
        const long shown = map.elevation.count;
        std::printf("%-6s %9ld  %7.2f° %6.1f° %6.1f%%  %7.2f° %6.1f° %6.1f%%  %6.1f%%\n",
                    std::string(calc::satelliteData(map.satellite).name).c_str(), shown, map.elevation.mean(),
                    map.elevation.maxAbs, map.elevation.overShare(), map.azimuth.mean(), map.azimuth.maxAbs,
                    map.azimuth.overShare(), shown ? 100.0 * map.belowHorizon / shown : 0.0);
    }
    std::printf("figures below the horizon without the low-elevation warning:");
    for (const SatelliteMap &map : maps)
        std::printf(" %s %ld", std::string(calc::satelliteData(map.satellite).name).c_str(), map.belowUnwarned);
    std::printf("\n");
    std::printf("\nby true elevation, all satellites\n");
    for (const HeightBand &band : bands)
        std::printf("%-18s %9ld  %7.2f° %6.1f° %6.1f%%  %7.2f° %6.1f° %6.1f%%\n", band.label, band.elevation.count,
                    band.elevation.mean(), band.elevation.maxAbs, band.elevation.overShare(), band.azimuth.mean(),
                    band.azimuth.maxAbs, band.azimuth.overShare());
}

// The page: the template beside this file (accuracy.md.in, built into the
// program) with its @name@ fields filled in. A line that starts with
// "[all warned] " or "[some unwarned] " is kept, without that mark, only when
// the calculator warns at every position below the true horizon or not.
QString markdown(const std::array<SatelliteMap, 4> &maps, const std::array<HeightBand, 5> &bands)
{
    Statistic elevation, azimuth;
    long shown = 0, belowHorizon = 0, belowUnwarned = 0;
    for (const SatelliteMap &map : maps) {
        belowUnwarned += map.belowUnwarned;
        elevation.add(map.elevation);
        azimuth.add(map.azimuth);
        shown += map.elevation.count;
        belowHorizon += map.belowHorizon;
    }
    const HeightBand &high = bands[0], &upper = bands[1], &middle = bands[2], &low = bands[3];
    Statistic above30 = high.azimuth;
    above30.add(upper.azimuth);
    const double visibleAzimuthMax =
        std::max({high.azimuth.maxAbs, upper.azimuth.maxAbs, middle.azimuth.maxAbs, low.azimuth.maxAbs});
    Statistic above30Elevation = high.elevation;
    above30Elevation.add(upper.elevation);

    QString satelliteRows;
    QTextStream rows(&satelliteRows);
    for (const SatelliteMap &map : maps) {
        const long count = map.elevation.count;
        rows << "| " << fileStem(map.satellite).toUpper() << " | " << count << " | " << number(map.elevation.mean(), 2)
             << "° | " << number(map.elevation.maxAbs) << "° | " << number(map.elevation.overShare()) << " % | "
             << number(map.azimuth.mean(), 2) << "° | " << number(map.azimuth.maxAbs) << "° | "
             << number(map.azimuth.overShare()) << " % | "
             << number(count ? 100.0 * map.belowHorizon / count : 0.0) << " % |\n";
    }
    QString bandRows;
    QTextStream bandOut(&bandRows);
    for (const HeightBand &band : bands)
        bandOut << "| " << QString::fromUtf8(band.label) << " | " << band.elevation.count << " | "
                << number(band.elevation.mean(), 2) << "° | " << number(band.elevation.maxAbs) << "° | "
                << number(band.elevation.overShare()) << " % | " << number(band.azimuth.mean(), 2) << "° | "
                << number(band.azimuth.maxAbs) << "° | " << number(band.azimuth.overShare()) << " % |\n";
    QString largest;
    QTextStream largestOut(&largest);
    for (const SatelliteMap &map : maps) {
        largestOut << "- " << fileStem(map.satellite).toUpper() << ": elevation at " << where(map.elevation)
                   << ", azimuth at " << where(map.azimuth);
        if (map.noFigures)
            largestOut << "; the box can be ticked without figures at " << map.noFigures << " positions";
        largestOut << ".\n";
    }
    QString pictures;
    QTextStream picturesOut(&pictures);
    for (const SatelliteMap &map : maps) {
        const QString name = fileStem(map.satellite).toUpper();
        picturesOut << "## " << name << "\n\n![" << name << ": calculator minus exact elevation and azimuth](accuracy/"
                    << fileStem(map.satellite) << ".png)\n\n";
    }

    const std::pair<QString, QString> fields[] = {
        {"elevation_higher_share", number(elevation.higherShare(), 0)},
        {"elevation_mean", number(elevation.signedMean())},
        {"elevation_mean_above_30", number(above30Elevation.signedMean())},
        {"elevation_largest", number(elevation.maxAbs)},
        {"azimuth_mean_above_30", number(above30.mean())},
        {"azimuth_mean_10_to_30", number(middle.azimuth.mean())},
        {"azimuth_mean_below_10", number(low.azimuth.mean())},
        {"azimuth_largest_visible", number(visibleAzimuthMax)},
        {"below_horizon_share", number(shown ? 100.0 * belowHorizon / shown : 0.0)},
        {"below_horizon_unwarned", QString::number(belowUnwarned)},
        {"satellite_rows", satelliteRows},
        {"band_rows", bandRows},
        {"largest_differences", largest},
        {"pictures", pictures},
    };

    QFile file(QStringLiteral(":/accuracy.md.in"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("accuracy-map: the page template is missing");
    QString page;
    for (QString line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString allWarned = QStringLiteral("[all warned] "), someUnwarned = QStringLiteral("[some unwarned] ");
        if (line.startsWith(allWarned)) {
            if (belowUnwarned != 0)
                continue;
            line.remove(0, allWarned.size());
        } else if (line.startsWith(someUnwarned)) {
            if (belowUnwarned == 0)
                continue;
            line.remove(0, someUnwarned.size());
        }
        page += line + u'\n';
    }
    page.chop(1);  // the split added no line of its own after the last end of line
    for (const auto &[name, value] : fields)
        page.replace(u'@' + name + u'@', value);
    return page;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: accuracy-map <docs-folder>\n");
        return 2;
    }
    const QDir docs(QString::fromLocal8Bit(argv[1]));
    if (!docs.mkpath(QStringLiteral("accuracy"))) {
        std::fprintf(stderr, "accuracy-map: cannot create %s/accuracy\n", argv[1]);
        return 1;
    }

    const std::array<SatelliteMap, 4> maps = compare();
    const std::array<HeightBand, 5> bands = heightBands(maps);
    printSummary(maps, bands);

    for (const SatelliteMap &map : maps) {
        const QString path = docs.filePath(QStringLiteral("accuracy/%1.png").arg(fileStem(map.satellite)));
        if (!drawMap(map).save(path, "PNG", 0)) {
            std::fprintf(stderr, "accuracy-map: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    QFile page(docs.filePath(QStringLiteral("accuracy.md")));
    if (!page.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "accuracy-map: cannot write %s\n", qPrintable(page.fileName()));
        return 1;
    }
    page.write(markdown(maps, bands).toUtf8());
    return 0;
}
