"""What the tests reckon for themselves, apart from the code under test: a
voyage's positions (Vincenty's direct and inverse formulas for great-circle
legs, the rhumb line on the ellipsoid for the others), the true look angles
to a geostationary satellite on the WGS-84 ellipsoid, and the pointing rules
(bearing from the bow, blockage zones, the mask, the satellite to use with
its hysteresis) as the documentation states them.
"""
import math
from datetime import datetime, timezone

A = 6378137.0
F = 1 / 298.257223563
B = A * (1 - F)
E2 = F * (2 - F)
E = math.sqrt(E2)
NM = 1852.0


# ---- Vincenty (1975)

def vincenty_inverse(lat1, lon1, lat2, lon2):
    """Distance (m), initial and final azimuth (degrees) along the geodesic."""
    L = math.radians(lon2 - lon1)
    U1 = math.atan((1 - F) * math.tan(math.radians(lat1)))
    U2 = math.atan((1 - F) * math.tan(math.radians(lat2)))
    sinU1, cosU1, sinU2, cosU2 = math.sin(U1), math.cos(U1), math.sin(U2), math.cos(U2)
    lam = L
    for _ in range(200):
        sinlam, coslam = math.sin(lam), math.cos(lam)
        sin_sigma = math.hypot(cosU2 * sinlam, cosU1 * sinU2 - sinU1 * cosU2 * coslam)
        if sin_sigma == 0:
            return 0.0, 0.0, 0.0
        cos_sigma = sinU1 * sinU2 + cosU1 * cosU2 * coslam
        sigma = math.atan2(sin_sigma, cos_sigma)
        sin_alpha = cosU1 * cosU2 * sinlam / sin_sigma
        cos2_alpha = 1 - sin_alpha ** 2
        cos_2sm = cos_sigma - 2 * sinU1 * sinU2 / cos2_alpha if cos2_alpha else 0.0
        C = F / 16 * cos2_alpha * (4 + F * (4 - 3 * cos2_alpha))
        previous = lam
        lam = L + (1 - C) * F * sin_alpha * (sigma + C * sin_sigma * (cos_2sm + C * cos_sigma * (-1 + 2 * cos_2sm ** 2)))
        if abs(lam - previous) < 1e-13:
            break
    u2 = cos2_alpha * (A * A - B * B) / (B * B)
    Ak = 1 + u2 / 16384 * (4096 + u2 * (-768 + u2 * (320 - 175 * u2)))
    Bk = u2 / 1024 * (256 + u2 * (-128 + u2 * (74 - 47 * u2)))
    delta = Bk * sin_sigma * (cos_2sm + Bk / 4 * (cos_sigma * (-1 + 2 * cos_2sm ** 2)
                                                 - Bk / 6 * cos_2sm * (-3 + 4 * sin_sigma ** 2) * (-3 + 4 * cos_2sm ** 2)))
    s = B * Ak * (sigma - delta)
    azi1 = math.degrees(math.atan2(cosU2 * math.sin(lam), cosU1 * sinU2 - sinU1 * cosU2 * math.cos(lam)))
    azi2 = math.degrees(math.atan2(cosU1 * math.sin(lam), -sinU1 * cosU2 + cosU1 * sinU2 * math.cos(lam)))
    return s, azi1 % 360, azi2 % 360


