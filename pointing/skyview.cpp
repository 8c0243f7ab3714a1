#include "pointing/skyview.h"

#include "language/translation.h"
#include "platform/regionalseparator.h"
#include "pointing/configuration.h"
#include "pointing/words.h"

#include <QCoreApplication>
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
constexpr double dotRadius = skyDotRadius;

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

void drawRings(QPainter &p, const SkyGeometry &g, const SkyPicture &picture)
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
}

void drawShip(QPainter &p, const SkyGeometry &g, const SkyPicture &picture)
{
    const QPointF c = g.centre();
    const double size = std::max(8.0, g.radius() * 0.09);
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
    } else {
        // Without a heading the ship has no direction to point in.
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(QColor(0x50, 0x50, 0x50));
        p.drawEllipse(c, size * 0.45, size * 0.45);
    }
}

// North's tick on the rim, bow up with a heading.
void drawNorthTick(QPainter &p, const SkyGeometry &g, const SkyPicture &picture)
{
    if (!picture.bowUp || !picture.heading)
        return;
    const double north = -*picture.heading;
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(g.at(north, g.radius() - 5), g.at(north, g.radius() + 3));
}

// A satellite's path over the day, thin, above the horizon only, turned as
// its dot is.
void drawPaths(QPainter &p, const SkyGeometry &g, const SkyPicture &picture)
{
    for (const SkySatellite &s : picture.satellites) {
        if (s.path.size() < 2 || (picture.bowUp && !picture.heading))
            continue;
        p.setPen(QPen(skyColours::of(s.state).darker(120), 1, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPolygonF line;
        const auto flush = [&] {
            if (line.size() > 1)
                p.drawPolyline(line);
            line.clear();
        };
        for (const SkySatellite::PathPoint &point : s.path) {
            if (point.elevation < 0) {
                flush();
                continue;
            }
            const double bearing = picture.bowUp ? point.azimuth - *picture.heading : point.azimuth;
            line << g.at(bearing, g.radiusFor(point.elevation));
        }
        flush();
    }
}

void drawDots(QPainter &p, const SkyGeometry &g, const SkyPicture &picture)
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
    }
}

struct Fonts {
    QFont font, small, bold;
    explicit Fonts(const QFont &base) : font(base), small(base), bold(base)
    {
        small.setPointSizeF(base.pointSizeF() * 0.85);
        bold.setBold(true);
    }
};

const QFont &fontOf(const SkyLabel &label, const SkyPicture &picture, const Fonts &fonts)
{
    switch (label.kind) {
    case SkyLabel::Kind::North: return fonts.bold;
    case SkyLabel::Kind::Satellite: return picture.satellites[label.satellite].recommended ? fonts.bold : fonts.font;
    default: return fonts.small;
    }
}

// The labels of one kind or another, each in its box.
template <typename Which>
void drawLabels(QPainter &p, const SkyLabels &labels, const SkyPicture &picture, const Fonts &fonts, Which which)
{
    for (const SkyLabel &label : labels.labels) {
        if (!which(label.kind))
            continue;
        p.setFont(fontOf(label, picture, fonts));
        switch (label.kind) {
        case SkyLabel::Kind::Ring:
        case SkyLabel::Kind::Mask:
            // On a light ground, so that a zone beneath does not hide them.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 200));
            p.drawRect(label.box);
            p.setPen(label.kind == SkyLabel::Kind::Ring ? skyColours::ring.darker(140) : skyColours::mask);
            break;
        case SkyLabel::Kind::Zone: p.setPen(skyColours::blocked.darker(130)); break;
        case SkyLabel::Kind::Bow:
        case SkyLabel::Kind::North:
        case SkyLabel::Kind::NoHeading: p.setPen(Qt::black); break;
        case SkyLabel::Kind::Satellite: {
            const SkySatellite &s = picture.satellites[label.satellite];
            p.setPen(s.recommended ? skyColours::recommended : skyColours::of(s.state).darker(150));
            break;
        }
        }
        p.drawText(label.box, Qt::AlignCenter, label.text);
    }
}

bool inBackground(SkyLabel::Kind kind)
{
    return kind == SkyLabel::Kind::Ring || kind == SkyLabel::Kind::Mask || kind == SkyLabel::Kind::Zone ||
        kind == SkyLabel::Kind::Bow;
}

