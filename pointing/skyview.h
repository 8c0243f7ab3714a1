// The sky around the ship as the antenna sees it: a polar diagram with the
// zenith in the middle and the horizon at the rim, bow up when the heading
// is known (north up and "brak kursu" otherwise), rings at 0°, 30° and 60°
// of elevation, the elevation mask, the blockage zones shaded with their
// names, the ship's outline and heading line, and each satellite as a dot
// coloured by whether it can be used, the one to use ringed. Its labels
// ("maska 5°", "dziób", the rings' degrees, the zones' and satellites' names)
// are in the windows' language, and no two of them overlap.
#pragma once

#include "pointing/skypicture.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <cstddef>
#include <string>
#include <vector>

class QPainter;

namespace pointing {

// The colours, for the view and for the tests that look at its pixels.
namespace skyColours {
inline const QColor sky{0xf4, 0xf8, 0xfc};
inline const QColor ring{0xa0, 0xa8, 0xb4};
inline const QColor mask{0x2b, 0x6c, 0xb0};
inline const QColor zone{0xe8, 0xb4, 0xb4};
inline const QColor usable{0x1a, 0x96, 0x41};
inline const QColor blocked{0xd7, 0x19, 0x1c};
inline const QColor belowMask{0xe0, 0x82, 0x14};
inline const QColor belowHorizon{0x80, 0x80, 0x80};
inline const QColor recommended{0x10, 0x30, 0x80};
QColor of(SkyState state);
} // namespace skyColours

// A satellite's dot, in pixels.
inline constexpr double skyDotRadius = 5.5;

// Where things go in a view of the given size.
class SkyGeometry {
public:
    SkyGeometry(const QSizeF &size, const SkyPicture &picture);
    QPointF centre() const { return centre_; }
    double radius() const { return radius_; }
    // Distance from the centre for an elevation: 90° in the middle, 0° at the
    // rim; below the horizon, just outside it.
    double radiusFor(double elevation) const;
    // The point at a bearing on the screen (degrees clockwise from the top).
    QPointF at(double screenBearing, double distance) const;
    // Where a satellite's dot goes; nothing when it cannot be placed (bow up
    // without a bearing from the bow).
    std::optional<QPointF> satellite(const SkySatellite &satellite) const;

private:
    const SkyPicture &picture_;
    QPointF centre_;
    double radius_;
};

// A text of the picture and the box it fills.
struct SkyLabel {
    enum class Kind { Ring, Mask, Zone, Bow, North, NoHeading, Satellite };
    Kind kind = Kind::Ring;
    QString text;
    QRectF box;
    std::size_t satellite = 0;  // for a satellite's name: its place in the picture's list
};

struct SkyLabels {
    std::vector<SkyLabel> labels;
    // The satellites whose dots are drawn without their names: there was
    // no room for them beside the dot that overlapped no other label.
    std::vector<std::size_t> unlabelled;
};

// Where each label of the picture goes in `area`, `font` being the view's
// own (the painter's when painting). The rings', the mask's, the zones'
// and the bow's or north's labels stand where they always stand; each
// satellite's name, the satellite to use first and then in the list's
// order, takes the first of a few places around its dot, in a fixed order,
// that overlaps no label placed before it, no dot and nothing outside the
// picture, or is left out.
SkyLabels skyLabels(const QSizeF &area, const SkyPicture &picture, const QString &separator, const QFont &font);

// Paints the picture into `area` of the painter; `separator` is the decimal
// separator of the labels. The background (the sky, zones, rings, mask and
// ship) and the foreground (north and the satellites) apart, or both.
void paintSkyBackground(QPainter &painter, const QSizeF &area, const SkyPicture &picture, const QString &separator);
void paintSkyForeground(QPainter &painter, const QSizeF &area, const SkyPicture &picture, const QString &separator);
void paintSky(QPainter &painter, const QSizeF &area, const SkyPicture &picture, const QString &separator);

class SkyView final : public QWidget {
    Q_OBJECT
public:
    explicit SkyView(QWidget *parent = nullptr);

    // Repaints only when something changed.
    void setPicture(const SkyPicture &picture);
    const SkyPicture &picture() const { return picture_; }
    // The decimal separator of its figures: the regional one, read when the
    // view is made; its window gives it anew when the settings change.
    void setDecimalSeparator(const std::string &separator);

    QSize sizeHint() const override { return {300, 300}; }
    QSize minimumSizeHint() const override { return {180, 180}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The picture in words, in the windows' language, with the satellites
    // whose names found no room at the view's size.
    void describe();

    // What the cached background was drawn for.
    struct Background {
        QSizeF size;
        bool bowUp = false;
        double mask = 0;
        std::vector<SkyZone> zones;
        QString separator;
        QFont font;
        language::Language language = language::Language::Polish;
        bool operator==(const Background &) const = default;
    };

    SkyPicture picture_;
    std::string separator_;
    Background background_;
    QPixmap backgroundPixmap_;
};

} // namespace pointing
