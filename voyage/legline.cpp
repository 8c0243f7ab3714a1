#include "legline.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/Math.hpp>
#include <GeographicLib/Rhumb.hpp>

#include <cmath>

namespace voyage {

namespace {

const GeographicLib::Geodesic &wgs84()
{
    return GeographicLib::Geodesic::WGS84();
}

// The meridian from the equator northwards: its distance from the equator
// to each latitude, and back.
const GeographicLib::GeodesicLine &meridian()
{
    static const GeographicLib::GeodesicLine line = wgs84().Line(0, 0, 0);
    return line;
}

double meridianMetres(double latitude)
{
    double metres = 0;
    wgs84().Inverse(0, 0, latitude, 0, metres);
    return latitude < 0 ? -metres : metres;
}

double latitudeAt(double meridianMetres)
{
    double latitude = 0, longitude = 0;
    meridian().Position(meridianMetres, latitude, longitude);
    return latitude;
}

double isometric(double latitude)
{
    const double e = std::sqrt(wgs84().Flattening() * (2 - wgs84().Flattening()));
    return std::asinh(GeographicLib::Math::taupf(GeographicLib::Math::tand(latitude), e));
}

} // namespace

std::variant<GeographicLib::GeodesicLine, LegLine::Rhumb> LegLine::solve(const Waypoint &from, const Waypoint &to,
                                                                          double &metres)
{
    if (to.legIn == LegGeometry::Orthodrome) {
        auto line = wgs84().InverseLine(from.latitude, from.longitude, to.latitude, to.longitude);
        metres = line.Distance();
        return line;
    }
    Rhumb r;
    GeographicLib::Rhumb::WGS84().Inverse(from.latitude, from.longitude, to.latitude, to.longitude, metres,
                                         r.azimuth);
    r.latitude1 = from.latitude;
    r.latitude2 = to.latitude;
    r.longitude1 = from.longitude;
    // The short way round, as Rhumb::Inverse takes it (east at exactly 180).
    r.longitudes = std::remainder(to.longitude - from.longitude, 360.0);
    if (r.longitudes == -180 && std::sin(r.azimuth * std::acos(-1.0) / 180) > 0)
        r.longitudes = 180;
    r.pole = std::abs(from.latitude) == 90 || std::abs(to.latitude) == 90;
    r.meridian1 = meridianMetres(from.latitude);
    r.meridians = meridianMetres(to.latitude) - r.meridian1;
    if (!r.pole) {
        r.isometric1 = isometric(from.latitude);
        r.isometrics = isometric(to.latitude) - r.isometric1;
        // So close to a parallel that the longitude's share of the change
        // of isometric latitude is lost in rounding: the longitude changes
        // evenly with the distance (either way to within 1e-6 degrees).
        r.parallel = std::abs(r.isometrics) < 3e-8;
    }
    return r;
}

LegPoint LegLine::along(const Rhumb &r, double metresFromStart) const
{
    LegPoint p;
    p.azimuth = r.azimuth;
    const double share = metres_ > 0 ? metresFromStart / metres_ : 0;
    p.latitude = share >= 1 ? r.latitude2 : latitudeAt(r.meridian1 + r.meridians * share);
    if (r.pole)
        p.longitude = r.longitude1;
    else if (r.parallel)
        p.longitude = r.longitude1 + r.longitudes * share;
    else
        p.longitude = r.longitude1 + r.longitudes * ((isometric(p.latitude) - r.isometric1) / r.isometrics);
    return p;
}

LegLine::LegLine(const Waypoint &from, const Waypoint &to) : line_(solve(from, to, metres_)) {}

LegPoint LegLine::at(double metresFromStart) const
{
    LegPoint p;
    if (const auto *geodesic = std::get_if<GeographicLib::GeodesicLine>(&line_))
        geodesic->Position(metresFromStart, p.latitude, p.longitude, p.azimuth);
    else
        p = along(std::get<Rhumb>(line_), metresFromStart);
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