// A text's box of the font's height, centred on `centre`.
QRectF textBox(const QFontMetricsF &metrics, const QString &text, QPointF centre)
{
    QRectF box(0, 0, metrics.horizontalAdvance(text), metrics.height());
    box.moveCenter(centre);
    return box;
}

bool overlapsAny(const QRectF &box, const std::vector<QRectF> &taken)
{
    return std::any_of(taken.begin(), taken.end(), [&box](const QRectF &other) { return box.intersects(other); });
}

// The labels that stand where they always stand: the rings' along a
// diagonal to the upper right, the mask's to the lower right (each on a
// diagonal that no zone covers, where there is one, and the mask's off the
// rings'), the zones' names in the middle of their zones, "dziób" above the
// bow, or "N" at the top and "brak kursu" at the bottom.
void placeFixedLabels(SkyLabels &out, const SkyGeometry &g, const SkyPicture &picture, const QString &separator,
                      const Fonts &fonts)
{
    const QFontMetricsF small(fonts.small), bold(fonts.bold);
    const auto add = [&out](SkyLabel::Kind kind, const QString &text, const QRectF &box) {
        out.labels.push_back({kind, text, box, 0});
    };
    const auto grounded = [&small](const QString &text, QPointF at) {
        QRectF box = small.boundingRect(text).adjusted(-2, 0, 2, 0);
        box.moveCenter(at);
        return box;
    };
    const auto zoneFree = [&](double bearing) {
        return std::none_of(picture.zones.begin(), picture.zones.end(), [&](const SkyZone &zone) {
            return picture.bowUp && inSector(bearing, zone.from, zone.to);
        });
    };
    const auto freeDiagonal = [&](std::initializer_list<double> choices) {
        for (double bearing : choices)
            if (zoneFree(bearing))
                return bearing;
        return *choices.begin();
    };
    const double rings = freeDiagonal({45, 315, 135, 225});
    std::vector<QRectF> ringBoxes;
    for (double elevation : {30.0, 60.0}) {
        const QString text = degreesText(elevation, separator);
        ringBoxes.push_back(grounded(text, g.at(rings, g.radiusFor(elevation))));
        add(SkyLabel::Kind::Ring, text, ringBoxes.back());
    }
    // The mask's label on the first zone-free diagonal where it is off the
    // rings' labels, else the first off them.
    const QString mask =
        QCoreApplication::translate("pointing::SkyView", "maska %1").arg(degreesText(picture.mask, separator));
    const double m = g.radiusFor(picture.mask);
    const auto maskBox = [&](double bearing) { return grounded(mask, g.at(bearing, m)); };
    std::optional<double> maskAt;
    for (bool needZoneFree : {true, false})
        for (double bearing : {135.0, 225.0, 45.0, 315.0})
            if (!maskAt && (!needZoneFree || zoneFree(bearing)) && !overlapsAny(maskBox(bearing), ringBoxes))
                maskAt = bearing;
    add(SkyLabel::Kind::Mask, mask, maskBox(maskAt.value_or(freeDiagonal({135, 225, 45, 315}))));

    if (picture.bowUp)
        for (const SkyZone &zone : picture.zones) {
            const double inner = zone.elevation >= 90 ? 0.0 : g.radiusFor(zone.elevation);
            const double middle = zone.from + clockwiseSpan(zone.from, zone.to) / 2;
            const QString name = fromUtf8(zone.name);
            add(SkyLabel::Kind::Zone, name, textBox(small, name, g.at(middle, (inner + g.radius()) / 2)));
        }

    // Above the rim's top, its foot 2 pixels off it.
    const QPointF top = g.at(0, g.radius());
    const auto overTop = [&top](const QFontMetricsF &metrics, const QString &text) {
        return textBox(metrics, text, QPointF(top.x(), top.y() - 2 - metrics.height() / 2));
    };
    if (picture.bowUp) {
        const QString bow = QCoreApplication::translate("pointing::SkyView", "dziób");
        const QRectF bowBox = overTop(small, bow);
        add(SkyLabel::Kind::Bow, bow, bowBox);
        if (picture.heading) {
            // Beside its tick; with north near the bow, beside "dziób" on
            // north's side.
            const double north = -*picture.heading;
            QRectF box = textBox(bold, QStringLiteral("N"), g.at(north, g.radius() + margin / 2));
            if (box.intersects(bowBox))
                box.moveLeft(std::sin(north * std::numbers::pi / 180.0) >= 0 ? bowBox.right() + 2
                                                                             : bowBox.left() - 2 - box.width());
            add(SkyLabel::Kind::North, QStringLiteral("N"), box);
        }
    } else {
        add(SkyLabel::Kind::North, QStringLiteral("N"), overTop(bold, QStringLiteral("N")));
        const QPointF bottom = g.at(180, g.radius());
        const QString noHeading = QCoreApplication::translate("pointing::SkyView", "brak kursu");
        add(SkyLabel::Kind::NoHeading, noHeading,
            textBox(small, noHeading, QPointF(bottom.x(), bottom.y() + 2 + small.height() / 2)));
    }
}

