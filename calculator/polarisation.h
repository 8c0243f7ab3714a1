// The polarisation skew: how far a linearly polarised feed must be turned,
// at the ship, from upright to match a satellite's vertical polarisation.
//
// The satellite's vertical polarisation lies along the Earth's axis at the
// satellite. Seen along the line of sight, both the ship's up (the
// ellipsoid's normal) and that axis are projected onto the plane square to
// the line; the skew is the angle from the one to the other, clockwise
// positive as seen from behind the antenna looking at the satellite. A
// polarisation is a line, so the skew lies in [−90, 90): 90° is −90°.
//
// At 40° N 0° E towards the geostationary satellite at 30° E the skew is
// −31.0°: the feed is turned 31° anticlockwise. North of the equator a
// satellite to the east gives a negative skew and one to the west a
// positive one; south of the equator the other way round.
#pragma once

#include "calculator/exactlookangle.h"

namespace calc {

// An angle brought into [−90, 90) as the line it turns a polarisation by:
// 90 becomes −90, 100 becomes −80, −135 becomes 45.
double polarisationLine(double degrees);

// The skew from the station towards a satellite at an Earth-fixed position,
// plus the satellite's own polarisation offset (degrees, added; 3.5 on many
// European Ku-band satellites), brought into [−90, 90).
//
// Where the line of sight is the station's vertical (the station is at the
// point below the satellite) "upright" has no direction within the plane
// square to it. The skew there is 0, plus the offset: along the meridian
// through that point the skew is 0 on both sides (ship, satellite and the
// Earth's axis lie in one plane), so 0 is the value that is continuous along
// the meridian; from the east or west it tends to −90 instead, so no value
// is continuous from every side. The same 0 is taken where the line of sight
// runs along the Earth's axis (a satellite above a pole, whose polarisation
// then has no direction either).
double polarisationSkew(const Station &station, const EarthFixed &satellite, double offsetDegrees = 0.0);

// The same for a ship at a geodetic latitude and longitude (degrees; the
// latitude in −90..90, std::domain_error otherwise) and a satellite on the
// geostationary ring above the longitude.
double polarisationSkew(double latitude, double longitude, double satelliteLongitudeDegrees,
                        double offsetDegrees = 0.0);

} // namespace calc
