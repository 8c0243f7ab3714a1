// The voyage's timeline as a picture: the true elevation of each satellite
// against the time in UTC (or the distance run), from 0° to 90° (below the
// horizon is cut off at the bottom), the elevation mask as a dashed line,
// the stretches where a zone blocks a satellite shaded in a ribbon under its
// line in its colour made lighter, the stretches without any usable satellite shaded
// across, each hand-over a vertical line marked "→ IOR", and "teraz" where
// the ship is now. Painted with QPainter from plain data, so that a window
// shows it, a PDF page prints it and a test renders it into an image; and
// the same in words, for the accessible description; its labels and words
// in the windows' language (language::current()) as it is painted.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

class QPainter;

namespace voyage {

// The timeline's own colours.
namespace timelineColours {
inline const QColor background{0xff, 0xff, 0xff};
inline const QColor grid{0xdc, 0xe2, 0xe8};
inline const QColor text{0x40, 0x48, 0x50};
inline const QColor mask{0x2b, 0x6c, 0xb0};
inline const QColor noSatellite{0xf7, 0xd4, 0xd4};
inline const QColor handover{0x30, 0x30, 0x30};
inline const QColor now{0x0a, 0x24, 0x52};
inline const QColor hover{0x70, 0x70, 0x70};
// Where a zone blocks a satellite: its colour, lighter.
QColor blocked(const QColor &satellite);
} // namespace timelineColours

enum class TimelineAxis { Time, Distance };

// Samples from `first` up to `end`: where a stretch ends, the first sample
// past it (or the last sample, when it lasts to the end of the voyage).
struct TimelineStretch {
    std::size_t first = 0;
    std::size_t end = 0;
    friend bool operator==(const TimelineStretch &, const TimelineStretch &) = default;
};

struct TimelineSatellite {
    QString name;
    QColor colour;
    std::vector<float> elevation;          // true degrees, one for each sample
    std::vector<TimelineStretch> blocked;  // where a zone blocks it
};

struct TimelineHandover {
    std::size_t sample = 0;
    QString from, to;  // the mark reads "→ IOR"
};

struct TimelineNow {
    double time = 0;        // UTC seconds
    double distanceNm = 0;  // the distance run where the ship is
};

struct Timeline {
    std::vector<double> time;        // UTC seconds, one for each sample, in order
    std::vector<double> distanceNm;  // the distance run at each sample
    std::vector<TimelineSatellite> satellites;
    double mask = 5;
    std::vector<TimelineStretch> noSatellite;  // without any usable satellite
    std::vector<TimelineHandover> handovers;
    TimelineAxis axis = TimelineAxis::Time;
    std::optional<TimelineNow> now;           // the ship on the route now
    QString separator = QStringLiteral(",");  // the decimal separator of the figures
};

// Where things go in a picture of the given size (of the timeline, which it
// keeps a reference to).
class TimelineGeometry {
public:
    TimelineGeometry(const Timeline &timeline, const QSizeF &size);

    // The area of the curves, inside the axes' labels.
    const QRectF &plot() const { return plot_; }
    // A sample's place on the axis: its time or its distance run.
    double value(std::size_t sample) const;
    double first() const { return first_; }
    double last() const { return last_; }
    double x(double value) const;
    double xOfSample(std::size_t sample) const { return x(value(sample)); }
    // 0° at the plot's bottom, 90° at its top (not clamped).
    double y(double elevation) const;
    // The value under an x, and the sample nearest it; nothing without
    // samples or outside the plot.
    double valueAt(double x) const;
    std::optional<std::size_t> sampleAt(double x) const;

private:
    const Timeline &timeline_;
    QRectF plot_;
    double first_ = 0, last_ = 1;
};

// Paints timelines, keeping all but "teraz" as an image between paints:
// forget() when the timeline changes in anything else.
class TimelinePainter {
public:
    void paint(QPainter &painter, const QRectF &target, const Timeline &timeline);
    void forget() { background_ = QImage(); }

private:
    QImage background_;
};

// A timeline painted once, nothing kept (under any transformation, e.g.
// into a PDF).
void paintTimeline(QPainter &painter, const QRectF &target, const Timeline &timeline);

// A thin line at x, across the plot: where the mouse points.
void paintTimelineCursor(QPainter &painter, const QRectF &target, const Timeline &timeline, double x);

// What the timeline shows, in the windows' language: the span, the mask,
// each satellite's highest elevation and its time above the mask and
// blocked, the hand-overs, the stretches without a satellite, and "teraz".
QString describeTimeline(const Timeline &timeline);

} // namespace voyage