// The places tried for a satellite's name around its dot, in their order:
// beside it on the side towards the middle, beside it on the other side,
// above, below, and the four corners (towards the middle first).
std::vector<QRectF> placesAround(QPointF dot, QSizeF text, double own, bool towardsRight)
{
    const double w = text.width(), h = text.height();
    const double beside = dotRadius + 5, corner = own * 0.72;
    const QRectF right(dot.x() + beside, dot.y() - h / 2, w, h), left(dot.x() - beside - w, dot.y() - h / 2, w, h);
    const QRectF above(dot.x() - w / 2, dot.y() - own - 1 - h, w, h), below(dot.x() - w / 2, dot.y() + own + 1, w, h);
    const QRectF rightUp(dot.x() + corner, dot.y() - corner - h, w, h),
        rightDown(dot.x() + corner, dot.y() + corner, w, h);
    const QRectF leftUp(dot.x() - corner - w, dot.y() - corner - h, w, h),
        leftDown(dot.x() - corner - w, dot.y() + corner, w, h);
    if (towardsRight)
        return {right, left, above, below, rightUp, rightDown, leftUp, leftDown};
    return {left, right, above, below, leftUp, leftDown, rightUp, rightDown};
}

} // namespace

SkyLabels skyLabels(const QSizeF &area, const SkyPicture &picture, const QString &separator, const QFont &font)
{
    const SkyGeometry g(area, picture);
    const Fonts fonts(font);
    SkyLabels out;
    placeFixedLabels(out, g, picture, separator, fonts);

    // What a name may not cover: the labels, and every dot with its ring.
    std::vector<QRectF> taken;
    for (const SkyLabel &label : out.labels)
        taken.push_back(label.box);
    const auto ownRadius = [](const SkySatellite &s) { return s.recommended ? dotRadius + 5 : dotRadius + 1; };
    std::vector<std::optional<QRectF>> dots;
    for (const SkySatellite &s : picture.satellites) {
        const std::optional<QPointF> at = g.satellite(s);
        dots.push_back(at ? std::optional(QRectF(*at - QPointF(ownRadius(s), ownRadius(s)),
                                                 QSizeF(2 * ownRadius(s), 2 * ownRadius(s))))
                          : std::nullopt);
    }
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < picture.satellites.size(); ++i)
        if (picture.satellites[i].recommended)
            order.push_back(i);
    for (std::size_t i = 0; i < picture.satellites.size(); ++i)
        if (!picture.satellites[i].recommended)
            order.push_back(i);

    const QRectF inside(QPointF(0, 0), area);
    for (const std::size_t i : order) {
        const SkySatellite &s = picture.satellites[i];
        const std::optional<QPointF> at = g.satellite(s);
        if (!at)
            continue;
        const QString name = fromUtf8(s.name);
        const QFontMetricsF metrics(s.recommended ? fonts.bold : fonts.font);
        const QSizeF text(metrics.horizontalAdvance(name), metrics.height());
        const auto fits = [&](const QRectF &box) {
            if (!inside.contains(box) || overlapsAny(box, taken))
                return false;
            for (std::size_t k = 0; k < dots.size(); ++k)
                if (k != i && dots[k] && dots[k]->intersects(box))
                    return false;
            return true;
        };
        bool placed = false;
        for (const QRectF &box : placesAround(*at, text, ownRadius(s), at->x() <= g.centre().x())) {
            if (fits(box)) {
                out.labels.push_back({SkyLabel::Kind::Satellite, name, box, i});
                taken.push_back(box);
                placed = true;
                break;
            }
        }
        if (!placed)
            out.unlabelled.push_back(i);
    }
    std::sort(out.unlabelled.begin(), out.unlabelled.end());
    return out;
}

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

