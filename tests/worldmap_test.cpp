// The world map's plain part: the built-in land and coastlines, the coverage
// contours against the exact look angles, the antimeridian, and the boxes
// that the map zooms to.
#include "calculator/exactlookangle.h"
#include "worldmap/coastline.h"
#include "worldmap/coastlineasset.h"
#include "worldmap/coverage.h"
#include "worldmap/geo.h"
#include "worldmap/projection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using worldmap::LonLat;
using worldmap::Polyline;

// The smallest distance in degrees (on the plane of the map) from a point to
// any segment of the lines.
double distanceToLines(LonLat point, const std::vector<Polyline> &lines)
{
    double best = std::numeric_limits<double>::infinity();
    for (const Polyline &line : lines) {
        for (std::size_t i = 1; i < line.size(); ++i) {
            const double ax = line[i - 1].lon, ay = line[i - 1].lat, bx = line[i].lon, by = line[i].lat;
            const double dx = bx - ax, dy = by - ay;
            const double length2 = dx * dx + dy * dy;
            double t = length2 > 0 ? ((point.lon - ax) * dx + (point.lat - ay) * dy) / length2 : 0.0;
            t = std::clamp(t, 0.0, 1.0);
            best = std::min(best, std::hypot(point.lon - (ax + t * dx), point.lat - (ay + t * dy)));
        }
    }
    return best;
}

// Inside the land by the even-odd rule, each ring closed from its last point
// to its first.
bool onLand(LonLat point, const std::vector<Polyline> &rings)
{
    bool inside = false;
    for (const Polyline &ring : rings) {
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const LonLat a = ring[i], b = ring[j];
            if ((a.lat > point.lat) != (b.lat > point.lat) &&
                point.lon < a.lon + (b.lon - a.lon) * (point.lat - a.lat) / (b.lat - a.lat))
                inside = !inside;
        }
    }
    return inside;
}

// ---------------------------------------------------------------------------
// The built-in land
// ---------------------------------------------------------------------------

TEST(Land, BuiltInAssetDecodesWhole)
{
    const worldmap::Land &land = worldmap::land();
    EXPECT_EQ(land.rings.size(), 128u);
    EXPECT_EQ(land.coastlines.size(), 128u);
    std::size_t points = 0;
    double west = 0, east = 0, south = 0, north = 0;
    for (const auto *lines : {&land.rings, &land.coastlines}) {
        for (const Polyline &line : *lines) {
            points += line.size();
            for (const LonLat &p : line) {
                west = std::min(west, p.lon);
                east = std::max(east, p.lon);
                south = std::min(south, p.lat);
                north = std::max(north, p.lat);
            }
        }
    }
    EXPECT_EQ(points, 5002u + 5121u);
    // The land reaches both sides of the antimeridian, Antarctica is closed
    // at the South Pole, and northern Greenland is the land nearest the North
    // Pole (83.6° N).
    EXPECT_EQ(west, -180.0);
    EXPECT_EQ(east, 180.0);
    EXPECT_EQ(south, -90.0);
    EXPECT_NEAR(north, 83.6, 0.1);
    EXPECT_EQ(&worldmap::coastlines(), &land.coastlines);
}

TEST(Land, CoastsPassKnownPlaces)
{
    struct Place {
        const char *what;
        LonLat point;
        double within;  // degrees
    };
    const Place places[] = {
        {"Tarifa, the European side of the Strait of Gibraltar", {-5.6, 36.0}, 0.3},
        {"Tangier, its African side", {-5.8, 35.8}, 0.3},
        {"the Cape of Good Hope", {18.47, -34.36}, 0.5},
        {"Cape Horn, which the small scale rounds off", {-67.3, -55.98}, 0.8},
        {"the Skagen spit, Denmark's northern tip", {10.6, 57.7}, 0.5},
        {"Cape Chelyuskin, the northern tip of Asia", {104.3, 77.7}, 0.5},
        {"Cape Dezhnev, Asia's east end, near the antimeridian", {-169.7, 66.1}, 0.5},
    };
    for (const Place &place : places) {
        SCOPED_TRACE(place.what);
        EXPECT_LT(distanceToLines(place.point, worldmap::coastlines()), place.within);
    }
    // Nothing in mid-ocean.
    EXPECT_GT(distanceToLines({-35.0, 30.0}, worldmap::coastlines()), 5.0);
    EXPECT_GT(distanceToLines({-140.0, 0.0}, worldmap::coastlines()), 5.0);
}

