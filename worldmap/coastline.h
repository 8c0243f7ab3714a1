// The land of the world map: Natural Earth's 1:110m land (public domain),
// built into the program from assets/coastline-110m.bin, which
// scripts/coastline.sh makes.
#pragma once

#include "worldmap/geo.h"

#include <optional>
#include <span>
#include <vector>

namespace worldmap {

struct Land {
    // The land areas, to be filled with the even-odd rule (a lake is a ring
    // inside its shore's ring). Closed: the first point is not repeated.
    // Longitudes in −180..180: an area that reaches the antimeridian is closed
    // along it, and Antarctica along the South Pole's parallel.
    std::vector<Polyline> rings;
    // The coasts, to be stroked: the rings' edges without those along the
    // antimeridian and the pole, cut where they reach the antimeridian.
    std::vector<Polyline> coastlines;
};

// The built-in land, decoded and checked on first use. Empty if the built-in
// asset is damaged (a build fault, which the tests catch).
const Land &land();

// The built-in coasts: land().coastlines.
const std::vector<Polyline> &coastlines();

// Decodes the asset's format (see scripts/coastline.mjs). Nothing where the
// bytes are not whole and intact: the wrong magic or version, a count or
// coordinate out of range, bytes missing or left over, a checksum that does
// not match.
std::optional<Land> decodeLand(std::span<const unsigned char> bytes);

} // namespace worldmap