// The zones' names and the other labels go over everything else of the
// background, so that no shading or line covers one.
void paintSkyBackground(QPainter &painter, const QSizeF &area, const SkyPicture &picture, const QString &separator)
{
    const SkyGeometry g(area, picture);
    const Fonts fonts(painter.font());
    SkyLabels labels;
    placeFixedLabels(labels, g, picture, separator, fonts);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(skyColours::sky);
    painter.drawEllipse(g.centre(), g.radius(), g.radius());
    if (picture.bowUp)
        drawZones(painter, g, picture);
    drawRings(painter, g, picture);
    drawShip(painter, g, picture);
    drawLabels(painter, labels, picture, fonts, inBackground);
    painter.restore();
}

void paintSkyForeground(QPainter &painter, const QSizeF &area, const SkyPicture &picture, const QString &separator)
{
    const SkyGeometry g(area, picture);
    const Fonts fonts(painter.font());
    const SkyLabels labels = skyLabels(area, picture, separator, painter.font());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawNorthTick(painter, g, picture);
    drawPaths(painter, g, picture);
    drawDots(painter, g, picture);
    drawLabels(painter, labels, picture, fonts, [](SkyLabel::Kind kind) { return !inBackground(kind); });
    painter.restore();
}

void paintSky(QPainter &painter, const QSizeF &area, const SkyPicture &picture, const QString &separator)
{
    paintSkyBackground(painter, area, picture, separator);
    paintSkyForeground(painter, area, picture, separator);
}

SkyView::SkyView(QWidget *parent) : QWidget(parent), separator_(platform::regionalDecimalSeparator())
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setMouseTracking(false);
    setAccessibleName(tr("Widok nieba"));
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
    describe();
    if (!same)
        update();
}

void SkyView::setDecimalSeparator(const std::string &separator)
{
    if (separator == separator_)
        return;
    separator_ = separator;
    describe();
    update();
}

void SkyView::describe()
{
    const language::Language language = language::current();
    std::string text = describeSky(picture_, separator_, language);
    const SkyLabels labels = skyLabels(size(), picture_, QString::fromStdString(separator_), font());
    if (!labels.unlabelled.empty()) {
        std::string names;
        for (const std::size_t i : labels.unlabelled)
            names += (names.empty() ? "" : ", ") + picture_.satellites[i].name;
        text += ' ' + language::fillIn(words::skyUnlabelled, language, names);
    }
    setAccessibleDescription(fromUtf8(text));
}

// The labels in the new language, and the description; the names that
// find room depend on the size.
void SkyView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(tr("Widok nieba"));
        describe();
        update();
    } else if (event->type() == QEvent::FontChange) {
        describe();
    }
    QWidget::changeEvent(event);
}

void SkyView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    describe();
}

// The background (the sky, the zones, the rings and the ship) changes only
// with the size, the zones, the mask or the way up: it is drawn once into a
// pixmap, and each repaint puts the satellites on it.
void SkyView::paintEvent(QPaintEvent *)
{
    const QString separator = QString::fromStdString(separator_);
    const Background key{size() * devicePixelRatioF(), picture_.bowUp, picture_.mask, picture_.zones, separator, font(),
                         language::current()};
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
    paintSkyForeground(painter, size(), picture_, separator);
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
            QStringList lines{fromUtf8(describeSatellite(s, separator, language::current()))};
            switch (s.state) {
            case SkyState::Usable: lines << tr("można używać"); break;
            case SkyState::Blocked: lines << tr("zasłonięty: strefa „%1”").arg(fromUtf8(s.blockedBy)); break;
            case SkyState::BelowMask: lines << tr("poniżej maski elewacji"); break;
            case SkyState::BelowHorizon: lines << tr("pod horyzontem"); break;
            }
            if (s.recommended)
                lines << tr("satelita do użycia");
            const QString text = lines.join(u'\n');
            QToolTip::showText(help->globalPos(), text, this);
            return true;
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

} // namespace pointing
