#!/usr/bin/env python3
"""The samples of the voyage library on the route files that
scripts/route-files.py writes, against a reckoning of this test's own:
Vincenty's direct and inverse formulas for great-circle (geodesic) legs and
the rhumb line on the ellipsoid for the others, written out here once. Each
sample's position and course must agree to 0.1 degree, the times to a
minute; each broken file is refused in words naming its line, with nothing
on standard output.

    voyage_samples_test.py VOYAGE_DUMP ROUTE-FILES-SCRIPT
"""
import json
import math
import os
import subprocess
import sys
import tempfile
from datetime import datetime, timezone

dump, generator = sys.argv[1], sys.argv[2]
failures = []

A = 6378137.0
F = 1 / 298.257223563
B = A * (1 - F)
E2 = F * (2 - F)
E = math.sqrt(E2)
NM = 1852.0


def fail(what):
    failures.append(what)
    print("FAIL", what)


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


def check_route(folder, route):
    args = [dump, "--step", str(route["step"])]
    if route["departure"]:
        args += ["--departure", route["departure"], "--speed", str(route["speed"])]
    result = subprocess.run(args + [os.path.join(folder, route["file"])], capture_output=True, text=True, timeout=60)
    where = route["file"]
    if result.returncode != 0:
        return fail(f"{where}: status {result.returncode}, {result.stderr.strip()}")
    lines = [json.loads(line) for line in result.stdout.splitlines()]
    head, samples = lines[0], lines[1:]

    if head["name"] != route["name"]:
        fail(f"{where}: name {head['name']!r}, expected {route['name']!r}")
    got = [(w["latitude"], w["longitude"], w["leg"]) for w in head["waypoints"]]
    want = [(lat, lon, leg) for (lat, lon), leg in zip(route["waypoints"], route["legs"])]
    if len(got) != len(want) or any(abs(g[0] - w[0]) > 1e-9 or abs(g[1] - w[1]) > 1e-9 or (i and g[2] != w[2])
                                    for i, (g, w) in enumerate(zip(got, want))):
        return fail(f"{where}: waypoints {got}, expected {want}")

    legs, arrival, departure = reckon(route)
    for i, (a, d) in enumerate(zip(arrival, departure)):
        if abs(seconds(head["arrival"][i]) - a) > 60 or abs(seconds(head["departure"][i]) - d) > 60:
            fail(f"{where}: waypoint {i + 1} from {head['arrival'][i]} to {head['departure'][i]}, expected "
                 f"{datetime.fromtimestamp(a, timezone.utc)} to {datetime.fromtimestamp(d, timezone.utc)}")

    step = route["step"] * 60
    start, end = departure[0], arrival[-1]
    count = math.ceil((end - start - 1e-3) / step) + 1
    if len(samples) != count:
        return fail(f"{where}: {len(samples)} samples, expected {count}")
    total = sum(leg.metres for leg in legs) / NM
    if abs(samples[-1]["run_nm"] - total) > max(0.5, total * 1e-3):
        fail(f"{where}: {samples[-1]['run_nm']:.1f} nm run, expected {total:.1f}")
    worst = 0.0
    for k, s in enumerate(samples):
        t = start + k * step if k + 1 < len(samples) else end
        if abs(s["seconds"] - t) > 60:
            fail(f"{where}: sample {k} at {s['time']}, expected {datetime.fromtimestamp(t, timezone.utc)}")
            break
        lat, lon, course, waypoint = expected_at(t, route["waypoints"], legs, arrival, departure)
        off = max(abs(s["latitude"] - lat), angle_apart(s["longitude"], lon), angle_apart(s["course"], course))
        worst = max(worst, off)
        if off > 0.1 or s["waypoint"] != waypoint or not -180 < s["longitude"] <= 180:
            fail(f"{where}: sample {k} at {s['time']}: {s['latitude']:.4f} {s['longitude']:.4f} course "
                 f"{s['course']:.2f} at waypoint {s['waypoint']}, expected {lat:.4f} {wrap180(lon):.4f} "
                 f"course {course:.2f} at waypoint {waypoint}")
            break
    print(f"{where}: {len(samples)} samples, worst {worst:.2e} degrees from the reckoning")


def check_broken(folder, broken):
    path = os.path.join(folder, broken["file"])
    result = subprocess.run([dump, path], capture_output=True, text=True, timeout=60)
    where = f"{broken['file']} ({broken['what']})"
    message = result.stderr.strip()
    prefix = f"Plik trasy {path}, wiersz {broken['line']}: "
    if result.returncode != 1 or result.stdout:
        fail(f"{where}: status {result.returncode}, standard output {result.stdout[:200]!r}")
    elif not message.startswith(prefix) or broken["words"] not in message:
        fail(f"{where}: {message!r}, expected {prefix!r} with {broken['words']!r}")
    else:
        print(f"{where}: {message}")


def main():
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([sys.executable, generator, folder], check=True)
        with open(os.path.join(folder, "routes.json"), encoding="utf-8") as f:
            manifest = json.load(f)
        for route in manifest["routes"]:
            check_route(folder, route)
        for broken in manifest["broken"]:
            check_broken(folder, broken)
        checked = len(manifest["routes"]) + len(manifest["broken"])
    print(f"{checked - len(failures)} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)


main()
