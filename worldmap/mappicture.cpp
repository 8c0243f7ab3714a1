#include "worldmap/mappicture.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QStringList>

#include <algorithm>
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

// A point at each of its copies in the picture.
template <typename Draw> void atEachCopy(LonLat point, const Projection &projection, Draw draw)
{
    const LonLat wrapped{normalisedLongitude(point.lon), point.lat};
    forEachCopy({wrapped.lon, wrapped.lon}, projection, [&](double shift) {
        const PixelPoint p = projection.toPixel({wrapped.lon + shift, wrapped.lat});
        draw(QPointF(p.x, p.y));
    });
}

// How far, in pixels, a simplified line may stray from the line as given.
constexpr double kLineTolerance = 0.3;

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

// The line with as few of its points as keep it within `tolerance` pixels of
// where it was (Douglas and Peucker): a straight stretch of many points
// becomes its two ends.
QPolygonF simplified(const QPolygonF &line, double tolerance)
{
    if (line.size() < 3)
        return line;
    std::vector<bool> keep(static_cast<std::size_t>(line.size()), false);
    keep.front() = keep.back() = true;
    std::vector<std::pair<qsizetype, qsizetype>> stretches{{0, line.size() - 1}};
    while (!stretches.empty()) {
        const auto [first, last] = stretches.back();
        stretches.pop_back();
        const QPointF a = line[first], d = line[last] - a;
        const double length = std::hypot(d.x(), d.y());
        double farthest = -1.0;
        qsizetype at = first;
        for (qsizetype i = first + 1; i < last; ++i) {
            const QPointF v = line[i] - a;
            // The distance from the chord, or from its start where it has no length.
            const double off =
                length > 0.0 ? std::abs(v.x() * d.y() - v.y() * d.x()) / length : std::hypot(v.x(), v.y());
            if (off > farthest) {
                farthest = off;
                at = i;
            }
        }
        if (farthest > tolerance) {
            keep[static_cast<std::size_t>(at)] = true;
            stretches.emplace_back(first, at);
            stretches.emplace_back(at, last);
        }
    }
    QPolygonF result;
    for (qsizetype i = 0; i < line.size(); ++i)
        if (keep[static_cast<std::size_t>(i)])
            result.append(line[i]);
    return result;
}

// A long line, such as a route of a point a minute, as few points as draw
// it the same: a run of points beyond one side of the picture becomes its
// two ends (what lies between stays beyond that side), a point within half a
// pixel of the last one kept is left out, and the rest is simplified to a
// third of a pixel.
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
    return simplified(kept, kLineTolerance);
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

// A contour's line as an area to fill, its dashes cut out: the horizon
// solid, the higher elevations ever finer. Filling it is quicker than
// stroking the dashes at every paint.
QPainterPath contourOutline(const QPainterPath &line, double elevation)
{
    QPainterPathStroker stroker;
    stroker.setWidth(1.6);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::BevelJoin);
    if (elevation > 0.0) {
        stroker.setDashPattern(elevation <= 5.0    ? QList<qreal>{7.0, 3.0}
                               : elevation <= 10.0 ? QList<qreal>{3.5, 2.5}
                                                   : QList<qreal>{1.0, 2.2});
    }
    return stroker.createStroke(line);
}

// The pale box of a label whose text starts at `at` on its baseline.
QRectF labelBox(const QFontMetricsF &metrics, QPointF at, const QString &text)
{
    return {at.x() - 2.0, at.y() - metrics.ascent() - 1.0, metrics.horizontalAdvance(text) + 4.0,
            metrics.height() + 2.0};
}

// A label on a pale box, so that it reads over land, sea and lines alike.
void drawLabelIn(QPainter &painter, const QRectF &box, const QString &text, const QColor &colour)
{
    const QFontMetricsF metrics(painter.font());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawRoundedRect(box, 2.0, 2.0);
    painter.setPen(colour);
    painter.drawText(QPointF(box.left() + 2.0, box.top() + 1.0 + metrics.ascent()), text);
}