TEST(Land, RingsHoldTheLandAndNotTheSea)
{
    struct Place {
        const char *what;
        LonLat point;
        bool land;
    };
    const Place places[] = {
        {"Madrid", {-3.7, 40.4}, true},
        {"Warsaw", {21.0, 52.2}, true},
        {"the Sahara", {10.0, 23.0}, true},
        {"Chukotka, east of the antimeridian", {-175.0, 66.5}, true},
        {"Siberia just west of the antimeridian", {178.0, 67.5}, true},
        {"inland Antarctica near the South Pole", {45.0, -88.0}, true},
        {"Antarctica where its ring is cut, at 180°", {179.9, -85.0}, true},
        {"Antarctica at −180°", {-179.9, -85.0}, true},
        {"the Caspian Sea, a lake in the land's ring", {51.0, 42.0}, false},
        {"the Baltic Sea", {19.5, 55.5}, false},
        {"mid-Atlantic", {-35.0, 30.0}, false},
        {"the Bering Sea at the antimeridian", {180.0, 58.0}, false},
        {"the Arctic Ocean", {0.0, 88.0}, false},
        {"the Southern Ocean", {0.0, -60.0}, false},
    };
    for (const Place &place : places) {
        SCOPED_TRACE(place.what);
        EXPECT_EQ(onLand(place.point, worldmap::land().rings), place.land);
    }
}

TEST(Land, NoLineJumpsAcrossTheWorld)
{
    const auto longestStep = [](const Polyline &line, bool skipPole) {
        double longest = 0;
        for (std::size_t i = 1; i < line.size(); ++i) {
            if (skipPole && std::abs(line[i].lat) == 90.0 && line[i].lat == line[i - 1].lat)
                continue;
            longest = std::max(longest, std::abs(line[i].lon - line[i - 1].lon));
        }
        return longest;
    };
    for (const Polyline &coast : worldmap::coastlines()) {
        EXPECT_LE(longestStep(coast, false), 20.0);
        for (std::size_t i = 1; i < coast.size(); ++i) {
            // The cuts along the antimeridian and the pole are no coast.
            EXPECT_FALSE(std::abs(coast[i].lon) == 180.0 && std::abs(coast[i - 1].lon) == 180.0);
            EXPECT_NE(std::abs(coast[i].lat), 90.0);
        }
    }
    // A ring's only long edge is Antarctica's closure along the pole.
    for (const Polyline &ring : worldmap::land().rings) {
        Polyline closed = ring;
        closed.push_back(ring.front());
        EXPECT_LE(longestStep(closed, true), 20.0);
    }
}

// The asset's FNV-1a, so that a damaged header can be tried with a checksum
// that matches it.
void resign(std::vector<unsigned char> &bytes)
{
    std::uint32_t hash = 0x811c9dc5u;
    for (std::size_t i = 0; i + 4 < bytes.size(); ++i)
        hash = (hash ^ bytes[i]) * 0x01000193u;
    for (int i = 0; i < 4; ++i)
        bytes[bytes.size() - 4 + i] = static_cast<unsigned char>(hash >> (8 * i));
}

TEST(Land, DamagedAssetIsRefused)
{
    const std::vector<unsigned char> asset(worldmap::detail::kCoastlineAsset,
                                           worldmap::detail::kCoastlineAsset + worldmap::detail::kCoastlineAssetSize);
    ASSERT_TRUE(worldmap::decodeLand(asset).has_value());

    struct Damage {
        const char *what;
        std::function<void(std::vector<unsigned char> &)> apply;
    };
    const Damage damages[] = {
        {"one byte of the points changed", [](auto &b) { b[b.size() / 2] ^= 0x10; }},
        {"the last byte missing", [](auto &b) { b.pop_back(); }},
        {"a byte too many", [](auto &b) { b.push_back(0); }},
        {"only the header", [](auto &b) { b.resize(20); }},
        {"nothing", [](auto &b) { b.clear(); }},
        {"another magic", [](auto &b) { b[0] = 'X', resign(b); }},
        {"a later version", [](auto &b) { b[4] = 2, resign(b); }},
        {"no units", [](auto &b) { b[6] = b[7] = 0, resign(b); }},
        {"a ring more than there are", [](auto &b) { ++b[8], resign(b); }},
        {"a point more than there are", [](auto &b) { ++b[16], resign(b); }},
        {"the points cut short", [](auto &b) { b.erase(b.end() - 14, b.end() - 4), resign(b); }},
    };
    for (const Damage &damage : damages) {
        SCOPED_TRACE(damage.what);
        std::vector<unsigned char> bytes = asset;
        damage.apply(bytes);
        EXPECT_FALSE(worldmap::decodeLand(bytes).has_value());
    }
}

