// Points and lines on the map in degrees of longitude and latitude, and the
// antimeridian that a line must not jump across.
#pragma once

#include <span>
#include <vector>

namespace worldmap {

// Degrees, east and north positive.
struct LonLat {
    double lon = 0.0;
    double lat = 0.0;
    friend bool operator==(const LonLat &, const LonLat &) = default;
};

using Polyline = std::vector<LonLat>;

// The same meridian in −180..180 (180 stays 180, −180 stays −180; 190
// becomes −170).
double normalisedLongitude(double lon);

// The points with their longitudes made continuous: each moved by whole turns
// to within 180° of the one before, so that a line from 179° to −179° runs
// on to 181°. The first point keeps its longitude.
Polyline unwrapped(std::span<const LonLat> points);

// A line as pieces whose longitudes lie in −180..180: each segment is taken
// the short way round, and where it crosses the antimeridian one piece ends
// on it and the next starts there on the other side. With `closed`, the line
// is a ring that returns to its first point (given again as its last), and a
// piece that runs through that point is not cut there. Pieces of fewer than
// two points are left out.
std::vector<Polyline> splitAtAntimeridian(std::span<const LonLat> points, bool closed = false);

} // namespace worldmap
