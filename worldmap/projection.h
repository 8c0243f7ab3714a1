// The world map's projection: equirectangular (one degree of longitude as wide
// as one of latitude is high), centred on a chosen longitude, showing a box of
// degrees; and the boxes for zooming to a route, zooming and panning.
#pragma once

#include "worldmap/geo.h"

#include <span>

namespace worldmap {

// A box of degrees. west < east; they may run past ±180 so that a box can
// hold the antimeridian (west 170, east 200 shows 170° E to 160° W), and the
// map's centre longitude is their middle.
struct ViewBox {
    double west = -180.0;
    double east = 180.0;
    double south = -90.0;
    double north = 90.0;

    double width() const { return east - west; }
    double height() const { return north - south; }
    double centreLongitude() const { return (west + east) / 2.0; }
    double centreLatitude() const { return (south + north) / 2.0; }
    friend bool operator==(const ViewBox &, const ViewBox &) = default;
};

// The whole world, centred on that meridian.
ViewBox worldView(double centreLongitude = 0.0);

// The box that holds all the points with `margin` degrees around them, at
// least `minimumSize` degrees wide and high: its longitudes span the shortest
// arc that holds the points' meridians, so that a route across 180° is shown
// whole, centred on the antimeridian. The whole world for no points.
ViewBox zoomTo(std::span<const LonLat> points, double margin = 3.0, double minimumSize = 2.0);

// The box kept within reason: at least `minimumSize` and at most 360° wide
// and 180° high about its centre, moved north or south into −90..90, and by
// whole turns so that its west edge lies in −180..180 (east of it, less
// than 180).
ViewBox limited(const ViewBox &box, double minimumSize = 0.5);

// Zoomed in (factor < 1) or out (factor > 1) about a point that stays where
// it is, then limited.
ViewBox zoomedAbout(const ViewBox &box, LonLat anchor, double factor);

// Moved by that many degrees east and north, then limited.
ViewBox panned(const ViewBox &box, double east, double north);

struct PixelPoint {
    double x = 0.0;
    double y = 0.0;
};

// The box fitted into a picture of width × height pixels, as large as it
// fits and centred: the picture shows the box and, along one axis, more. It
// is moved north or south as far as it takes to show nothing beyond a pole
// (a box within −90..90 stays whole in the picture), and a picture that must
// show more than 180° of latitude is centred on the equator.
class Projection {
public:
    Projection(const ViewBox &box, double width, double height);

    // A longitude is placed as given, not wrapped: 190 lies east of 170.
    PixelPoint toPixel(LonLat point) const;
    LonLat toLonLat(PixelPoint pixel) const;

    double pixelsPerDegree() const { return scale_; }
    double width() const { return width_; }
    double height() const { return height_; }
    // The degrees that the whole picture shows.
    const ViewBox &visible() const { return visible_; }

    friend bool operator==(const Projection &, const Projection &) = default;

private:
    ViewBox visible_;
    double width_ = 0.0;
    double height_ = 0.0;
    double scale_ = 1.0;
};

} // namespace worldmap
