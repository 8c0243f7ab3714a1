#include "legline.h"

#include <GeographicLib/Geodesic.hpp>

#include <cmath>

namespace voyage {

namespace {

std::variant<GeographicLib::GeodesicLine, GeographicLib::RhumbLine> lineFor(const Waypoint &from, const Waypoint &to,
                                                                              double &metres)
{
    if (to.legIn == LegGeometry::Orthodrome) {
        auto line = GeographicLib::Geodesic::WGS84().InverseLine(from.latitude, from.longitude, to.latitude,
                                                                  to.longitude);
        metres = line.Distance();
        return line;
    }
    const auto &rhumb = GeographicLib::Rhumb::WGS84();
    double azimuth = 0;
    rhumb.Inverse(from.latitude, from.longitude, to.latitude, to.longitude, metres, azimuth);
    return rhumb.Line(from.latitude, from.longitude, azimuth);
}

} // namespace

LegLine::LegLine(const Waypoint &from, const Waypoint &to) : line_(lineFor(from, to, metres_)) {}

LegPoint LegLine::at(double metresFromStart) const
{
    LegPoint p;
    if (const auto *geodesic = std::get_if<GeographicLib::GeodesicLine>(&line_)) {
        geodesic->Position(metresFromStart, p.latitude, p.longitude, p.azimuth);
    } else {
        const auto &rhumb = std::get<GeographicLib::RhumbLine>(line_);
        rhumb.Position(metresFromStart, p.latitude, p.longitude);
        p.azimuth = rhumb.Azimuth();
    }
    p.longitude = normalLongitude(p.longitude);
    p.azimuth = normalAzimuth(p.azimuth);
    return p;
}

double normalLongitude(double degrees)
{
    double d = std::remainder(degrees, 360.0);  // [-180, 180]
    return d <= -180 ? d + 360 : d;
}

double normalAzimuth(double degrees)
{
    double d = std::fmod(degrees, 360.0);
    if (d < 0)
        d += 360;
    return d >= 360 ? 0 : d;
}

} // namespace voyage
