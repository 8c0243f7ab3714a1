#include "worldmap/geo.h"

#include <cmath>

namespace worldmap {

double normalisedLongitude(double lon)
{
    if (lon >= -180.0 && lon <= 180.0)
        return lon;
    return std::remainder(lon, 360.0);
}

Polyline unwrapped(std::span<const LonLat> points)
{
    Polyline result(points.begin(), points.end());
    for (std::size_t i = 1; i < result.size(); ++i)
        result[i].lon = result[i - 1].lon + std::remainder(result[i].lon - result[i - 1].lon, 360.0);
    return result;
}

namespace {

constexpr double turns(long copy) { return 360.0 * static_cast<double>(copy); }

} // namespace

std::vector<Polyline> splitAtAntimeridian(std::span<const LonLat> points, bool closed)
{
    const Polyline line = unwrapped(points);
    std::vector<Polyline> pieces;
    Polyline piece;
    long copy = 0;  // the whole turns between the line's longitudes and the piece's
    // A stretch of the line that lies within one copy of −180..180.
    const auto addStretch = [&](LonLat from, LonLat to) {
        const long stretchCopy = std::lround((from.lon + to.lon) / 2.0 / 360.0);
        if (piece.empty() || stretchCopy != copy) {
            if (piece.size() >= 2)
                pieces.push_back(std::move(piece));
            piece.clear();
            copy = stretchCopy;
            piece.push_back({from.lon - turns(copy), from.lat});
        }
        piece.push_back({to.lon - turns(copy), to.lat});
    };
    for (std::size_t i = 1; i < line.size(); ++i) {
        const LonLat p = line[i - 1], q = line[i];
        if (p == q)
            continue;
        // The first antimeridian east of the segment's west end, and whether
        // the segment crosses it.
        const double west = std::min(p.lon, q.lon), east = std::max(p.lon, q.lon);
        const double edge = 180.0 + 360.0 * (std::floor((west - 180.0) / 360.0) + 1.0);
        if (edge < east) {
            const LonLat crossing{edge, p.lat + (q.lat - p.lat) * (edge - p.lon) / (q.lon - p.lon)};
            addStretch(p, crossing);
            addStretch(crossing, q);
        } else {
            addStretch(p, q);
        }
    }
    if (piece.size() >= 2)
        pieces.push_back(std::move(piece));

    // A ring's last piece that ends where its first begins is one piece
    // with it.
    if (closed && pieces.size() > 1) {
        Polyline &first = pieces.front();
        const Polyline &last = pieces.back();
        if (last.back() == first.front()) {
            Polyline joined = last;
            joined.insert(joined.end(), first.begin() + 1, first.end());
            first = std::move(joined);
            pieces.pop_back();
        }
    }
    return pieces;
}

} // namespace worldmap
