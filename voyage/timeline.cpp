#include "voyage/timeline.h"

#include "voyage/plantexts.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace voyage {

QColor timelineColours::blocked(const QColor &satellite)
{
    const auto lighter = [](int channel) { return (channel * 35 + 255 * 65) / 100; };
    return QColor(lighter(satellite.red()), lighter(satellite.green()), lighter(satellite.blue()));
}

namespace {

constexpr double marginLeft = 40, marginRight = 14, marginTop = 24, marginBottom = 34;
constexpr double secondsPerDay = 86400;

QFont labelFont(int pixelSize, bool bold = false)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A label on a pale box, so that it reads over the lines and the shading.
void drawLabel(QPainter &painter, QPointF at, const QString &text, const QColor &colour)
{
    const QFontMetricsF metrics(painter.font());
    const QRectF box(at.x() - 2, at.y() - metrics.ascent() - 1, metrics.horizontalAdvance(text) + 4,
                     metrics.height() + 2);
    painter.fillRect(box, QColor(255, 255, 255, 210));
    painter.setPen(colour);
    painter.drawText(at, text);
}

} // namespace

// ---------------------------------------------------------------------------
// Geometry
// ---------------------------------------------------------------------------

TimelineGeometry::TimelineGeometry(const Timeline &timeline, const QSizeF &size)
    : timeline_(timeline), plot_(marginLeft, marginTop, std::max(1.0, size.width() - marginLeft - marginRight),
                                 std::max(1.0, size.height() - marginTop - marginBottom))
{
    if (!timeline.time.empty()) {
        first_ = value(0);
        last_ = value(timeline.time.size() - 1);
    }
    if (!(last_ > first_))
        last_ = first_ + 1;
}

double TimelineGeometry::value(std::size_t sample) const
{
    const std::vector<double> &values = timeline_.axis == TimelineAxis::Time ? timeline_.time : timeline_.distanceNm;
    return sample < values.size() ? values[sample] : 0.0;
}

double TimelineGeometry::x(double value) const
{
    return plot_.left() + (value - first_) / (last_ - first_) * plot_.width();
}

double TimelineGeometry::y(double elevation) const { return plot_.bottom() - elevation / 90.0 * plot_.height(); }

double TimelineGeometry::valueAt(double x) const
{
    return first_ + (x - plot_.left()) / plot_.width() * (last_ - first_);
}

std::optional<std::size_t> TimelineGeometry::sampleAt(double x) const
{
    const std::vector<double> &values = timeline_.axis == TimelineAxis::Time ? timeline_.time : timeline_.distanceNm;
    if (values.empty() || x < plot_.left() - 0.5 || x > plot_.right() + 0.5)
        return std::nullopt;
    const double wanted = valueAt(x);
    const auto after = std::lower_bound(values.begin(), values.end(), wanted);
    if (after == values.end())
        return values.size() - 1;
    std::size_t at = std::size_t(after - values.begin());
    if (at > 0 && wanted - values[at - 1] < *after - wanted)
        --at;
    return at;
}