// The asset's format from the other side: lines of whole hundredths of a
// degree, encoded as scripts/coastline.mjs writes them.
using Units = std::vector<std::pair<int, int>>;
std::vector<unsigned char> encode(const std::vector<Units> &rings, const std::vector<Units> &coasts)
{
    std::vector<unsigned char> bytes{'W', 'M', 'A', 'P', 1, 0, 100, 0};
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    const auto varint = [&](std::uint32_t v) {
        for (; v >= 0x80; v >>= 7)
            bytes.push_back(static_cast<unsigned char>(v | 0x80));
        bytes.push_back(static_cast<unsigned char>(v));
    };
    const auto zigzag = [&](int v) { varint(v < 0 ? static_cast<std::uint32_t>(-2 * v - 1) : 2u * v); };
    std::uint32_t points = 0;
    for (const auto *lines : {&rings, &coasts})
        for (const Units &line : *lines)
            points += static_cast<std::uint32_t>(line.size());
    u32(static_cast<std::uint32_t>(rings.size()));
    u32(static_cast<std::uint32_t>(coasts.size()));
    u32(points);
    for (const auto *lines : {&rings, &coasts}) {
        for (const Units &line : *lines) {
            varint(static_cast<std::uint32_t>(line.size()));
            int lon = 0, lat = 0;
            for (const auto &[x, y] : line) {
                zigzag(x - lon);
                zigzag(y - lat);
                lon = x;
                lat = y;
            }
        }
    }
    u32(0);
    resign(bytes);
    return bytes;
}

TEST(Land, FormatReadsWhatItSays)
{
    const std::vector<unsigned char> bytes =
        encode({{{-18000, -9000}, {18000, -9000}, {18000, -8500}, {-18000, -8500}}}, {{{1050, 5420}, {-250, -10}}});
    const std::optional<worldmap::Land> land = worldmap::decodeLand(bytes);
    ASSERT_TRUE(land.has_value());
    EXPECT_EQ(land->rings, (std::vector<Polyline>{{{-180, -90}, {180, -90}, {180, -85}, {-180, -85}}}));
    EXPECT_EQ(land->coastlines, (std::vector<Polyline>{{{10.5, 54.2}, {-2.5, -0.1}}}));

    struct Case {
        const char *what;
        std::vector<Units> rings, coasts;
    };
    const Case refused[] = {
        {"a longitude beyond 180°", {{{0, 0}, {18001, 0}, {0, 100}}}, {}},
        {"a latitude beyond 90°", {}, {{{0, 0}, {0, -9001}}}},
        {"a ring of two points", {{{0, 0}, {100, 0}}}, {}},
        {"a coast of one point", {}, {{{0, 0}}}},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(worldmap::decodeLand(encode(c.rings, c.coasts)).has_value());
    }
}

// ---------------------------------------------------------------------------
// Coverage contours
// ---------------------------------------------------------------------------

struct SatelliteCase {
    const char *name;
    double longitude;
};
const SatelliteCase kSatellites[] = {
    {"AOR-E", -15.5}, {"AOR-W", -54.0}, {"IOR", 64.5}, {"POR, whose contours cross the antimeridian", 178.0},
    {"a satellite at 180°", 180.0}, {"one given as 190° E", 190.0},
};

