#include "worldmap/mappicture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <span>

namespace worldmap {

namespace {

// ---------------------------------------------------------------------------
// Lines in pixels
// ---------------------------------------------------------------------------

struct LonRange {
    double west = 0.0, east = 0.0;
};

LonRange lonRange(std::span<const LonLat> line)
{
    LonRange range{line.front().lon, line.front().lon};
    for (const LonLat &p : line) {
        range.west = std::min(range.west, p.lon);
        range.east = std::max(range.east, p.lon);
    }
    return range;
}

// The whole turns by which a line at these longitudes is shifted so that
// each copy of it that the picture shows is drawn: a line near 170° W on a
// map centred on 180° is drawn at 190°.
template <typename Draw>
void forEachCopy(LonRange range, const Projection &projection, Draw draw)
{
    const ViewBox &visible = projection.visible();
    const long first = static_cast<long>(std::ceil((visible.west - range.east) / 360.0));
    const long last = static_cast<long>(std::floor((visible.east - range.west) / 360.0));
    for (long copy = first; copy <= last; ++copy)
        draw(360.0 * static_cast<double>(copy));
}

QPointF pixel(const Projection &projection, LonLat point, double shift)
{
    const PixelPoint p = projection.toPixel({point.lon + shift, point.lat});
    return {p.x, p.y};
}

QPolygonF projected(std::span<const LonLat> line, const Projection &projection, double shift)
{
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(line.size()));
    for (const LonLat &p : line)
        polygon.append(pixel(projection, p, shift));
    return polygon;
}

// A long line, such as a route of a point a minute, as few points as draw
// it the same: a run of points beyond one side of the picture becomes its
// two ends (what lies between stays beyond that side), and a point within
// half a pixel of the last one kept is left out.
QPolygonF thinned(std::span<const LonLat> line, const Projection &projection, double shift)
{
    const QRectF bounds(-8.0, -8.0, projection.width() + 16.0, projection.height() + 16.0);
    const auto outcode = [&bounds](QPointF p) {
        return (p.x() < bounds.left() ? 1 : 0) | (p.x() > bounds.right() ? 2 : 0) | (p.y() < bounds.top() ? 4 : 0) |
               (p.y() > bounds.bottom() ? 8 : 0);
    };
    QPolygonF kept;
    std::optional<QPointF> pending;  // the newest point of a run beyond one side
    int run = 0;                     // the sides that every point of the run lies beyond
    for (const LonLat &point : line) {
        const QPointF p = pixel(projection, point, shift);
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            continue;
        const int code = outcode(p);
        if (kept.isEmpty()) {
            kept.append(p);
            run = code;
        } else if (code & run) {
            pending = p;
            run &= code;
        } else {
            if (pending)
                kept.append(*pending);
            pending.reset();
            const QPointF d = p - kept.back();
            if (d.x() * d.x() + d.y() * d.y() >= 0.25)
                kept.append(p);
            else
                pending = p;
            run = code;
        }
    }
    if (pending)
        kept.append(*pending);
    return kept;
}

// ---------------------------------------------------------------------------
// Style
// ---------------------------------------------------------------------------

QFont labelFont(int pixelSize, bool bold = false)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A dash for each contour's elevation: the horizon solid, the higher ones
// ever finer.
QPen contourPen(const QColor &colour, double elevation)
{
    QPen pen(colour, 1.6);
    pen.setCapStyle(Qt::FlatCap);
    if (elevation > 0.0) {
        pen.setDashPattern(elevation <= 5.0    ? QList<qreal>{7.0, 3.0}
                           : elevation <= 10.0 ? QList<qreal>{3.5, 2.5}
                                               : QList<qreal>{1.0, 2.2});
    }
    return pen;
}

// A label on a pale box, so that it reads over land, sea and lines alike.
void drawLabel(QPainter &painter, QPointF at, const QString &text, const QColor &colour)
{
    const QFontMetricsF metrics(painter.font());
    const QRectF box(at.x() - 2.0, at.y() - metrics.ascent() - 1.0, metrics.horizontalAdvance(text) + 4.0,
                     metrics.height() + 2.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawRoundedRect(box, 2.0, 2.0);
    painter.setPen(colour);
    painter.drawText(at, text);
}

QString degrees(double value, QChar positive, QChar negative)
{
    const long whole = std::lround(std::abs(value));
    if (whole == 0 || whole == 180)
        return QStringLiteral("%1°").arg(whole);
    return QStringLiteral("%1°%2").arg(whole).arg(value > 0 ? positive : negative);
}

// Grid lines at least 70 pixels apart, at a round number of degrees.
double graticuleStep(double pixelsPerDegree)
{
    for (const double step : {1.0, 2.0, 5.0, 10.0, 15.0, 30.0, 45.0})
        if (step * pixelsPerDegree >= 70.0)
            return step;
    return 90.0;
}

// The label of a contour, and where it goes.
QString contourLabel(double elevation) { return QStringLiteral("%1°").arg(elevation); }
constexpr QPointF kContourLabelOffset{3.0, 12.0};

// The place for a contour's label: its northernmost point in the picture,
// away from the edges, where the label covers no label placed before it;
// none if there is no such point.
std::optional<QPointF> contourLabelPlace(const std::vector<QPolygonF> &lines, QSizeF size, QSizeF label,
                                         std::vector<QRectF> &placed)
{
    const QRectF inside(24.0, 24.0, size.width() - 48.0, size.height() - 48.0);
    std::vector<QPointF> candidates;
    for (const QPolygonF &line : lines)
        for (const QPointF &p : line)
            if (inside.contains(p))
                candidates.push_back(p);
    std::stable_sort(candidates.begin(), candidates.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    for (const QPointF &p : candidates) {
        const QRectF box(p + kContourLabelOffset - QPointF(2.0, label.height()), label + QSizeF(4.0, 4.0));
        if (std::none_of(placed.begin(), placed.end(), [&box](const QRectF &other) { return other.intersects(box); })) {
            placed.push_back(box);
            return p;
        }
    }
    return std::nullopt;
}

QFont contourLabelFont() { return labelFont(11, true); }

} // namespace

// ---------------------------------------------------------------------------
// What is kept between paints
// ---------------------------------------------------------------------------

struct MapPainter::Layers {
    std::optional<Projection> projection;

    // The land, for one land and projection.
    const Land *land = nullptr;
    std::vector<LonRange> ringRanges, coastRanges;  // for that land, whatever the projection
    bool landProjected = false;
    QPainterPath landArea, coasts;

    // The contours, for those satellites' longitudes and contours.
    std::vector<std::vector<Contour>> contours;
    bool contoursProjected = false;
    struct ContourLines {
        double elevation;
        QPainterPath path;
        std::optional<QPointF> labelAt;
    };
    std::vector<std::vector<ContourLines>> contourLines;  // per satellite

    // The routes as given, the same with continuous longitudes, and their
    // thinned lines, one for each copy in the picture.
    std::vector<std::vector<LonLat>> givenRoutes, routes;
    bool routesProjected = false;
    std::vector<std::vector<QPolygonF>> routeLines;

    void useProjection(const Projection &next)
    {
        if (projection && *projection == next)
            return;
        projection = next;
        landProjected = contoursProjected = routesProjected = false;
    }

    void useLand(const Land *next)
    {
        if (next == land && (next == nullptr || !ringRanges.empty() || next->rings.empty()))
            return;
        land = next;
        landProjected = false;
        ringRanges.clear();
        coastRanges.clear();
        if (!land)
            return;
        for (const Polyline &ring : land->rings)
            ringRanges.push_back(lonRange(ring));
        for (const Polyline &coast : land->coastlines)
            coastRanges.push_back(lonRange(coast));
    }

    void projectLand()
    {
        if (landProjected)
            return;
        landProjected = true;
        landArea = QPainterPath();
        landArea.setFillRule(Qt::OddEvenFill);
        coasts = QPainterPath();
        if (!land)
            return;
        for (std::size_t i = 0; i < land->rings.size(); ++i) {
            forEachCopy(ringRanges[i], *projection, [&](double shift) {
                landArea.addPolygon(projected(land->rings[i], *projection, shift));
                landArea.closeSubpath();
            });
        }
        for (std::size_t i = 0; i < land->coastlines.size(); ++i) {
            forEachCopy(coastRanges[i], *projection,
                        [&](double shift) { coasts.addPolygon(projected(land->coastlines[i], *projection, shift)); });
        }
    }

    void useSatellites(const std::vector<MapSatellite> &satellites)
    {
        bool same = contours.size() == satellites.size();
        for (std::size_t i = 0; same && i < satellites.size(); ++i)
            same = contours[i] == satellites[i].contours;
        if (same)
            return;
        contours.clear();
        for (const MapSatellite &satellite : satellites)
            contours.push_back(satellite.contours);
        contoursProjected = false;
    }

    void projectContours()
    {
        if (contoursProjected)
            return;
        contoursProjected = true;
        contourLines.clear();
        const QSizeF size(projection->width(), projection->height());
        const QFontMetricsF metrics(contourLabelFont());
        std::vector<QRectF> placed;
        for (const std::vector<Contour> &satellite : contours) {
            std::vector<ContourLines> &lines = contourLines.emplace_back();
            for (const Contour &contour : satellite) {
                std::vector<QPolygonF> polygons;
                for (const Polyline &piece : contour.pieces) {
                    if (piece.size() < 2)
                        continue;
                    forEachCopy(lonRange(piece), *projection,
                                [&](double shift) { polygons.push_back(projected(piece, *projection, shift)); });
                }
                QPainterPath path;
                for (const QPolygonF &polygon : polygons)
                    path.addPolygon(polygon);
                const QSizeF label(metrics.horizontalAdvance(contourLabel(contour.elevation)), metrics.height());
                lines.push_back({contour.elevation, path, contourLabelPlace(polygons, size, label, placed)});
            }
        }
    }

    void useRoutes(const std::vector<MapRoute> &next)
    {
        bool same = givenRoutes.size() == next.size();
        for (std::size_t i = 0; same && i < next.size(); ++i)
            same = givenRoutes[i] == next[i].points;
        if (same)
            return;
        givenRoutes.clear();
        routes.clear();
        for (const MapRoute &route : next) {
            givenRoutes.push_back(route.points);
            routes.push_back(unwrapped(route.points));
        }
        routesProjected = false;
    }

    void projectRoutes()
    {
        if (routesProjected)
            return;
        routesProjected = true;
        routeLines.clear();
        for (const std::vector<LonLat> &route : routes) {
            std::vector<QPolygonF> &lines = routeLines.emplace_back();
            if (route.empty())
                continue;
            forEachCopy(lonRange(route), *projection,
                        [&](double shift) { lines.push_back(thinned(route, *projection, shift)); });
        }
    }
};

MapPainter::MapPainter() : layers_(std::make_unique<Layers>()) {}
MapPainter::~MapPainter() = default;

namespace {

void paintGraticule(QPainter &painter, const Projection &projection)
{
    const ViewBox &visible = projection.visible();
    const double step = graticuleStep(projection.pixelsPerDegree());
    const double top = projection.toPixel({0.0, std::min(visible.north, 90.0)}).y;
    const double bottom = projection.toPixel({0.0, std::max(visible.south, -90.0)}).y;

    QPainterPath lines;
    for (double lon = std::ceil(visible.west / step) * step; lon <= visible.east; lon += step) {
        const double x = projection.toPixel({lon, 0.0}).x;
        lines.moveTo(x, top);
        lines.lineTo(x, bottom);
    }
    for (double lat = std::ceil(std::max(visible.south, -90.0) / step) * step; lat <= std::min(visible.north, 90.0);
         lat += step) {
        const double y = projection.toPixel({0.0, lat}).y;
        lines.moveTo(0.0, y);
        lines.lineTo(projection.width(), y);
    }
    QPen pen(colours::graticule, 1.0);
    pen.setCosmetic(true);
    painter.strokePath(lines, pen);

    // The degrees along the bottom and the left edge.
    painter.setFont(labelFont(10));
    painter.setPen(colours::graticuleText);
    const QFontMetricsF metrics(painter.font());
    const double labelY = std::min(bottom, projection.height()) - 4.0;
    for (double lon = std::ceil(visible.west / step) * step; lon <= visible.east; lon += step) {
        const QString text = degrees(normalisedLongitude(lon), u'E', u'W');
        const double x = projection.toPixel({lon, 0.0}).x + 3.0;
        if (x + metrics.horizontalAdvance(text) < projection.width() && x > 40.0)
            painter.drawText(QPointF(x, labelY), text);
    }
    for (double lat = std::ceil(std::max(visible.south, -90.0) / step) * step; lat <= std::min(visible.north, 90.0);
         lat += step) {
        const double y = projection.toPixel({0.0, lat}).y - 3.0;
        if (y > metrics.height() && y < labelY - metrics.height())
            painter.drawText(QPointF(4.0, y), degrees(lat, u'N', u'S'));
    }
}

// A point drawn at each of its copies in the picture.
template <typename Draw>
void atEachCopy(LonLat point, const Projection &projection, Draw draw)
{
    const LonLat wrapped{normalisedLongitude(point.lon), point.lat};
    forEachCopy({wrapped.lon, wrapped.lon}, projection,
                [&](double shift) { draw(pixel(projection, wrapped, shift)); });
}

void paintSatellite(QPainter &painter, const Projection &projection, const MapSatellite &satellite)
{
    atEachCopy(subSatellitePoint(satellite.longitude), projection, [&](QPointF p) {
        const QPolygonF diamond{{p.x(), p.y() - 7.0}, {p.x() + 6.0, p.y()}, {p.x(), p.y() + 7.0}, {p.x() - 6.0, p.y()}};
        painter.setPen(QPen(Qt::white, 1.5));
        painter.setBrush(satellite.colour);
        painter.drawPolygon(diamond);
        painter.setFont(labelFont(12, true));
        drawLabel(painter, {p.x() + 9.0, p.y() + 4.0}, satellite.name, satellite.colour);
    });
}

void paintMarker(QPainter &painter, const Projection &projection, const MapMarker &marker)
{
    atEachCopy(marker.position, projection, [&](QPointF p) {
        painter.setPen(QPen(colours::marker, 1.5));
        painter.setBrush(Qt::white);
        painter.drawEllipse(p, 4.0, 4.0);
        if (!marker.label.isEmpty()) {
            painter.setFont(labelFont(11));
            drawLabel(painter, {p.x() + 7.0, p.y() - 5.0}, marker.label, colours::marker);
        }
    });
}

void paintShip(QPainter &painter, const Projection &projection, LonLat ship)
{
    atEachCopy(ship, projection, [&](QPointF p) {
        painter.setPen(QPen(Qt::white, 2.0));
        painter.setBrush(colours::ship);
        painter.drawEllipse(p, 6.5, 6.5);
        painter.setFont(labelFont(12, true));
        drawLabel(painter, {p.x() + 10.0, p.y() - 6.0}, QStringLiteral("Statek"), colours::ship);
    });
}

} // namespace

void MapPainter::paint(QPainter &painter, const QRectF &target, const MapData &data)
{
    Layers &layers = *layers_;
    const Projection projection(data.view, target.width(), target.height());
    layers.useProjection(projection);
    layers.useLand(data.land);
    layers.useSatellites(data.satellites);
    layers.useRoutes(data.routes);

    painter.save();
    painter.setClipRect(target);
    painter.translate(target.topLeft());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // Sea between the poles, and what lies beyond them.
    const double north = projection.toPixel({0.0, 90.0}).y, south = projection.toPixel({0.0, -90.0}).y;
    painter.fillRect(QRectF(0.0, 0.0, projection.width(), projection.height()), colours::beyondPoles);
    painter.fillRect(QRectF(0.0, north, projection.width(), south - north), colours::sea);

    layers.projectLand();
    painter.fillPath(layers.landArea, colours::land);
    QPen coastPen(colours::coast, 1.0);
    coastPen.setCosmetic(true);
    painter.strokePath(layers.coasts, coastPen);

    paintGraticule(painter, projection);

    layers.projectContours();
    for (std::size_t i = 0; i < data.satellites.size(); ++i) {
        for (const Layers::ContourLines &contour : layers.contourLines[i])
            painter.strokePath(contour.path, contourPen(data.satellites[i].colour, contour.elevation));
    }
    painter.setFont(contourLabelFont());
    for (std::size_t i = 0; i < data.satellites.size(); ++i) {
        for (const Layers::ContourLines &contour : layers.contourLines[i]) {
            if (contour.labelAt)
                drawLabel(painter, *contour.labelAt + kContourLabelOffset, contourLabel(contour.elevation),
                          data.satellites[i].colour);
        }
    }
    for (const MapSatellite &satellite : data.satellites)
        paintSatellite(painter, projection, satellite);

    layers.projectRoutes();
    for (std::size_t i = 0; i < data.routes.size(); ++i) {
        QPen pen(data.routes[i].colour, 2.5);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        for (const QPolygonF &line : layers.routeLines[i])
            painter.drawPolyline(line);
    }

    for (const MapMarker &marker : data.markers)
        paintMarker(painter, projection, marker);
    if (data.ship)
        paintShip(painter, projection, *data.ship);
    painter.restore();
}

void paintMap(QPainter &painter, const QRectF &target, const MapData &data)
{
    MapPainter once;
    once.paint(painter, target, data);
}

MapSatellite mapSatellite(const QString &name, double longitude, const QColor &colour)
{
    return {name, longitude, colour, coverageContours(longitude)};
}

// ---------------------------------------------------------------------------
// In words
// ---------------------------------------------------------------------------

namespace {

QString angleText(double value, QChar positive, QChar negative)
{
    // Tenths of a minute, so that 59,96′ carries into the degrees.
    const long tenths = std::lround(std::abs(value) * 600.0);
    const QString text = QStringLiteral("%1°%2,%3′").arg(tenths / 600).arg(tenths % 600 / 10, 2, 10, QChar(u'0')).arg(tenths % 10);
    return tenths == 0 ? text : text + u' ' + (value < 0 ? negative : positive);
}

QString pointsText(std::size_t count)
{
    const std::size_t ones = count % 10, tens = count % 100;
    const QString number = QLocale(QLocale::Polish).toString(static_cast<qulonglong>(count));
    if (count == 1)
        return number + QStringLiteral(" punkt");
    if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
        return number + QStringLiteral(" punkty");
    return number + QStringLiteral(" punktów");
}

// "a, b i c"
QString listed(const QStringList &items)
{
    if (items.size() <= 1)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" i ") + items.back();
}

bool inView(LonLat point, const ViewBox &view)
{
    const double lon = view.west + std::fmod(std::fmod(point.lon - view.west, 360.0) + 360.0, 360.0);
    return lon <= view.east && point.lat >= view.south && point.lat <= view.north;
}

} // namespace

QString positionText(LonLat position)
{
    return angleText(position.lat, u'N', u'S') + u' ' +
           angleText(normalisedLongitude(position.lon), u'E', u'W');
}

QString describeMap(const MapData &data)
{
    QStringList sentences;
    const ViewBox &view = data.view;
    if (view.width() >= 360.0 && view.height() >= 180.0) {
        sentences << QStringLiteral("Mapa całego świata.");
    } else {
        sentences << QStringLiteral("Mapa od %1 do %2 i od %3 do %4.")
                         .arg(degrees(normalisedLongitude(view.west), u'E', u'W'),
                              degrees(normalisedLongitude(view.east), u'E', u'W'),
                              degrees(std::max(view.south, -90.0), u'N', u'S'),
                              degrees(std::min(view.north, 90.0), u'N', u'S'));
    }

    for (const MapRoute &route : data.routes) {
        if (route.points.empty())
            continue;
        const QString name = route.name.isEmpty() ? QString() : QStringLiteral(" „%1”").arg(route.name);
        sentences << QStringLiteral("Trasa%1 z %2 do %3 (%4).")
                         .arg(name, positionText(route.points.front()), positionText(route.points.back()),
                              pointsText(route.points.size()));
    }

    if (!data.satellites.empty()) {
        QStringList satellites;
        std::set<double> elevations;
        for (const MapSatellite &satellite : data.satellites) {
            satellites << QStringLiteral("%1 nad %2")
                              .arg(satellite.name, angleText(normalisedLongitude(satellite.longitude), u'E', u'W'));
            for (const Contour &contour : satellite.contours)
                elevations.insert(contour.elevation);
        }
        sentences << QStringLiteral("Satelity, każdy nad punktem na równiku: %1.").arg(listed(satellites));
        if (!elevations.empty()) {
            QStringList levels;
            for (const double elevation : elevations)
                levels << QStringLiteral("%1°").arg(elevation);
            sentences << QStringLiteral("Kontury zasięgu przy elewacji %1.").arg(listed(levels));
        }
    }

    if (data.ship) {
        sentences << QStringLiteral("Statek: %1%2.")
                         .arg(positionText(*data.ship),
                              inView(*data.ship, view) ? QString() : QStringLiteral(", poza widokiem"));
    }
    if (!data.markers.empty()) {
        QStringList markers;
        for (const MapMarker &marker : data.markers)
            markers << (marker.label.isEmpty() ? positionText(marker.position)
                                               : QStringLiteral("%1 (%2)").arg(marker.label, positionText(marker.position)));
        sentences << QStringLiteral("Znaczniki: %1.").arg(markers.join(QStringLiteral("; ")));
    }
    return sentences.join(u' ');
}

} // namespace worldmap