namespace {

// ---------------------------------------------------------------------------
// Axes
// ---------------------------------------------------------------------------

struct Tick {
    double value;
    QString label;
};

constexpr double tickSpacing = 56;  // pixels at least between labelled ticks

struct Ticks {
    std::vector<Tick> major;   // labelled under the plot, with a grid line
    std::vector<Tick> second;  // a second row of labels (the dates under hours)
    QString title;             // at the right of the second row
};

Ticks timeTicks(const TimelineGeometry &g)
{
    static constexpr std::array<double, 13> steps{600,   1800,   3600,   7200,      10800,      21600,     43200,
                                                  86400, 172800, 432000, 7 * 86400, 14 * 86400, 28 * 86400};
    const double perSecond = g.plot().width() / (g.last() - g.first());
    double step = steps.back();
    for (const double s : steps)
        if (s * perSecond >= tickSpacing) {
            step = s;
            break;
        }
    Ticks ticks;
    ticks.title = QStringLiteral("UTC");
    for (double t = std::ceil(g.first() / step) * step; t <= g.last(); t += step)
        ticks.major.push_back({t, step < secondsPerDay ? clockText(t) : dayText(t)});
    if (step < secondsPerDay) {
        // The date at each midnight, and at the start where no midnight is near.
        const double firstMidnight = std::ceil(g.first() / secondsPerDay) * secondsPerDay;
        if ((firstMidnight - g.first()) * perSecond > 60)
            ticks.second.push_back({g.first(), dayText(g.first(), true)});
        for (double t = firstMidnight; t <= g.last(); t += secondsPerDay)
            ticks.second.push_back({t, dayText(t, ticks.second.empty())});
    } else {
        ticks.second.push_back({g.first(), dayText(g.first(), true)});
    }
    return ticks;
}

Ticks distanceTicks(const TimelineGeometry &g)
{
    const double perMile = g.plot().width() / (g.last() - g.first());
    // 1, 2 or 5 times a power of ten.
    double step = 1;
    while (step * perMile < tickSpacing && step < 1e7)
        step *= std::lround(step / std::pow(10.0, std::floor(std::log10(step)))) == 2 ? 2.5 : 2;
    Ticks ticks;
    ticks.title = QCoreApplication::translate("Timeline", "droga od wyjścia, Mm");
    for (double d = std::ceil(g.first() / step) * step; d <= g.last(); d += step)
        ticks.major.push_back({d, countText(std::size_t(std::llround(d)))});
    return ticks;
}

void paintAxes(QPainter &painter, const Timeline &timeline, const TimelineGeometry &g)
{
    const QRectF &plot = g.plot();
    painter.setFont(labelFont(11));
    const QFontMetricsF metrics(painter.font());

    // Elevations: every 10° where there is room, else every 30°.
    const double degreeStep = plot.height() / 9 >= 16 ? 10 : 30;
    for (double e = 0; e <= 90; e += degreeStep) {
        const double y = std::round(g.y(e));
        painter.fillRect(QRectF(plot.left(), y, plot.width(), 1), timelineColours::grid);
        painter.setPen(timelineColours::text);
        const QString label = QStringLiteral("%1°").arg(e);
        painter.drawText(QPointF(plot.left() - 5 - metrics.horizontalAdvance(label), y + metrics.ascent() / 2 - 1),
                         label);
    }

    if (timeline.time.empty())
        return;  // no voyage yet: no time or distance to mark
    const Ticks ticks = timeline.axis == TimelineAxis::Time ? timeTicks(g) : distanceTicks(g);
    const double firstRow = plot.bottom() + 3 + metrics.ascent(), secondRow = firstRow + metrics.height();
    painter.setPen(timelineColours::text);
    double free = plot.left() - 20;  // where the last label ended
    for (const Tick &tick : ticks.major) {
        const double x = std::floor(g.x(tick.value));
        painter.fillRect(QRectF(x, plot.top(), 1, plot.height() + 3), timelineColours::grid);
        const double width = metrics.horizontalAdvance(tick.label);
        const double left = std::min(x - width / 2, plot.right() + marginRight - width);
        if (left > free) {
            painter.drawText(QPointF(left, firstRow), tick.label);
            free = left + width + 4;
        }
    }
    const double titleWidth = metrics.horizontalAdvance(ticks.title);
    const double titleLeft = plot.right() + marginRight - titleWidth;
    free = -1;
    for (const Tick &tick : ticks.second) {
        const double x = std::max(plot.left(), std::floor(g.x(tick.value)));
        const double width = metrics.horizontalAdvance(tick.label);
        if (x > free && x + width < titleLeft - 6) {
            painter.drawText(QPointF(x, secondRow), tick.label);
            free = x + width + 6;
        }
    }
    painter.drawText(QPointF(titleLeft, secondRow), ticks.title);
}

void paintLegend(QPainter &painter, const Timeline &timeline, const QSizeF &size)
{
    painter.setFont(labelFont(11));
    const QFontMetricsF metrics(painter.font());
    const double baseline = 4 + metrics.ascent();
    const double middle = 4 + metrics.height() / 2;
    double x = marginLeft;
    const auto room = [&](double width) { return x + width <= size.width() - marginRight; };
    for (const TimelineSatellite &satellite : timeline.satellites) {
        const double width = 18 + metrics.horizontalAdvance(satellite.name) + 12;
        if (!room(width))
            return;
        painter.setPen(QPen(satellite.colour, 2.5));
        painter.drawLine(QPointF(x, middle), QPointF(x + 14, middle));
        painter.setPen(timelineColours::text);
        painter.drawText(QPointF(x + 18, baseline), satellite.name);
        x += width;
    }
    const QString mask =
        QCoreApplication::translate("Timeline", "maska %1°").arg(shortText(timeline.mask, timeline.separator));
    const auto swatch = [&](const QString &text, auto draw) {
        const double width = 18 + metrics.horizontalAdvance(text) + 12;
        if (!room(width))
            return false;
        draw(QRectF(x, middle - 5, 14, 10));
        painter.setPen(timelineColours::text);
        painter.drawText(QPointF(x + 18, baseline), text);
        x += width;
        return true;
    };
    const auto dashes = [&](const QRectF &r) {
        painter.setPen(QPen(timelineColours::mask, 1.5, Qt::DashLine));
        painter.drawLine(QPointF(r.left(), middle), QPointF(r.right(), middle));
    };
    const auto blocked = [&](const QRectF &r) { painter.fillRect(r, timelineColours::blocked(timelineColours::text)); };
    const auto none = [&](const QRectF &r) { painter.fillRect(r, timelineColours::noSatellite); };
    if (swatch(mask, dashes) && swatch(QCoreApplication::translate("Timeline", "zasłonięty"), blocked))
        swatch(QCoreApplication::translate("Timeline", "brak satelity"), none);
}

// ---------------------------------------------------------------------------
// Curves
// ---------------------------------------------------------------------------

// The line (its x never falling) without the points that a straight line
// from the point kept before to the next point passes within a third of a
// pixel of, up and down: a gentle curve of thousands of points is drawn the
// same with a few hundred.
QPolygonF straightened(const QPolygonF &line)
{
    constexpr double tolerance = 0.3;
    constexpr qsizetype longest = 256;  // points left out in a row, at most
    if (line.size() < 3)
        return line;
    QPolygonF kept{line.front()};
    qsizetype anchor = 0;
    for (qsizetype i = 1; i + 1 < line.size(); ++i) {
        const QPointF a = line[anchor], b = line[i + 1];
        bool fits = i - anchor < longest;
        for (qsizetype j = anchor + 1; fits && j <= i; ++j) {
            const double t = b.x() > a.x() ? (line[j].x() - a.x()) / (b.x() - a.x()) : 0.0;
            fits = std::abs(a.y() + t * (b.y() - a.y()) - line[j].y()) <= tolerance;
        }
        if (!fits) {
            kept.append(line[i]);
            anchor = i;
        }
    }
    kept.append(line.back());
    return kept;
}

// A satellite's line over the samples from `from` to `to` (both included),
// as few points as draw it the same: in each column of pixels its first,
// lowest, highest and last point, straightened.
QPolygonF curve(const TimelineGeometry &g, const std::vector<float> &elevation, std::size_t from, std::size_t to)
{
    QPolygonF line;
    to = std::min(to, elevation.size() - 1);
    std::size_t columnStart = from;
    const auto flush = [&](std::size_t start, std::size_t end) {  // the column's samples [start, end]
        std::size_t low = start, high = start;
        for (std::size_t i = start; i <= end; ++i) {
            if (elevation[i] < elevation[low])
                low = i;
            if (elevation[i] > elevation[high])
                high = i;
        }
        std::array<std::size_t, 4> kept{start, std::min(low, high), std::max(low, high), end};
        for (std::size_t k = 0; k < kept.size(); ++k)
            if (k == 0 || kept[k] != kept[k - 1])
                line.append(QPointF(g.xOfSample(kept[k]), g.y(elevation[kept[k]])));
    };
    double column = std::floor(g.xOfSample(from));
    for (std::size_t i = from + 1; i <= to; ++i) {
        const double c = std::floor(g.xOfSample(i));
        if (c != column) {
            flush(columnStart, i - 1);
            columnStart = i;
            column = c;
        }
    }
    if (from <= to)
        flush(columnStart, to);
    return straightened(line);
}

// How thick the shading under a blocked satellite's line is.
double blockedRibbon(const QRectF &plot) { return std::clamp(plot.height() * 0.06, 4.0, 12.0); }

void paintStretchBand(QPainter &painter, const TimelineGeometry &g, const TimelineStretch &stretch,
                      const QColor &colour)
{
    const QRectF &plot = g.plot();
    const double left = g.xOfSample(stretch.first), right = g.xOfSample(stretch.end);
    painter.fillRect(QRectF(left, plot.top(), std::max(1.0, right - left), plot.height()), colour);
}

void paintBackground(QPainter &painter, const QSizeF &size, const Timeline &timeline)
{
    const TimelineGeometry g(timeline, size);
    const QRectF &plot = g.plot();
    painter.fillRect(QRectF(QPointF(0, 0), size), timelineColours::background);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const TimelineStretch &stretch : timeline.noSatellite)
        paintStretchBand(painter, g, stretch, timelineColours::noSatellite);
    paintAxes(painter, timeline, g);
    paintLegend(painter, timeline, size);
    if (timeline.time.empty())
        return;