void drawLabel(QPainter &painter, QPointF at, const QString &text, const QColor &colour)
{
    drawLabelIn(painter, labelBox(QFontMetricsF(painter.font()), at, text), text, colour);
}

// The labels' fonts: a satellite's name, a marker's and the ship's.
QFont satelliteFont() { return labelFont(12, true); }
QFont markerFont() { return labelFont(11); }
QFont shipFont() { return labelFont(12, true); }

// How far from their points the marks reach: a satellite's diamond, a
// marker's ring and the ship's dot, each with its outline.
constexpr double kDiamondReach = 8.0;
constexpr double kMarkerReach = 5.5;
constexpr double kShipReach = 8.0;

QRectF around(QPointF p, double reach) { return {p.x() - reach, p.y() - reach, 2.0 * reach, 2.0 * reach}; }

// The places tried for a label of `size` beside a mark at `p` that reaches
// `reach` pixels: `first`, where it has always gone, then to the right,
// the left, above, below and at the four corners.
std::vector<QRectF> placesAround(QPointF p, QSizeF size, double reach, const QRectF &first)
{
    const double w = size.width(), h = size.height(), corner = reach * 0.75;
    return {first,
            {p.x() + reach, p.y() - h / 2.0, w, h},
            {p.x() - reach - w, p.y() - h / 2.0, w, h},
            {p.x() - w / 2.0, p.y() - reach - h, w, h},
            {p.x() - w / 2.0, p.y() + reach, w, h},
            {p.x() + corner, p.y() - corner - h, w, h},
            {p.x() + corner, p.y() + corner, w, h},
            {p.x() - corner - w, p.y() - corner - h, w, h},
            {p.x() - corner - w, p.y() + corner, w, h}};
}

bool overlapsAny(const QRectF &box, const std::vector<QRectF> &taken)
{
    return std::any_of(taken.begin(), taken.end(), [&box](const QRectF &other) { return box.intersects(other); });
}