TEST(Coverage, EveryPointHasTheElevationItClaims)
{
    for (const SatelliteCase &satellite : kSatellites) {
        for (const double elevation : worldmap::kCoverageElevations) {
            SCOPED_TRACE(testing::Message() << satellite.name << " at " << elevation << "°");
            const worldmap::Contour contour = worldmap::coverageContour(satellite.longitude, elevation);
            EXPECT_EQ(contour.elevation, elevation);
            ASSERT_FALSE(contour.pieces.empty());
            std::size_t points = 0;
            double worst = 0;
            for (const Polyline &piece : contour.pieces) {
                points += piece.size();
                for (const LonLat &p : piece) {
                    EXPECT_GE(p.lon, -180.0);
                    EXPECT_LE(p.lon, 180.0);
                    const double actual = calc::exactLookAngle(p.lat, p.lon, satellite.longitude).elevation;
                    worst = std::max(worst, std::abs(actual - elevation));
                }
            }
            EXPECT_LT(worst, 0.05);
            EXPECT_GE(points, 360u);
        }
    }
}

TEST(Coverage, ContoursCloseAndAreCutOnlyAtTheAntimeridian)
{
    for (const SatelliteCase &satellite : kSatellites) {
        for (const double elevation : worldmap::kCoverageElevations) {
            SCOPED_TRACE(testing::Message() << satellite.name << " at " << elevation << "°");
            const worldmap::Contour contour = worldmap::coverageContour(satellite.longitude, elevation);
            for (const Polyline &piece : contour.pieces) {
                for (std::size_t i = 1; i < piece.size(); ++i)
                    EXPECT_LE(std::abs(piece[i].lon - piece[i - 1].lon), 20.0);
            }
            if (contour.pieces.size() == 1) {
                EXPECT_EQ(contour.pieces.front().front(), contour.pieces.front().back());
                continue;
            }
            // Each piece ends on the antimeridian where another starts, on
            // the other side at the same latitude.
            for (const Polyline &piece : contour.pieces) {
                EXPECT_EQ(std::abs(piece.front().lon), 180.0);
                EXPECT_EQ(std::abs(piece.back().lon), 180.0);
                const auto continues = [&](const Polyline &next) {
                    return next.front().lon == -piece.back().lon && next.front().lat == piece.back().lat;
                };
                EXPECT_EQ(std::count_if(contour.pieces.begin(), contour.pieces.end(), continues), 1);
            }
        }
    }
    // Wherever the satellite stands, its horizon spans 163° of longitude
    // along the equator: the antimeridian lies inside it for POR only.
    EXPECT_EQ(worldmap::coverageContour(-15.5, 0).pieces.size(), 1u);
    EXPECT_EQ(worldmap::coverageContour(178.0, 0).pieces.size(), 2u);
}

TEST(Coverage, ContoursGrowAsTheElevationFalls)
{
    const auto extent = [](const worldmap::Contour &contour) {
        double north = -90, equatorialWidth = 0;
        for (const Polyline &piece : contour.pieces) {
            for (const LonLat &p : piece) {
                north = std::max(north, p.lat);
                if (std::abs(p.lat) < 0.5)
                    equatorialWidth = std::max(equatorialWidth, std::abs(std::remainder(p.lon - (-54.0), 360.0)));
            }
        }
        return std::pair(north, equatorialWidth);
    };
    const std::vector<worldmap::Contour> contours = worldmap::coverageContours(-54.0);
    ASSERT_EQ(contours.size(), 4u);
    for (std::size_t i = 1; i < contours.size(); ++i) {
        SCOPED_TRACE(testing::Message() << contours[i - 1].elevation << "° against " << contours[i].elevation << "°");
        EXPECT_LT(contours[i - 1].elevation, contours[i].elevation);
        EXPECT_GT(extent(contours[i - 1]).first, extent(contours[i]).first + 3.0);
        EXPECT_GT(extent(contours[i - 1]).second, extent(contours[i]).second + 3.0);
    }
    // The horizon of a geostationary satellite: about 81.3° of arc from the
    // point below it, a little more across the flattened poles' latitudes.
    EXPECT_NEAR(extent(contours[0]).first, 81.3, 0.4);
    EXPECT_NEAR(extent(contours[0]).second, 81.3, 0.4);
}