    painter.save();
    painter.setClipRect(plot.adjusted(0, -1, 1, 0));
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A ribbon under each satellite's line where a zone blocks it.
    const double ribbon = blockedRibbon(plot);
    for (const TimelineSatellite &satellite : timeline.satellites) {
        if (satellite.elevation.size() != timeline.time.size())
            continue;
        painter.setPen(Qt::NoPen);
        painter.setBrush(timelineColours::blocked(satellite.colour));
        for (const TimelineStretch &stretch : satellite.blocked) {
            const QPolygonF line = curve(g, satellite.elevation, stretch.first, stretch.end);
            QPolygonF area = line;
            for (auto point = line.rbegin(); point != line.rend(); ++point)
                area.append(*point + QPointF(0, ribbon));
            painter.drawPolygon(area, Qt::WindingFill);
        }
    }
    // The mask.
    painter.setPen(QPen(timelineColours::mask, 1.5, Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), g.y(timeline.mask)), QPointF(plot.right(), g.y(timeline.mask)));
    // The satellites' lines.
    for (const TimelineSatellite &satellite : timeline.satellites) {
        if (satellite.elevation.size() != timeline.time.size())
            continue;
        QPen pen(satellite.colour, 2);
        pen.setJoinStyle(Qt::BevelJoin);  // round joins cost a curve at every point
        painter.setPen(pen);
        painter.drawPolyline(curve(g, satellite.elevation, 0, timeline.time.size() - 1));
    }
    // The hand-overs, their labels in two rows where they would run together.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(labelFont(11, true));
    const QFontMetricsF metrics(painter.font());
    std::array<double, 2> free{plot.left() - 1, plot.left() - 1};
    for (const TimelineHandover &handover : timeline.handovers) {
        const double x = std::floor(g.xOfSample(handover.sample));
        painter.fillRect(QRectF(x, plot.top(), 1.5, plot.height()), timelineColours::handover);
        const QString label = QStringLiteral("→ ") + handover.to;
        const double width = metrics.horizontalAdvance(label);
        const double left = x + width + 6 <= plot.right() ? x + 4 : x - width - 4;
        for (std::size_t row = 0; row < free.size(); ++row) {
            if (left > free[row]) {
                drawLabel(painter, QPointF(left, plot.top() + 3 + metrics.ascent() + row * (metrics.height() + 2)),
                          label, timelineColours::handover);
                free[row] = left + width + 4;
                break;
            }
        }
    }
    painter.restore();
    painter.setPen(timelineColours::text);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot.adjusted(-0.5, -0.5, 0.5, 0.5));
}

