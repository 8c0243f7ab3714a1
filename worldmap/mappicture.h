// The world map as a picture: painted with QPainter from plain data, so that
// a window shows it and a test renders it into an image; and the same in
// words, in Polish, for the accessible description.
#pragma once

#include "worldmap/coastline.h"
#include "worldmap/coverage.h"
#include "worldmap/geo.h"
#include "worldmap/projection.h"

#include <QColor>
#include <QRectF>
#include <QString>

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

private:
    struct Layers;
    std::unique_ptr<Layers> layers_;
};

// A map painted once, nothing kept.
void paintMap(QPainter &painter, const QRectF &target, const MapData &data);

// What the map shows, in Polish: the region, the routes from where to where,
// the satellites and the points below them, the contours, the ship and the
// markers.
QString describeMap(const MapData &data);

// "54°30,5′ N 18°40,2′ E": degrees and minutes to a tenth, Polish comma.
QString positionText(LonLat position);

} // namespace worldmap