TEST(Coverage, PointBelowTheSatelliteAndElevationsOutOfRange)
{
    EXPECT_EQ(worldmap::subSatellitePoint(178.0), (LonLat{178.0, 0.0}));
    EXPECT_EQ(worldmap::subSatellitePoint(-15.5), (LonLat{-15.5, 0.0}));
    EXPECT_EQ(worldmap::subSatellitePoint(190.0), (LonLat{-170.0, 0.0}));
    EXPECT_EQ(worldmap::subSatellitePoint(-181.5), (LonLat{178.5, 0.0}));
    for (const double elevation : {-0.1, 90.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(worldmap::coverageContour(0.0, elevation), std::domain_error) << elevation;
}

// ---------------------------------------------------------------------------
// The antimeridian
// ---------------------------------------------------------------------------

TEST(Antimeridian, LinesAreCutWhereTheyCrossIt)
{
    struct Case {
        const char *what;
        Polyline line;
        bool closed;
        std::vector<Polyline> pieces;
    };
    const Case cases[] = {
        {"a line away from it stays whole", {{10, 0}, {20, 5}, {30, 0}}, false, {{{10, 0}, {20, 5}, {30, 0}}}},
        {"eastwards across it, cut at the crossing's latitude",
         {{170, 0}, {-170, 10}},
         false,
         {{{170, 0}, {180, 5}}, {{-180, 5}, {-170, 10}}}},
        {"westwards across it", {{-175, 0}, {175, 4}}, false, {{{-175, 0}, {-180, 2}}, {{180, 2}, {175, 4}}}},
        {"given past 180° and across it",
         {{170, 0}, {190, 10}},
         false,
         {{{170, 0}, {180, 5}}, {{-180, 5}, {-170, 10}}}},
        {"touching it and turning back is one piece",
         {{170, 0}, {180, 0}, {170, 1}},
         false,
         {{{170, 0}, {180, 0}, {170, 1}}}},
        {"a square ring around 180°, joined where it started",
         {{175, -5}, {-175, -5}, {-175, 5}, {175, 5}, {175, -5}},
         true,
         {{{180, 5}, {175, 5}, {175, -5}, {180, -5}}, {{-180, -5}, {-175, -5}, {-175, 5}, {-180, 5}}}},
        {"the same line left open keeps its three pieces",
         {{175, -5}, {-175, -5}, {-175, 5}, {175, 5}, {175, -5}},
         false,
         {{{175, -5}, {180, -5}}, {{-180, -5}, {-175, -5}, {-175, 5}, {-180, 5}}, {{180, 5}, {175, 5}, {175, -5}}}},
        {"twice round the world",
         {{0, 0}, {120, 0}, {-120, 0}, {0, 0}, {120, 0}, {-120, 0}, {0, 0}},
         false,
         {{{0, 0}, {120, 0}, {180, 0}},
          {{-180, 0}, {-120, 0}, {0, 0}, {120, 0}, {180, 0}},
          {{-180, 0}, {-120, 0}, {0, 0}}}},
        {"a single point is no piece", {{10, 10}}, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(worldmap::splitAtAntimeridian(c.line, c.closed), c.pieces);
    }
}

TEST(Antimeridian, LongitudesAreNormalisedAndUnwrapped)
{
    const std::pair<double, double> normalised[] = {{0, 0},      {180, 180},  {-180, -180}, {190, -170},
                                                    {-190, 170}, {540, -180}, {725, 5},     {-359, 1}};
    for (const auto &[given, expected] : normalised)
        EXPECT_EQ(worldmap::normalisedLongitude(given), expected) << given;

    const Polyline line{{170, 0}, {-170, 0}, {-150, 1}, {170, 2}, {10, 3}};
    const Polyline expected{{170, 0}, {190, 0}, {210, 1}, {170, 2}, {10, 3}};
    EXPECT_EQ(worldmap::unwrapped(line), expected);
}

// ---------------------------------------------------------------------------
// The projection and its boxes
// ---------------------------------------------------------------------------

TEST(Projection, ZoomToHoldsThePointsTheShortWayRound)
{
    struct Case {
        const char *what;
        std::vector<LonLat> points;
        worldmap::ViewBox box;
    };
    const Case cases[] = {
        {"Gdańsk to Rotterdam", {{18.65, 54.4}, {4.0, 51.9}}, {1.0, 21.65, 48.9, 57.4}},
        {"Yokohama to Vancouver, across 180°", {{139.6, 35.4}, {-179.0, 50.0}, {-123.1, 49.3}},
         {136.6, 239.9, 32.4, 53.0}},
        {"a single point: the smallest box around it", {{10.0, 20.0}}, {9.0, 11.0, 19.0, 21.0}},
        {"near the pole: moved south to stay within 90°", {{0.0, 89.0}, {10.0, 88.0}}, {-3.0, 13.0, 83.0, 90.0}},
        {"most of the way round: from the far side of the largest gap", {{-170, 0}, {-50, 0}, {70, 0}, {150, 0}},
         {-53.0, 193.0, -3.0, 3.0}},
        {"nothing: the whole world", {}, {-180.0, 180.0, -90.0, 90.0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const worldmap::ViewBox box = worldmap::zoomTo(c.points, c.points.size() == 1 ? 0.0 : 3.0);
        EXPECT_NEAR(box.west, c.box.west, 1e-9);
        EXPECT_NEAR(box.east, c.box.east, 1e-9);
        EXPECT_NEAR(box.south, c.box.south, 1e-9);
        EXPECT_NEAR(box.north, c.box.north, 1e-9);
    }
}

TEST(Projection, FitsTheBoxAndMapsBothWays)
{
    // A box of 40° × 20° into 1200 × 800 pixels: 30 px a degree, as wide as
    // the picture; the picture shows 26 2/3° of latitude.
    const worldmap::Projection projection({170.0, 210.0, -10.0, 10.0}, 1200, 800);
    EXPECT_DOUBLE_EQ(projection.pixelsPerDegree(), 30.0);
    EXPECT_NEAR(projection.visible().north, 40.0 / 3.0, 1e-9);
    EXPECT_NEAR(projection.visible().west, 170.0, 1e-9);

    const worldmap::PixelPoint centre = projection.toPixel({190.0, 0.0});
    EXPECT_NEAR(centre.x, 600.0, 1e-9);
    EXPECT_NEAR(centre.y, 400.0, 1e-9);
    // −170 is not wrapped: it lies 360° west of 190, far off the picture.
    EXPECT_NEAR(projection.toPixel({-170.0, 0.0}).x, 600.0 - 360.0 * 30.0, 1e-9);
    const LonLat back = projection.toLonLat(projection.toPixel({175.25, -7.5}));
    EXPECT_NEAR(back.lon, 175.25, 1e-9);
    EXPECT_NEAR(back.lat, -7.5, 1e-9);
}

TEST(Projection, ZoomAndPanStayWithinTheWorld)
{
    // Zooming in keeps the point under the mouse where it was.
    const worldmap::ViewBox box{-40.0, 40.0, -20.0, 40.0};
    const LonLat anchor{10.0, 30.0};
    const worldmap::ViewBox in = worldmap::zoomedAbout(box, anchor, 0.5);
    EXPECT_NEAR(in.width(), 40.0, 1e-9);
    EXPECT_NEAR((anchor.lon - in.west) / in.width(), (anchor.lon - box.west) / box.width(), 1e-9);
    EXPECT_NEAR((in.north - anchor.lat) / in.height(), (box.north - anchor.lat) / box.height(), 1e-9);

    // Zooming far out ends at the whole world; far in at the smallest box.
    const worldmap::ViewBox out = worldmap::zoomedAbout(box, anchor, 100.0);
    EXPECT_DOUBLE_EQ(out.width(), 360.0);
    EXPECT_DOUBLE_EQ(out.height(), 180.0);
    EXPECT_NEAR(worldmap::zoomedAbout(box, anchor, 1e-6).width(), 0.5, 1e-9);

    // Panning past the pole stops there; past 180° it goes on round.
    const worldmap::ViewBox north = worldmap::panned(box, 0.0, 100.0);
    EXPECT_DOUBLE_EQ(north.north, 90.0);
    EXPECT_DOUBLE_EQ(north.height(), 60.0);
    const worldmap::ViewBox east = worldmap::panned({150.0, 190.0, 0.0, 10.0}, 60.0, 0.0);
    EXPECT_DOUBLE_EQ(east.west, -150.0);
    EXPECT_DOUBLE_EQ(east.east, -110.0);
}

} // namespace
