#include "pointing/skyview.h"

#include "platform/regionalseparator.h"
#include "pointing/configuration.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pointing {

namespace {

constexpr double margin = 22;         // room for the labels around the rim
constexpr double belowHorizonGap = 9;  // how far outside the rim
constexpr double dotRadius = 5.5;

QString fromUtf8(const std::string &text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QString degreesText(double value, const QString &separator)
{
    return QString::number(value, 'f', 0 == std::fmod(value, 1.0) ? 0 : 1).replace(u'.', separator) + u'°';
}

// Qt's arcs count degrees anticlockwise from three o'clock; the view
// counts them clockwise from the top.
double qtAngle(double screenBearing) { return 90.0 - screenBearing; }

double clockwiseSpan(double from, double to)
{
    const double span = std::fmod(to - from + 360.0, 360.0);
    return span == 0 ? 360.0 : span;
}

void drawZones(QPainter &p, const SkyGeometry &g, const SkyPicture &picture)
{
    const QPointF c = g.centre();
    const double outer = g.radius();
    const QRectF outerBox(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer);
    for (const SkyZone &zone : picture.zones) {
        const double inner = zone.elevation >= 90 ? 0.0 : g.radiusFor(zone.elevation);
        const double span = clockwiseSpan(zone.from, zone.to);
        QPainterPath path;
        path.arcMoveTo(outerBox, qtAngle(zone.from));
        path.arcTo(outerBox, qtAngle(zone.from), -span);
        if (inner > 0) {
            const QRectF innerBox(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner);
            path.arcTo(innerBox, qtAngle(zone.to), span);
        } else {
            path.lineTo(c);
        }
        path.closeSubpath();
        p.setPen(QPen(skyColours::blocked, 1));
        p.setBrush(skyColours::zone);
        p.drawPath(path);
    }
}

// The zones' names over everything else of the background, so that no
// shading or line covers one.
void drawZoneNames(QPainter &p, const SkyGeometry &g, const SkyPicture &picture, const QFont &font)
{
    p.setFont(font);
    p.setPen(skyColours::blocked.darker(130));
    for (const SkyZone &zone : picture.zones) {
        const double inner = zone.elevation >= 90 ? 0.0 : g.radiusFor(zone.elevation);
        const double middle = zone.from + clockwiseSpan(zone.from, zone.to) / 2;
        const QPointF at = g.at(middle, (inner + g.radius()) / 2);
        const QString name = fromUtf8(zone.name);
        const QRectF box(at.x() - 60, at.y() - 10, 120, 20);
        p.drawText(box, Qt::AlignCenter, name);
    }
}

void drawRings(QPainter &p, const SkyGeometry &g, const SkyPicture &picture, const QString &separator,
               const QFont &small)
{
    const QPointF c = g.centre();
    p.setBrush(Qt::NoBrush);
    // The cross of the four quarters.
    p.setPen(QPen(skyColours::ring, 0.7, Qt::DotLine));
    for (double bearing : {0.0, 90.0})
        p.drawLine(g.at(bearing, g.radius()), g.at(bearing + 180, g.radius()));
    for (double elevation : {0.0, 30.0, 60.0}) {
        const double r = g.radiusFor(elevation);
        p.setPen(QPen(skyColours::ring, elevation == 0 ? 1.5 : 1));
        p.drawEllipse(c, r, r);
    }
    const double m = g.radiusFor(picture.mask);
    p.setPen(QPen(skyColours::mask, 1.5, Qt::DashLine));
    p.drawEllipse(c, m, m);

    // The labels on a light ground, so that a zone beneath does not hide
    // them: the rings' along the diagonal to the upper right, the mask's to
    // the lower right.
    p.setFont(small);
    const QFontMetricsF metrics(small);
    const auto label = [&](const QString &text, QPointF at, const QColor &colour) {
        QRectF box = metrics.boundingRect(text).adjusted(-2, 0, 2, 0);
        box.moveCenter(at);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawRect(box);
        p.setPen(colour);
        p.drawText(box, Qt::AlignCenter, text);
    };
    // On a diagonal that no zone covers, where there is one.
    const auto freeDiagonal = [&](std::initializer_list<double> choices) {
        for (double bearing : choices) {
            bool covered = false;
            for (const SkyZone &zone : picture.zones)
                covered = covered || (picture.bowUp && inSector(bearing, zone.from, zone.to));
            if (!covered)
                return bearing;
        }
        return *choices.begin();
    };
    const double rings = freeDiagonal({45, 315, 135, 225});
    for (double elevation : {30.0, 60.0})
        label(degreesText(elevation, separator), g.at(rings, g.radiusFor(elevation)), skyColours::ring.darker(140));
    label(QStringLiteral("maska ") + degreesText(picture.mask, separator), g.at(freeDiagonal({135, 225, 45, 315}), m),
          skyColours::mask);
}

void drawShip(QPainter &p, const SkyGeometry &g, const SkyPicture &picture, const QFont &font)
{
    const QPointF c = g.centre();
    const double size = std::max(8.0, g.radius() * 0.09);
    p.setFont(font);
    if (picture.bowUp) {
        // The heading line up to the rim, and the hull pointing along it.
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawLine(c, g.at(0, g.radius()));
        QPolygonF hull;
        hull << QPointF(c.x(), c.y() - size) << QPointF(c.x() + size * 0.45, c.y() - size * 0.3)
             << QPointF(c.x() + size * 0.45, c.y() + size) << QPointF(c.x() - size * 0.45, c.y() + size)
             << QPointF(c.x() - size * 0.45, c.y() - size * 0.3);
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(QColor(0x50, 0x50, 0x50));
        p.drawPolygon(hull);
        p.setPen(Qt::black);
        const QPointF top = g.at(0, g.radius());
        p.drawText(QRectF(top.x() - 40, top.y() - margin, 80, margin - 2), Qt::AlignHCenter | Qt::AlignBottom,
                   QStringLiteral("dziób"));
    } else {
        // Without a heading the ship has no direction to point in.
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(QColor(0x50, 0x50, 0x50));
        p.drawEllipse(c, size * 0.45, size * 0.45);
    }
}

// "N" where north is: at the top when north is up, else opposite the
// heading's turn.
void drawNorth(QPainter &p, const SkyGeometry &g, const SkyPicture &picture, const QFont &bold, const QFont &font)
{
    p.setFont(bold);
    p.setPen(Qt::black);
    if (!picture.bowUp) {
        const QPointF top = g.at(0, g.radius());
        p.drawText(QRectF(top.x() - 20, top.y() - margin, 40, margin - 2), Qt::AlignHCenter | Qt::AlignBottom,
                   QStringLiteral("N"));
        p.setFont(font);
        const QPointF bottom = g.at(180, g.radius());
        p.drawText(QRectF(bottom.x() - 100, bottom.y() + 2, 200, margin - 2), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("brak kursu"));
        return;
    }
    if (!picture.heading)
        return;
    const double north = -*picture.heading;
    const QPointF at = g.at(north, g.radius() + margin / 2);
    p.drawText(QRectF(at.x() - 10, at.y() - 10, 20, 20), Qt::AlignCenter, QStringLiteral("N"));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(g.at(north, g.radius() - 5), g.at(north, g.radius() + 3));
}

void drawSatellites(QPainter &p, const SkyGeometry &g, const SkyPicture &picture, const QFont &font,
                    const QFont &bold)
{
    for (const SkySatellite &s : picture.satellites) {
        const std::optional<QPointF> at = g.satellite(s);
        if (!at)
            continue;
        const QColor colour = skyColours::of(s.state);
        if (s.recommended) {
            p.setPen(QPen(skyColours::recommended, 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(*at, dotRadius + 4, dotRadius + 4);
        }
        p.setPen(QPen(colour.darker(140), 1));
        p.setBrush(s.state == SkyState::BelowHorizon ? QBrush(Qt::white) : QBrush(colour));
        p.drawEllipse(*at, dotRadius, dotRadius);
        p.setFont(s.recommended ? bold : font);
        p.setPen(s.recommended ? skyColours::recommended : colour.darker(150));
        // The name on the side away from the middle, so that it stays inside.
        const bool right = at->x() <= g.centre().x();
        const QString name = fromUtf8(s.name);
        const QRectF box = right ? QRectF(at->x() + dotRadius + 5, at->y() - 9, 200, 18)
                                 : QRectF(at->x() - dotRadius - 5 - 200, at->y() - 9, 200, 18);
        p.drawText(box, (right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, name);
    }
}

} // namespace

QColor skyColours::of(SkyState state)
{
    switch (state) {
    case SkyState::Usable: return usable;
    case SkyState::Blocked: return blocked;
    case SkyState::BelowMask: return belowMask;
    case SkyState::BelowHorizon: return belowHorizon;
    }
    return belowHorizon;
}

SkyGeometry::SkyGeometry(const QSizeF &size, const SkyPicture &picture) : picture_(picture)
{
    centre_ = QPointF(size.width() / 2, size.height() / 2);
    radius_ = std::max(10.0, std::min(size.width(), size.height()) / 2 - margin);
}

double SkyGeometry::radiusFor(double elevation) const
{
    if (elevation < 0)
        return radius_ + belowHorizonGap;
    return radius_ * (90.0 - std::min(elevation, 90.0)) / 90.0;
}

QPointF SkyGeometry::at(double screenBearing, double distance) const
{
    const double radians = screenBearing * std::numbers::pi / 180.0;
    return {centre_.x() + distance * std::sin(radians), centre_.y() - distance * std::cos(radians)};
}

std::optional<QPointF> SkyGeometry::satellite(const SkySatellite &s) const
{
    if (picture_.bowUp && !s.relativeBearing)
        return std::nullopt;
    return at(picture_.bowUp ? *s.relativeBearing : s.azimuth, radiusFor(s.elevation));
}

namespace {

struct Fonts {
    QFont font, small, bold;
    explicit Fonts(const QFont &base) : font(base), small(base), bold(base)
    {
        small.setPointSizeF(base.pointSizeF() * 0.85);
        bold.setBold(true);
    }
};

} // namespace

void paintSkyBackground(QPainter &painter, const QSizeF &area, const SkyPicture &picture, const QString &separator)
{
    const SkyGeometry g(area, picture);
    const Fonts fonts(painter.font());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(skyColours::sky);
    painter.drawEllipse(g.centre(), g.radius(), g.radius());
    if (picture.bowUp)
        drawZones(painter, g, picture);
    drawRings(painter, g, picture, separator, fonts.small);
    drawShip(painter, g, picture, fonts.small);
    if (picture.bowUp)
        drawZoneNames(painter, g, picture, fonts.small);
    painter.restore();
}

void paintSkyForeground(QPainter &painter, const QSizeF &area, const SkyPicture &picture)
{
    const SkyGeometry g(area, picture);
    const Fonts fonts(painter.font());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawNorth(painter, g, picture, fonts.bold, fonts.small);
    drawSatellites(painter, g, picture, fonts.font, fonts.bold);
    painter.restore();
}

void paintSky(QPainter &painter, const QSizeF &area, const SkyPicture &picture, const QString &separator)
{
    paintSkyBackground(painter, area, picture, separator);
    paintSkyForeground(painter, area, picture);
}

SkyView::SkyView(QWidget *parent) : QWidget(parent), separator_(platform::regionalDecimalSeparator())
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setMouseTracking(false);
    setAccessibleName(QStringLiteral("Widok nieba"));
    setPicture(picture_);
}

namespace {

QPoint pixel(QPointF point) { return point.toPoint(); }

// Whether two pictures paint the same pixels at this size: a ship turning a
// tenth of a degree for each fix moves a dot by a fraction of a pixel.
bool paintsTheSame(const SkyPicture &a, const SkyPicture &b, const QSizeF &size)
{
    if (a.bowUp != b.bowUp || a.mask != b.mask || a.zones != b.zones || a.heading.has_value() != b.heading.has_value() ||
        a.satellites.size() != b.satellites.size())
        return false;
    const SkyGeometry ga(size, a), gb(size, b);
    if (a.heading && pixel(ga.at(-*a.heading, ga.radius())) != pixel(gb.at(-*b.heading, gb.radius())))
        return false;
    for (std::size_t i = 0; i < a.satellites.size(); ++i) {
        const SkySatellite &sa = a.satellites[i], &sb = b.satellites[i];
        if (sa.name != sb.name || sa.state != sb.state || sa.recommended != sb.recommended)
            return false;
        const std::optional<QPointF> pa = ga.satellite(sa), pb = gb.satellite(sb);
        if (pa.has_value() != pb.has_value() || (pa && pixel(*pa) != pixel(*pb)))
            return false;
    }
    return true;
}

} // namespace

void SkyView::setPicture(const SkyPicture &picture)
{
    const bool first = accessibleDescription().isEmpty();
    if (!first && picture == picture_)
        return;
    const bool same = !first && paintsTheSame(picture, picture_, size());
    picture_ = picture;
    setAccessibleDescription(fromUtf8(describeSky(picture_, separator_)));
    if (!same)
        update();
}

void SkyView::setDecimalSeparator(const std::string &separator)
{
    if (separator == separator_)
        return;
    separator_ = separator;
    setAccessibleDescription(fromUtf8(describeSky(picture_, separator_)));
    update();
}

// The background (the sky, the zones, the rings and the ship) changes only
// with the size, the zones, the mask or the way up: it is drawn once into a
// pixmap, and each repaint puts the satellites on it.
void SkyView::paintEvent(QPaintEvent *)
{
    const QString separator = QString::fromStdString(separator_);
    const Background key{size() * devicePixelRatioF(), picture_.bowUp, picture_.mask, picture_.zones, separator};
    if (!(key == background_)) {
        background_ = key;
        backgroundPixmap_ = QPixmap(key.size.toSize());
        backgroundPixmap_.setDevicePixelRatio(devicePixelRatioF());
        backgroundPixmap_.fill(Qt::transparent);
        QPainter painter(&backgroundPixmap_);
        painter.setFont(font());
        paintSkyBackground(painter, size(), picture_, separator);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, backgroundPixmap_);
    paintSkyForeground(painter, size(), picture_);
}

// Hovering a dot shows its figures.
bool SkyView::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto *help = static_cast<QHelpEvent *>(event);
    const SkyGeometry g(size(), picture_);
    const std::string &separator = separator_;
    for (const SkySatellite &s : picture_.satellites) {
        const std::optional<QPointF> at = g.satellite(s);
        if (at && QLineF(*at, help->pos()).length() <= dotRadius + 5) {
            QString text = fromUtf8(describeSatellite(s, separator));
            switch (s.state) {
            case SkyState::Usable: text += QStringLiteral("\nmożna używać"); break;
            case SkyState::Blocked: text += QStringLiteral("\nzasłonięty: strefa „%1”").arg(fromUtf8(s.blockedBy)); break;
            case SkyState::BelowMask: text += QStringLiteral("\nponiżej maski elewacji"); break;
            case SkyState::BelowHorizon: text += QStringLiteral("\npod horyzontem"); break;
            }
            if (s.recommended)
                text += QStringLiteral("\nsatelita do użycia");
            QToolTip::showText(help->globalPos(), text, this);
            return true;
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

} // namespace pointing