// The first place that overlaps nothing taken and lies in the picture,
// else the first that overlaps nothing; none when every place overlaps.
std::optional<QRectF> freePlace(const std::vector<QRectF> &places, const std::vector<QRectF> &taken, QSizeF picture)
{
    const QRectF inside(QPointF(0.0, 0.0), picture);
    for (const bool needInside : {true, false})
        for (const QRectF &place : places)
            if ((!needInside || inside.contains(place)) && !overlapsAny(place, taken))
                return place;
    return std::nullopt;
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

// The map's lines in pixels for one projection, and the picture of all that
// stays put while the ship moves: the sea, land, grid, contours, satellites
// and routes.
struct MapPainter::Layers {
    std::optional<Projection> projection;
    const Land *land = nullptr;
    std::vector<MapSatellite> satellites;
    std::vector<MapRoute> routes;
    std::vector<std::vector<LonLat>> unwrappedRoutes;  // the routes' longitudes made continuous

    // In pixels.
    QPainterPath landArea, coasts;
    struct ContourLines {
        double elevation;
        QPainterPath outline;  // see contourOutline
        std::optional<QPointF> labelAt;
    };
    std::vector<std::vector<ContourLines>> contourLines;  // per satellite
    // The satellites' names where they go (MapLabel::item: the satellite),
    // each copy in the picture; the satellites whose names found no room
    // at a point in the picture.
    std::vector<MapLabel> satelliteNames;
    std::vector<std::size_t> unnamedSatellites;
    // What a marker's label may not cover: the satellites' names, their
    // diamonds and the contours' labels.
    std::vector<QRectF> taken;
    std::vector<std::vector<QPolygonF>> routeLines;       // per route, a line for each copy in the picture

    QImage background;  // null when it must be painted again

    // All that stays put while the ship moves.
    void paintBackground(QPainter &painter) const;
    // The labels with the markers' and the ship's placed among them.
    MapLabels placeForeground(const MapData &data) const;

    // Takes the data and the projection; what differs from the last paint
    // is projected again.
    void use(const Projection &nextProjection, const MapData &data)
    {
        const bool newProjection = !projection || !(*projection == nextProjection);
        projection = nextProjection;
        if (newProjection || land != data.land) {
            land = data.land;
            projectLand();
            background = QImage();
        }
        if (newProjection || satellites != data.satellites) {
            satellites = data.satellites;
            projectContours();
            background = QImage();
        }
        if (routes != data.routes) {
            routes = data.routes;
            unwrappedRoutes.clear();
            for (const MapRoute &route : routes)
                unwrappedRoutes.push_back(unwrapped(route.points));
            projectRoutes();
            background = QImage();
        } else if (newProjection) {
            projectRoutes();
        }
    }

    void projectLand()
    {
        landArea = QPainterPath();
        landArea.setFillRule(Qt::OddEvenFill);
        coasts = QPainterPath();
        if (!land)
            return;
        for (const Polyline &ring : land->rings) {
            forEachCopy(lonRange(ring), *projection, [&](double shift) {
                landArea.addPolygon(projected(ring, *projection, shift));
                landArea.closeSubpath();
            });
        }
        for (const Polyline &coast : land->coastlines) {
            forEachCopy(lonRange(coast), *projection,
                        [&](double shift) { coasts.addPolygon(projected(coast, *projection, shift)); });
        }
    }

    // Each satellite's name beside its diamond, where it covers no other
    // name and no other diamond: at each copy of its point, in the
    // satellites' order.
    void placeSatelliteNames(std::vector<QRectF> &placed)
    {
        satelliteNames.clear();
        unnamedSatellites.clear();
        const QSizeF size(projection->width(), projection->height());
        const QRectF picture(QPointF(0.0, 0.0), size);
        std::vector<QPointF> diamonds;
        for (const MapSatellite &satellite : satellites)
            atEachCopy(subSatellitePoint(satellite.longitude), *projection, [&](QPointF p) { diamonds.push_back(p); });
        const QFontMetricsF metrics(satelliteFont());
        for (std::size_t i = 0; i < satellites.size(); ++i) {
            const QString &name = satellites[i].name;
            bool named = true;
            atEachCopy(subSatellitePoint(satellites[i].longitude), *projection, [&](QPointF p) {
                const QRectF first = labelBox(metrics, {p.x() + 9.0, p.y() + 4.0}, name);
                std::vector<QRectF> taken = placed;
                for (const QPointF &q : diamonds)
                    if (q != p)
                        taken.push_back(around(q, kDiamondReach));
                if (const auto box = freePlace(placesAround(p, first.size(), kDiamondReach, first), taken, size)) {
                    satelliteNames.push_back({MapLabel::Kind::Satellite, name, *box, i});
                    placed.push_back(*box);
                } else if (picture.contains(p)) {
                    named = false;
                }
            });
            if (!named)
                unnamedSatellites.push_back(i);
        }
        for (const QPointF &q : diamonds)
            placed.push_back(around(q, kDiamondReach));
    }

    void projectContours()
    {
        contourLines.clear();
        const QSizeF size(projection->width(), projection->height());
        const QFontMetricsF metrics(contourLabelFont());
        std::vector<QRectF> placed;
        placeSatelliteNames(placed);
        for (const MapSatellite &satellite : satellites) {
            std::vector<ContourLines> &lines = contourLines.emplace_back();
            for (const Contour &contour : satellite.contours) {
                std::vector<QPolygonF> polygons;
                for (const Polyline &piece : contour.pieces) {
                    if (piece.size() < 2)
                        continue;
                    forEachCopy(lonRange(piece), *projection, [&](double shift) {
                        polygons.push_back(simplified(projected(piece, *projection, shift), kLineTolerance));
                    });
                }
                QPainterPath path;
                for (const QPolygonF &polygon : polygons)
                    path.addPolygon(polygon);
                const QSizeF label(metrics.horizontalAdvance(contourLabel(contour.elevation)), metrics.height());
                lines.push_back({contour.elevation, contourOutline(path, contour.elevation),
                                 contourLabelPlace(polygons, size, label, placed)});
                if (lines.back().labelAt)
                    placed.push_back(labelBox(metrics, *lines.back().labelAt + kContourLabelOffset,
                                              contourLabel(contour.elevation)));
            }
        }
        taken = std::move(placed);
    }

    void projectRoutes()
    {
        routeLines.clear();
        for (const std::vector<LonLat> &route : unwrappedRoutes) {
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

    // Lines a pixel wide on whole pixels: crisp, and quicker than stroked.
    for (double lon = std::ceil(visible.west / step) * step; lon <= visible.east; lon += step) {
        const double x = std::floor(projection.toPixel({lon, 0.0}).x);
        painter.fillRect(QRectF(x, std::round(top), 1.0, std::round(bottom) - std::round(top)), colours::graticule);
    }
    for (double lat = std::ceil(std::max(visible.south, -90.0) / step) * step; lat <= std::min(visible.north, 90.0);
         lat += step) {
        const double y = std::floor(projection.toPixel({0.0, lat}).y);
        painter.fillRect(QRectF(0.0, y, std::ceil(projection.width()), 1.0), colours::graticule);
    }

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

void paintDiamond(QPainter &painter, const Projection &projection, const MapSatellite &satellite)
{
    atEachCopy(subSatellitePoint(satellite.longitude), projection, [&](QPointF p) {
        const QPolygonF diamond{{p.x(), p.y() - 7.0}, {p.x() + 6.0, p.y()}, {p.x(), p.y() + 7.0}, {p.x() - 6.0, p.y()}};
        painter.setPen(QPen(Qt::white, 1.5));
        painter.setBrush(satellite.colour);
        painter.drawPolygon(diamond);
    });
}

QString shipText() { return QCoreApplication::translate("worldmap::WorldMapView", "Statek"); }

}  // namespace

// The markers' labels, each beside its ring where it covers nothing of the
// map's labels and marks and no other marker's label, in the markers'
// order; then the ship's, where it covers none of those, else where it has
// always gone.
MapLabels MapPainter::Layers::placeForeground(const MapData &data) const
{
    MapLabels out;
    out.labels = satelliteNames;
    out.unlabelledSatellites = unnamedSatellites;
    const QSizeF size(projection->width(), projection->height());
    const QRectF picture(QPointF(0.0, 0.0), size);
    std::vector<QRectF> placed = taken;
    std::vector<QPointF> rings;
    for (const MapMarker &marker : data.markers)
        atEachCopy(marker.position, *projection, [&](QPointF p) { rings.push_back(p); });
    for (const QPointF &q : rings)
        placed.push_back(around(q, kMarkerReach));
    const QFontMetricsF markerMetrics(markerFont());
    for (std::size_t i = 0; i < data.markers.size(); ++i) {
        const MapMarker &marker = data.markers[i];
        if (marker.label.isEmpty())
            continue;
        bool labelled = true;
        atEachCopy(marker.position, *projection, [&](QPointF p) {
            const QRectF first = labelBox(markerMetrics, {p.x() + 7.0, p.y() - 5.0}, marker.label);
            std::vector<QRectF> others;
            for (const QRectF &box : placed)
                if (box != around(p, kMarkerReach))
                    others.push_back(box);
            if (const auto box = freePlace(placesAround(p, first.size(), kMarkerReach, first), others, size)) {
                out.labels.push_back({MapLabel::Kind::Marker, marker.label, *box, i});
                placed.push_back(*box);
            } else if (picture.contains(p)) {
                labelled = false;
            }
        });
        if (!labelled)
            out.unlabelledMarkers.push_back(i);
    }
    if (data.ship) {
        const QFontMetricsF shipMetrics(shipFont());
        const QString text = shipText();
        atEachCopy(*data.ship, *projection, [&](QPointF p) {
            const QRectF first = labelBox(shipMetrics, {p.x() + 10.0, p.y() - 6.0}, text);
            const std::optional<QRectF> box = freePlace(placesAround(p, first.size(), kShipReach, first), placed, size);
            out.labels.push_back({MapLabel::Kind::Ship, text, box.value_or(first), 0});
        });
    }
    return out;
}

void MapPainter::Layers::paintBackground(QPainter &painter) const
{
    const Projection &projection = *this->projection;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // Sea between the poles, and what lies beyond them.
    const double north = projection.toPixel({0.0, 90.0}).y, south = projection.toPixel({0.0, -90.0}).y;
    painter.fillRect(QRectF(0.0, 0.0, projection.width(), projection.height()), colours::beyondPoles);
    painter.fillRect(QRectF(0.0, north, projection.width(), south - north), colours::sea);

    // The coast's line covers the land's edge: the land is filled without
    // antialiasing, which is much quicker.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(landArea, colours::land);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen coastPen(colours::coast, 1.0);
    coastPen.setCosmetic(true);
    painter.strokePath(coasts, coastPen);

    paintGraticule(painter, projection);

    for (std::size_t i = 0; i < satellites.size(); ++i) {
        for (const ContourLines &contour : contourLines[i])
            painter.fillPath(contour.outline, satellites[i].colour);
    }
    painter.setFont(contourLabelFont());
    for (std::size_t i = 0; i < satellites.size(); ++i) {
        for (const ContourLines &contour : contourLines[i]) {
            if (contour.labelAt)
                drawLabel(painter, *contour.labelAt + kContourLabelOffset, contourLabel(contour.elevation),
                          satellites[i].colour);
        }
    }
    for (const MapSatellite &satellite : satellites)
        paintDiamond(painter, projection, satellite);
    painter.setFont(satelliteFont());
    for (const MapLabel &name : satelliteNames)
        drawLabelIn(painter, name.box, name.text, satellites[name.item].colour);

    for (std::size_t i = 0; i < routes.size(); ++i) {
        QPen pen(routes[i].colour, 2.5);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        for (const QPolygonF &line : routeLines[i])
            painter.drawPolyline(line);
    }
}

void MapPainter::paint(QPainter &painter, const QRectF &target, const MapData &data)
{
    Layers &layers = *layers_;
    const Projection projection(data.view, target.width(), target.height());
    layers.use(projection, data);

    painter.save();
    painter.setClipRect(target);
    painter.translate(target.topLeft());
    // The background is kept as an image where the painter draws it pixel
    // for pixel; under a scale or a turn it is painted anew.
    if (painter.worldTransform().type() <= QTransform::TxTranslate) {
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
        if (layers.background.isNull() || layers.background.devicePixelRatio() != ratio) {
            layers.background = QImage(QSizeF(projection.width() * ratio, projection.height() * ratio).toSize(),
                                       QImage::Format_ARGB32_Premultiplied);
            layers.background.setDevicePixelRatio(ratio);
            QPainter backgroundPainter(&layers.background);
            layers.paintBackground(backgroundPainter);
        }
        painter.drawImage(QPointF(0.0, 0.0), layers.background);
    } else {
        layers.paintBackground(painter);
    }

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const MapLabels labels = layers.placeForeground(data);
    painter.setPen(QPen(colours::marker, 1.5));
    painter.setBrush(Qt::white);
    for (const MapMarker &marker : data.markers)
        atEachCopy(marker.position, projection, [&](QPointF p) { painter.drawEllipse(p, 4.0, 4.0); });
    painter.setFont(markerFont());
    for (const MapLabel &label : labels.labels)
        if (label.kind == MapLabel::Kind::Marker)
            drawLabelIn(painter, label.box, label.text, colours::marker);
    if (data.ship) {
        painter.setPen(QPen(Qt::white, 2.0));
        painter.setBrush(colours::ship);
        atEachCopy(*data.ship, projection, [&](QPointF p) { painter.drawEllipse(p, 6.5, 6.5); });
        painter.setFont(shipFont());
        for (const MapLabel &label : labels.labels)
            if (label.kind == MapLabel::Kind::Ship)
                drawLabelIn(painter, label.box, label.text, colours::ship);
    }
    painter.restore();
}

MapLabels MapPainter::labels(const QSizeF &size, const MapData &data)
{
    Layers &layers = *layers_;
    layers.use(Projection(data.view, size.width(), size.height()), data);
    return layers.placeForeground(data);
}

MapLabels mapLabels(const MapData &data, const QSizeF &size)
{
    MapPainter once;
    return once.labels(size, data);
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
    const QString text =
        QStringLiteral("%1°%2,%3′").arg(tenths / 600).arg(tenths % 600 / 10, 2, 10, QChar(u'0')).arg(tenths % 10);
    return tenths == 0 ? text : text + u' ' + (value < 0 ? negative : positive);
}

// The count of a route's points, in the form Polish gives the number: one,
// two to four (but not twelve to fourteen), and the rest; English tells
// only one from the rest.
QString pointsText(std::size_t count)
{
    const std::size_t ones = count % 10, tens = count % 100;
    const QString number = QLocale(QLocale::Polish).toString(static_cast<qulonglong>(count));
    if (count == 1)
        return QCoreApplication::translate("worldmap::WorldMapView", "%1 punkt").arg(number);
    if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
        return QCoreApplication::translate("worldmap::WorldMapView", "%1 punkty").arg(number);
    return QCoreApplication::translate("worldmap::WorldMapView", "%1 punktów").arg(number);
}

// "a, b i c"
QString listed(const QStringList &items)
{
    if (items.size() <= 1)
        return items.join(QString());
    return QCoreApplication::translate("worldmap::WorldMapView", "%1 i %2")
        .arg(items.mid(0, items.size() - 1).join(QStringLiteral(", ")), items.back());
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
        sentences << QCoreApplication::translate("worldmap::WorldMapView", "Mapa całego świata.");
    } else {
        sentences << QCoreApplication::translate("worldmap::WorldMapView", "Mapa od %1 do %2 i od %3 do %4.")
                         .arg(degrees(normalisedLongitude(view.west), u'E', u'W'),
                              degrees(normalisedLongitude(view.east), u'E', u'W'),
                              degrees(std::max(view.south, -90.0), u'N', u'S'),
                              degrees(std::min(view.north, 90.0), u'N', u'S'));
    }

    for (const MapRoute &route : data.routes) {
        if (route.points.empty())
            continue;
        const QString from = positionText(route.points.front()), to = positionText(route.points.back()),
                      points = pointsText(route.points.size());
        sentences << (route.name.isEmpty()
                          ? QCoreApplication::translate("worldmap::WorldMapView", "Trasa z %1 do %2 (%3).")
                                .arg(from, to, points)
                          : QCoreApplication::translate("worldmap::WorldMapView", "Trasa „%1” z %2 do %3 (%4).")
                                .arg(route.name, from, to, points));
    }

    if (!data.satellites.empty()) {
        QStringList satellites;
        std::set<double> elevations;
        for (const MapSatellite &satellite : data.satellites) {
            satellites << QCoreApplication::translate("worldmap::WorldMapView", "%1 nad %2")
                              .arg(satellite.name, angleText(normalisedLongitude(satellite.longitude), u'E', u'W'));
            for (const Contour &contour : satellite.contours)
                elevations.insert(contour.elevation);
        }
        sentences << QCoreApplication::translate("worldmap::WorldMapView",
                                                 "Satelity, każdy nad punktem na równiku: %1.")
                         .arg(listed(satellites));
        if (!elevations.empty()) {
            QStringList levels;
            for (const double elevation : elevations)
                levels << QStringLiteral("%1°").arg(elevation);
            sentences << QCoreApplication::translate("worldmap::WorldMapView", "Kontury zasięgu przy elewacji %1.")
                             .arg(listed(levels));
        }
    }

    if (data.ship) {
        sentences << (inView(*data.ship, view)
                          ? QCoreApplication::translate("worldmap::WorldMapView", "Statek: %1.")
                          : QCoreApplication::translate("worldmap::WorldMapView", "Statek: %1, poza widokiem."))
                         .arg(positionText(*data.ship));
    }
    if (!data.markers.empty()) {
        QStringList markers;
        for (const MapMarker &marker : data.markers)
            markers << (marker.label.isEmpty()
                            ? positionText(marker.position)
                            : QStringLiteral("%1 (%2)").arg(marker.label, positionText(marker.position)));
        sentences << QCoreApplication::translate("worldmap::WorldMapView", "Znaczniki: %1.")
                         .arg(markers.join(QStringLiteral("; ")));
    }
    return sentences.join(u' ');
}

} // namespace worldmap