def vincenty_direct(lat1, lon1, azi1, s):
    """The point (degrees) and azimuth there after s metres from lat1/lon1."""
    alpha1 = math.radians(azi1)
    sin_a1, cos_a1 = math.sin(alpha1), math.cos(alpha1)
    tanU1 = (1 - F) * math.tan(math.radians(lat1))
    cosU1 = 1 / math.sqrt(1 + tanU1 ** 2)
    sinU1 = tanU1 * cosU1
    sigma1 = math.atan2(tanU1, cos_a1)
    sin_alpha = cosU1 * sin_a1
    cos2_alpha = 1 - sin_alpha ** 2
    u2 = cos2_alpha * (A * A - B * B) / (B * B)
    Ak = 1 + u2 / 16384 * (4096 + u2 * (-768 + u2 * (320 - 175 * u2)))
    Bk = u2 / 1024 * (256 + u2 * (-128 + u2 * (74 - 47 * u2)))
    sigma = s / (B * Ak)
    for _ in range(200):
        cos_2sm = math.cos(2 * sigma1 + sigma)
        sin_sigma, cos_sigma = math.sin(sigma), math.cos(sigma)
        delta = Bk * sin_sigma * (cos_2sm + Bk / 4 * (cos_sigma * (-1 + 2 * cos_2sm ** 2)
                                                     - Bk / 6 * cos_2sm * (-3 + 4 * sin_sigma ** 2) * (-3 + 4 * cos_2sm ** 2)))
        previous = sigma
        sigma = s / (B * Ak) + delta
        if abs(sigma - previous) < 1e-13:
            break
    sin_sigma, cos_sigma = math.sin(sigma), math.cos(sigma)
    cos_2sm = math.cos(2 * sigma1 + sigma)
    x = sinU1 * sin_sigma - cosU1 * cos_sigma * cos_a1
    lat2 = math.atan2(sinU1 * cos_sigma + cosU1 * sin_sigma * cos_a1, (1 - F) * math.hypot(sin_alpha, x))
    lam = math.atan2(sin_sigma * sin_a1, cosU1 * cos_sigma - sinU1 * sin_sigma * cos_a1)
    C = F / 16 * cos2_alpha * (4 + F * (4 - 3 * cos2_alpha))
    L = lam - (1 - C) * F * sin_alpha * (sigma + C * sin_sigma * (cos_2sm + C * cos_sigma * (-1 + 2 * cos_2sm ** 2)))
    azi2 = math.degrees(math.atan2(sin_alpha, -x))
    return math.degrees(lat2), lon1 + math.degrees(L), azi2 % 360


# ---- the rhumb line on the ellipsoid

def meridian_arc(phi):
    """Metres from the equator to latitude phi (radians) along the meridian."""
    e4, e6 = E2 * E2, E2 * E2 * E2
    return A * ((1 - E2 / 4 - 3 * e4 / 64 - 5 * e6 / 256) * phi
                - (3 * E2 / 8 + 3 * e4 / 32 + 45 * e6 / 1024) * math.sin(2 * phi)
                + (15 * e4 / 256 + 45 * e6 / 1024) * math.sin(4 * phi)
                - (35 * e6 / 3072) * math.sin(6 * phi))


def latitude_of_arc(m):
    phi = m / A
    for _ in range(50):
        step = (meridian_arc(phi) - m) / (A * (1 - E2) / (1 - E2 * math.sin(phi) ** 2) ** 1.5)
        phi -= step
        if abs(step) < 1e-14:
            break
    return phi


def isometric(phi):
    return math.atanh(math.sin(phi)) - E * math.atanh(E * math.sin(phi))


def wrap180(degrees):
    return (degrees + 180) % 360 - 180


def rhumb_inverse(lat1, lon1, lat2, lon2):
    """Length (m) and azimuth (degrees) of the rhumb line, the short way round."""
    p1, p2 = math.radians(lat1), math.radians(lat2)
    dlam = math.radians(wrap180(lon2 - lon1))
    dpsi = isometric(p2) - isometric(p1)
    azi = math.atan2(dlam, dpsi)
    if abs(p2 - p1) > 1e-12:
        s = (meridian_arc(p2) - meridian_arc(p1)) / math.cos(azi)
    else:
        s = A * math.cos(p1) / math.sqrt(1 - E2 * math.sin(p1) ** 2) * abs(dlam)
    return abs(s), math.degrees(azi) % 360


def rhumb_direct(lat1, lon1, azi, s):
    p1, a = math.radians(lat1), math.radians(azi)
    if abs(math.cos(a)) > 1e-12:
        p2 = latitude_of_arc(meridian_arc(p1) + s * math.cos(a))
        dlam = math.tan(a) * (isometric(p2) - isometric(p1))
    else:
        p2 = p1
        dlam = s * math.sin(a) / (A * math.cos(p1) / math.sqrt(1 - E2 * math.sin(p1) ** 2))
    return math.degrees(p2), lon1 + math.degrees(dlam), azi


# ---- the voyage as this test reckons it

class Leg:
    def __init__(self, start, end, geometry):
        self.start, self.geometry = start, geometry
        if geometry == "Orthodrome":
            self.metres, self.azimuth, _ = vincenty_inverse(*start, *end)
        else:
            self.metres, self.azimuth = rhumb_inverse(*start, *end)

    def at(self, metres):
        direct = vincenty_direct if self.geometry == "Orthodrome" else rhumb_direct
        return direct(*self.start, self.azimuth, metres)


