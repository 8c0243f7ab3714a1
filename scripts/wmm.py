"""The World Magnetic Model's declination, written apart from the program's
own evaluation, for the test logs that scripts/nmea-logs.py writes: what a
magnetic compass's heading becomes with the model's declination when the
data gives no variation. Reads assets/wmm2025.txt.

    python3 scripts/wmm.py LATITUDE LONGITUDE DECIMAL-YEAR   prints the declination
"""
import math
import os
import sys

A = 6371.2                      # the model's reference radius, km
WGS84_A = 6378.137
WGS84_F = 1 / 298.257223563


def coefficients(path=None):
    path = path or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "wmm2025.txt")
    epoch, rows = None, {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            if words[0] == "model":
                epoch = float(words[2])
                continue
            n, m = int(words[0]), int(words[1])
            rows[n, m] = tuple(float(w) for w in words[2:6])
    return epoch, rows


def declination(latitude, longitude, year, height_km=0.0, model=None):
    """Degrees, east positive, at a geodetic place on WGS-84."""
    epoch, rows = model or coefficients()
    dt = year - epoch
    e2 = WGS84_F * (2 - WGS84_F)
    phi = math.radians(latitude)
    lam = math.radians(longitude)
    rc = WGS84_A / math.sqrt(1 - e2 * math.sin(phi) ** 2)
    p = (rc + height_km) * math.cos(phi)
    z = (rc * (1 - e2) + height_km) * math.sin(phi)
    r = math.hypot(p, z)
    phi_c = math.asin(z / r)
    # Schmidt semi-normalised associated Legendre functions of sin(phi_c)
    # and their derivatives by phi_c, by the recursions of the model's report.
    s, c = math.sin(phi_c), math.cos(phi_c)
    nmax = max(n for n, _ in rows)
    P = {(0, 0): 1.0}
    dP = {(0, 0): 0.0}
    for n in range(1, nmax + 1):
        for m in range(0, n + 1):
            if n == m:
                k = math.sqrt(1 - 1 / (2 * n)) if n > 1 else 1.0
                P[n, m] = k * c * P[n - 1, m - 1]
                dP[n, m] = k * (c * dP[n - 1, m - 1] - s * P[n - 1, m - 1])
            else:
                a = (2 * n - 1) / math.sqrt(n * n - m * m)
                b = math.sqrt(((n - 1) ** 2 - m * m) / (n * n - m * m)) if n - 1 >= m else 0.0
                p2 = P.get((n - 2, m), 0.0)
                d2 = dP.get((n - 2, m), 0.0)
                P[n, m] = a * s * P[n - 1, m] - b * p2
                dP[n, m] = a * (s * dP[n - 1, m] + c * P[n - 1, m]) - b * d2
    x = y = zc = 0.0
    for (n, m), (g, h, dg, dh) in rows.items():
        g += dt * dg
        h += dt * dh
        ratio = (A / r) ** (n + 2)
        cm, sm = math.cos(m * lam), math.sin(m * lam)
        x += -ratio * (g * cm + h * sm) * dP[n, m]
        y += ratio * m * (g * sm - h * cm) * P[n, m] / c
        zc += -(n + 1) * ratio * (g * cm + h * sm) * P[n, m]
    # Geocentric north to geodetic north.
    psi = phi_c - phi
    north = x * math.cos(psi) - zc * math.sin(psi)
    return math.degrees(math.atan2(y, north))


def decimal_year(year, month, day, seconds_of_day=0.0):
    import datetime
    start = datetime.datetime(year, 1, 1)
    at = datetime.datetime(year, month, day) + datetime.timedelta(seconds=seconds_of_day)
    length = (datetime.datetime(year + 1, 1, 1) - start).total_seconds()
    return year + (at - start).total_seconds() / length


if __name__ == "__main__":
    print(round(declination(float(sys.argv[1]), float(sys.argv[2]), float(sys.argv[3])), 4))
