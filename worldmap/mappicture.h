// The world map as a picture: painted with QPainter from plain data, so that
// a window shows it and a test renders it into an image; and the same in
// words, for the accessible description. Its words are in the windows'
// language (Qt's translators, Polish when none is installed).
#pragma once

#include "worldmap/coastline.h"
#include "worldmap/coverage.h"
#include "worldmap/geo.h"
#include "worldmap/projection.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace worldmap {

// The map's own colours.
namespace colours {
inline const QColor sea{0xd4, 0xe6, 0xf2};
inline const QColor land{0xe8, 0xe1, 0xcc};
inline const QColor coast{0x80, 0x75, 0x5c};
inline const QColor beyondPoles{0xee, 0xee, 0xee};  // above 90° N and below 90° S
inline const QColor graticule{0x5a, 0x78, 0x96, 0x50};
inline const QColor graticuleText{0x46, 0x5a, 0x6e};
inline const QColor route{0xd0, 0x0c, 0x6e};
inline const QColor ship{0x0a, 0x24, 0x52};
inline const QColor marker{0x26, 0x26, 0x26};
} // namespace colours

struct MapSatellite {
    QString name;           // "AOR-E"
    double longitude = 0;   // degrees, east positive
    QColor colour;          // its point, its name and its contours
    std::vector<Contour> contours;
    friend bool operator==(const MapSatellite &, const MapSatellite &) = default;
};

// A satellite with its contours at kCoverageElevations.
MapSatellite mapSatellite(const QString &name, double longitude, const QColor &colour);

struct MapRoute {
    QString name;                // for the description; may be empty
    std::vector<LonLat> points;  // in order; a step across 180° is taken the short way
    QColor colour = colours::route;
    friend bool operator==(const MapRoute &, const MapRoute &) = default;
};

struct MapMarker {
    LonLat position;
    QString label;  // drawn beside it, e.g. "zmiana na IOR"
};

struct MapData {
    ViewBox view;                               // the degrees to show, fitted into the picture
    const Land *land = &worldmap::land();       // nullptr: sea only
    std::vector<MapSatellite> satellites;       // each with its point below it and its contours
    std::vector<MapRoute> routes;
    std::optional<LonLat> ship;                 // the ship's live position, "Statek"
    std::vector<MapMarker> markers;             // e.g. the hand-over points
};

// A text of the map and the box it fills, in the picture's pixels.
struct MapLabel {
    enum class Kind { Satellite, Marker, Ship };
    Kind kind = Kind::Satellite;
    QString text;
    QRectF box;
    std::size_t item = 0;  // the satellite's or the marker's place in its list
};

// The map's labels: each satellite's name beside its point below it, each
// marker's label beside its ring, and the ship's, at each copy of their
// points that the picture shows. No satellite's name or marker's label
// covers another label, a satellite's diamond, a marker's ring or a
// contour's label: each takes the first of a few places round its point,
// in a fixed order, that covers none (one inside the picture where there
// is one), or is left out. The ship's label keeps clear of them where it
// can.
struct MapLabels {
    std::vector<MapLabel> labels;
    // Those left out at a point inside the picture, by their place in their lists.
    std::vector<std::size_t> unlabelledSatellites;
    std::vector<std::size_t> unlabelledMarkers;
};

// Paints maps, keeping what it projected for the last view: the land,
// contours and routes are projected again only when the view, the picture's
// size or they themselves change, and a route is thinned to the pixels it
// covers. All but the markers and the ship is kept as an image, so that a
// repaint for a new position of the ship draws little more than that image.
class MapPainter {
public:
    MapPainter();
    ~MapPainter();
    MapPainter(const MapPainter &) = delete;
    MapPainter &operator=(const MapPainter &) = delete;

    // The map of `data` fills `target`: data.view fitted into it (see
    // Projection), everything beyond 90° N and S in colours::beyondPoles.
    void paint(QPainter &painter, const QRectF &target, const MapData &data);
    // The labels as paint() places them in a picture of `size`.
    MapLabels labels(const QSizeF &size, const MapData &data);

private:
    struct Layers;
    std::unique_ptr<Layers> layers_;
};

// A map painted once, nothing kept.
void paintMap(QPainter &painter, const QRectF &target, const MapData &data);
// Its labels, nothing kept.
MapLabels mapLabels(const MapData &data, const QSizeF &size);

// What the map shows, in the windows' language: the region, the routes
// from where to where, the satellites and the points below them, the
// contours, the ship and the markers.
QString describeMap(const MapData &data);

// "54°30,5′ N 18°40,2′ E": degrees and minutes to a tenth, Polish comma.
QString positionText(LonLat position);

} // namespace worldmap