def seconds(text):
    return datetime.strptime(text, "%Y-%m-%dT%H:%M:%SZ").replace(tzinfo=timezone.utc).timestamp()


def reckon(route):
    """Legs, and the arrival and departure at each waypoint: the user's
    departure and speed; else the file's times, and from a speed where a
    waypoint has none."""
    points = route["waypoints"]
    legs = [Leg(points[k], points[k + 1], route["legs"][k + 1]) for k in range(len(points) - 1)]
    arrival, departure = [], []
    for i, given in enumerate(route["times"] if not route["departure"] else [{}] * len(points)):
        if i == 0 and route["departure"]:
            arrival.append(seconds(route["departure"]))
        elif "eta" in given or "etd" in given:
            arrival.append(seconds(given.get("eta", given.get("etd"))))
        else:
            speed = route["speed"] or given["speed"]
            arrival.append(departure[-1] + legs[i - 1].metres / NM / speed * 3600)
        departure.append(seconds(given["etd"]) if "etd" in given else arrival[-1])
    return legs, arrival, departure


def expected_at(t, points, legs, arrival, departure):
    """Position, course, and the waypoint the ship is at (-1 under way), at
    time t. At a waypoint the course is the one the next leg starts on, at
    the last one the one the last leg ended on (legs of no length have none)."""
    w = 0
    while w + 1 < len(arrival) and t >= arrival[w + 1]:
        w += 1
    if w == len(arrival) - 1 or t <= departure[w]:
        ahead = [leg for leg in legs[w:] if leg.metres > 0.01]
        if ahead:
            course = ahead[0].azimuth
        else:
            last = [leg for leg in legs if leg.metres > 0.01][-1]
            course = last.at(last.metres)[2]
        return points[w][0], points[w][1], course, w
    leg = legs[w]
    share = (t - departure[w]) / (arrival[w + 1] - departure[w])
    lat, lon, course = leg.at(share * leg.metres)
    return lat, lon, course, -1


def angle_apart(a, b):
    return abs(wrap180(a - b))


# ---- true look angles to a geostationary satellite

GEOSTATIONARY_KM = 42164.17


def look_angle_at(lat, lon, point):
    """Elevation and azimuth (degrees, unrounded) of an earth-fixed point
    (x, y, z in km) from a station at sea level on the WGS-84 ellipsoid: the
    line of sight from the station, against the ellipsoid's normal (up) and
    its local east and north."""
    a_km = A / 1000
    phi, lam = math.radians(lat), math.radians(lon)
    n = a_km / math.sqrt(1 - E2 * math.sin(phi) ** 2)
    station = (n * math.cos(phi) * math.cos(lam), n * math.cos(phi) * math.sin(lam), n * (1 - E2) * math.sin(phi))
    sight = [p - q for p, q in zip(point, station)]
    up = (math.cos(phi) * math.cos(lam), math.cos(phi) * math.sin(lam), math.sin(phi))
    east = (-math.sin(lam), math.cos(lam), 0.0)
    north = (-math.sin(phi) * math.cos(lam), -math.sin(phi) * math.sin(lam), math.cos(phi))
    dot = lambda u, v: sum(x * y for x, y in zip(u, v))
    length = math.sqrt(dot(sight, sight))
    elevation = math.degrees(math.asin(dot(sight, up) / length))
    azimuth = math.degrees(math.atan2(dot(sight, east), dot(sight, north))) % 360
    return elevation, azimuth


def look_angle(lat, lon, satellite_lon):
    """The same for a geostationary satellite above satellite_lon."""
    s = math.radians(satellite_lon)
    return look_angle_at(lat, lon, (GEOSTATIONARY_KM * math.cos(s), GEOSTATIONARY_KM * math.sin(s), 0.0))


def geodetic_of(point):
    """Geodetic latitude and longitude (degrees) of an earth-fixed point (km)
    on WGS-84: the latitude by fixed-point iteration on the normal."""
    x, y, z = point
    p = math.hypot(x, y)
    lat = math.atan2(z, p * (1 - E2))
    for _ in range(20):
        n = A / 1000 / math.sqrt(1 - E2 * math.sin(lat) ** 2)
        lat = math.atan2(z + E2 * n * math.sin(lat), p)
    return math.degrees(lat), math.degrees(math.atan2(y, x))