void paintNow(QPainter &painter, const QSizeF &size, const Timeline &timeline)
{
    if (!timeline.now)
        return;
    const TimelineGeometry g(timeline, size);
    const double value = timeline.axis == TimelineAxis::Time ? timeline.now->time : timeline.now->distanceNm;
    const double x = std::floor(g.x(value));
    const QRectF &plot = g.plot();
    if (x < plot.left() || x > plot.right())
        return;
    painter.fillRect(QRectF(x - 1, plot.top(), 2, plot.height()), timelineColours::now);
    painter.setFont(labelFont(11, true));
    const QFontMetricsF metrics(painter.font());
    const QString label = QCoreApplication::translate("Timeline", "teraz");
    const double width = metrics.horizontalAdvance(label);
    const double left = x + width + 8 <= plot.right() ? x + 5 : x - width - 5;
    drawLabel(painter, QPointF(left, plot.bottom() - 4 - metrics.descent()), label, timelineColours::now);
}

} // namespace

void TimelinePainter::paint(QPainter &painter, const QRectF &target, const Timeline &timeline)
{
    painter.save();
    painter.translate(target.topLeft());
    if (painter.worldTransform().type() <= QTransform::TxTranslate) {
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
        const QSize pixels = (target.size() * ratio).toSize();
        if (background_.isNull() || background_.size() != pixels || background_.devicePixelRatio() != ratio) {
            background_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            background_.setDevicePixelRatio(ratio);
            QPainter backgroundPainter(&background_);
            paintBackground(backgroundPainter, target.size(), timeline);
        }
        painter.drawImage(QPointF(0, 0), background_);
    } else {
        paintBackground(painter, target.size(), timeline);
    }
    paintNow(painter, target.size(), timeline);
    painter.restore();
}

