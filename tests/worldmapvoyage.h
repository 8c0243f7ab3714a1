// A voyage to try the world map with: Gdańsk to Vancouver by Suez,
// Singapore and Yokohama, across the antimeridian; the four satellites with
// their contours, the ship in the Indian Ocean and two hand-over points. For
// the map's tests, its benchmark and its demonstration.
#pragma once

#include "worldmap/mappicture.h"

#include <QColor>
#include <QString>

#include <cmath>
#include <vector>

namespace voyagefixture {

using worldmap::LonLat;

inline const std::vector<LonLat> kWaypoints{
    {18.7, 54.6},   {14.0, 55.0},   {12.8, 55.9},   {11.0, 57.5},   {8.0, 57.9},    {3.0, 53.5},   {1.5, 51.0},
    {-5.0, 49.5},   {-9.5, 43.5},   {-9.5, 37.0},   {-6.0, 35.9},   {11.5, 37.3},   {32.3, 31.5},  {32.55, 29.9},
    {43.4, 12.6},   {51.5, 12.0},   {80.0, 5.8},    {95.0, 6.0},    {103.8, 1.2},   {109.0, 10.0}, {120.5, 21.5},
    {139.7, 34.8},  {150.0, 42.0},  {180.0, 50.0},  {-150.0, 52.0}, {-130.0, 49.0}, {-124.0, 48.4},
};

// The waypoints joined by straight lines of `count` points in all (a month
// of a point a minute is 43 200), each step the short way round.
inline std::vector<LonLat> route(std::size_t count)
{
    std::vector<double> lengths{0.0};
    for (std::size_t i = 1; i < kWaypoints.size(); ++i) {
        const double dLon = std::remainder(kWaypoints[i].lon - kWaypoints[i - 1].lon, 360.0);
        lengths.push_back(lengths.back() + std::hypot(dLon, kWaypoints[i].lat - kWaypoints[i - 1].lat));
    }
    std::vector<LonLat> points;
    points.reserve(count);
    std::size_t leg = 1;
    for (std::size_t i = 0; i < count; ++i) {
        const double at = lengths.back() * static_cast<double>(i) / static_cast<double>(count - 1);
        while (leg + 1 < kWaypoints.size() && lengths[leg] < at)
            ++leg;
        const LonLat a = kWaypoints[leg - 1], b = kWaypoints[leg];
        const double t = std::min(1.0, (at - lengths[leg - 1]) / (lengths[leg] - lengths[leg - 1]));
        const double lon = a.lon + t * std::remainder(b.lon - a.lon, 360.0);
        points.push_back({std::remainder(lon, 360.0), a.lat + t * (b.lat - a.lat)});
    }
    return points;
}

inline const QColor kAorE{0x1f, 0x5f, 0xbf}, kAorW{0x1b, 0x8a, 0x4a}, kIor{0xd9, 0x73, 0x0d}, kPor{0x7b, 0x3f, 0xb5};

inline worldmap::MapData map(std::size_t routePoints)
{
    worldmap::MapData data;
    data.satellites = {
        worldmap::mapSatellite(QStringLiteral("AOR-E"), -15.5, kAorE),
        worldmap::mapSatellite(QStringLiteral("AOR-W"), -54.0, kAorW),
        worldmap::mapSatellite(QStringLiteral("IOR"), 64.5, kIor),
        worldmap::mapSatellite(QStringLiteral("POR"), 178.0, kPor),
    };
    data.routes.push_back({QStringLiteral("Gdańsk – Vancouver"), route(routePoints)});
    data.ship = LonLat{70.0, 7.0};
    data.markers = {{{32.4, 31.2}, QStringLiteral("AOR-E → IOR")}, {{125.0, 25.5}, QStringLiteral("IOR → POR")}};
    data.view = worldmap::zoomTo(data.routes.front().points);
    return data;
}

} // namespace voyagefixture