# ---- the pointing rules

# The four ocean regions' satellites, the default list, and the mask.
REGIONS = [("AOR-E", -15.5), ("AOR-W", -54.0), ("IOR", 64.5), ("POR", 178.0)]
MASK = 5.0


def zone_of(text, place):
    """A zone as --zone takes it, "FROM-TO[@ELEVATION][:NAME]": (name, from,
    to, elevation); without a name "strefa N", N its place in the list."""
    head, _, name = text.partition(":")
    sector, _, elevation = head.partition("@")
    start, end = sector.split("-")
    return (name or f"strefa {place}", float(start), float(end), float(elevation or 90))


def tenth(value):
    """To a tenth, halves away from zero, as the figures are shown."""
    rounded = math.floor(abs(value) * 10 + 0.5) / 10
    return math.copysign(rounded, value) if rounded else 0.0


def bearing_tenth(degrees):
    """A bearing to a tenth in [0, 360): 359.96 is 0.0."""
    rounded = tenth(degrees % 360)
    return 0.0 if rounded >= 360 else rounded


def near_tenths_edge(value):
    """Whether rounding `value` to a tenth could go either way for a few
    parts in a billion of difference between two computations."""
    return abs((abs(value) * 10) % 1 - 0.5) < 1e-6


def in_sector(bearing, start, end):
    """Both edges included; a sector from 350 to 10 runs through the bow."""
    return start <= bearing <= end if start <= end else bearing >= start or bearing <= end


def judge(satellites, zones, mask, lat, lon, heading):
    """Each satellite (name, longitude) from the ship: elevation and azimuth
    to a tenth, the bearing from the bow (azimuth − heading) to a tenth, the
    first zone (name, from, to, elevation) that holds the bearing and stands
    above the satellite, whether it is below the mask, and usable: above the
    horizon, not below the mask, not blocked. `ambiguous` where a figure lies
    on the edge of a tenth, where another computation may round otherwise."""
    out = []
    for name, satellite_lon in satellites:
        elevation, azimuth = look_angle(lat, lon, satellite_lon)
        shown = tenth(elevation)
        bearing = None if heading is None else bearing_tenth(azimuth - heading)
        zone = None
        if bearing is not None:
            for zone_name, start, end, above in zones:
                if in_sector(bearing, start, end) and shown < above:
                    zone = zone_name
                    break
        ambiguous = near_tenths_edge(elevation) or (heading is not None and near_tenths_edge((azimuth - heading) % 360))
        out.append({"name": name, "elevation": shown, "azimuth": bearing_tenth(azimuth), "bearing": bearing,
                    "zone": zone, "below_mask": shown < mask, "above_horizon": elevation > 0,
                    "usable": elevation > 0 and shown >= mask and zone is None, "ambiguous": ambiguous})
    return out


class Recommender:
    """The satellite to use: the highest usable one (the first of equals),
    kept until it is no longer usable (then at once the highest usable), or
    until another has stood at least 3 degrees higher, on the tenths, at
    every update for 60 s (then the highest of those). A step back in time or
    longer than `largest_step` starts the 60 s again."""

    def __init__(self, largest_step=10.0):
        self.largest_step = largest_step
        self.current = None
        self.since = {}
        self.last = None

    def update(self, judged, t):
        if self.last is not None and not (t >= self.last and t - self.last <= self.largest_step):
            self.since = {name: t for name in self.since}
        self.last = t
        tenths = {s["name"]: round(s["elevation"] * 10) for s in judged}
        usable = [s["name"] for s in judged if s["usable"]]

        def highest(names):
            best = None
            for name in names:
                if best is None or tenths[name] > tenths[best]:
                    best = name
            return best

        if self.current not in usable:
            self.current = highest(usable)
            self.since = {}
        else:
            self.since = {name: self.since.get(name, t) for name in usable
                          if name != self.current and tenths[name] - tenths[self.current] >= 30}
            held = [name for name in usable if name in self.since and t - self.since[name] >= 60]
            if held:
                self.current = highest(held)
                self.since = {}
        return self.current