void paintTimeline(QPainter &painter, const QRectF &target, const Timeline &timeline)
{
    painter.save();
    painter.translate(target.topLeft());
    painter.setClipRect(QRectF(QPointF(0, 0), target.size()), Qt::IntersectClip);
    paintBackground(painter, target.size(), timeline);
    paintNow(painter, target.size(), timeline);
    painter.restore();
}

void paintTimelineCursor(QPainter &painter, const QRectF &target, const Timeline &timeline, double x)
{
    const TimelineGeometry g(timeline, target.size());
    const QRectF &plot = g.plot();
    if (x < plot.left() || x > plot.right())
        return;
    painter.fillRect(QRectF(target.left() + std::floor(x), target.top() + plot.top(), 1, plot.height()),
                     timelineColours::hover);
}

// ---------------------------------------------------------------------------
// In words
// ---------------------------------------------------------------------------

QString describeTimeline(const Timeline &timeline)
{
    const QString &separator = timeline.separator;
    QStringList sentences;
    const std::size_t count = timeline.time.size();
    if (count == 0)
        return QCoreApplication::translate("Timeline", "Wykres elewacji satelitów: brak planu podróży.");
    const double start = timeline.time.front(), end = timeline.time.back();
    sentences << (timeline.axis == TimelineAxis::Time
                      ? QCoreApplication::translate("Timeline",
                                                    "Wykres elewacji satelitów od %1 do %2 UTC (%3); oś pozioma: "
                                                    "czas UTC.")
                            .arg(utcMinuteText(start), utcMinuteText(end), durationText(end - start))
                      : QCoreApplication::translate("Timeline",
                                                    "Wykres elewacji satelitów od %1 do %2 UTC (%3); oś pozioma: "
                                                    "droga od wyjścia, od 0 do %4 Mm.")
                            .arg(utcMinuteText(start), utcMinuteText(end), durationText(end - start),
                                 countText(std::size_t(std::llround(timeline.distanceNm.back())))));
    sentences << QCoreApplication::translate("Timeline", "Maska elewacji %1°.")
                     .arg(shortText(timeline.mask, separator));

    // How long each sample stands for: up to the next one.
    const auto duration = [&](std::size_t i) { return i + 1 < count ? timeline.time[i + 1] - timeline.time[i] : 0.0; };
    const double total = std::max(1.0, end - start);
    for (const TimelineSatellite &satellite : timeline.satellites) {
        if (satellite.elevation.size() != count)
            continue;
        const auto highest = std::max_element(satellite.elevation.begin(), satellite.elevation.end());
        if (*highest <= 0) {
            sentences << QCoreApplication::translate("Timeline", "%1: cały czas pod horyzontem.").arg(satellite.name);
            continue;
        }
        double above = 0;
        for (std::size_t i = 0; i < count; ++i)
            if (satellite.elevation[i] >= timeline.mask)
                above += duration(i);
        const QString highestText = tenthsText(*highest, separator);
        const QString when = utcMinuteText(timeline.time[std::size_t(highest - satellite.elevation.begin())]);
        const QString percent = QString::number(std::lround(100 * above / total));
        if (satellite.blocked.empty()) {
            sentences << QCoreApplication::translate("Timeline", "%1: najwyżej %2° (%3), ponad maską przez %4% czasu.")
                             .arg(satellite.name, highestText, when, percent);
            continue;
        }
        double blocked = 0;
        for (const TimelineStretch &stretch : satellite.blocked)
            blocked += timeline.time[stretch.end] - timeline.time[stretch.first];
        sentences << (satellite.blocked.size() == 1
                          ? QCoreApplication::translate(
                                "Timeline",
                                "%1: najwyżej %2° (%3), ponad maską przez %4% czasu, zasłonięty %5 raz, razem %6.")
                          : QCoreApplication::translate(
                                "Timeline",
                                "%1: najwyżej %2° (%3), ponad maską przez %4% czasu, zasłonięty %5 razy, razem %6."))
                         .arg(satellite.name, highestText, when, percent, QString::number(satellite.blocked.size()),
                              durationText(blocked));
    }

    // The first few of a list, and how many more there are.
    constexpr std::size_t listed = 10;
    const auto list = [](const QString &all, const QString &first, const QStringList &items, std::size_t count) {
        const QString joined = items.join(QStringLiteral("; "));
        return count > listed ? first.arg(joined, QString::number(count - listed)) : all.arg(joined);
    };
    if (timeline.handovers.empty()) {
        sentences << QCoreApplication::translate("Timeline", "Bez zmian satelity.");
    } else {
        QStringList items;
        for (std::size_t i = 0; i < timeline.handovers.size() && i < listed; ++i) {
            const TimelineHandover &h = timeline.handovers[i];
            items << QStringLiteral("%1 %2 → %3").arg(utcMinuteText(timeline.time[h.sample]), h.from, h.to);
        }
        sentences << list(QCoreApplication::translate("Timeline", "Zmiany satelity: %1."),
                          QCoreApplication::translate("Timeline", "Zmiany satelity: %1; … i jeszcze %2."), items,
                          timeline.handovers.size());
    }
    if (!timeline.noSatellite.empty()) {
        QStringList items;
        for (std::size_t i = 0; i < timeline.noSatellite.size() && i < listed; ++i) {
            const TimelineStretch &s = timeline.noSatellite[i];
            items << QCoreApplication::translate("Timeline", "od %1 do %2 (%3)")
                         .arg(utcMinuteText(timeline.time[s.first]), utcMinuteText(timeline.time[s.end]),
                              durationText(timeline.time[s.end] - timeline.time[s.first]));
        }
        sentences << list(QCoreApplication::translate("Timeline", "Bez satelity do użycia: %1."),
                          QCoreApplication::translate("Timeline", "Bez satelity do użycia: %1; … i jeszcze %2."), items,
                          timeline.noSatellite.size());
    }
    if (timeline.now)
        sentences << QCoreApplication::translate("Timeline", "Statek teraz na trasie: %1 UTC, %2 Mm od wyjścia.")
                         .arg(utcMinuteText(timeline.now->time),
                              countText(std::size_t(std::llround(timeline.now->distanceNm))));
    return sentences.join(u' ');
}

} // namespace voyage
