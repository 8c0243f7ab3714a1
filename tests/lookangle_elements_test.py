#!/usr/bin/env python3
"""inmarsat-lookangle with satellites that move: --elements, --time and
--day. The day's lowest and highest elevation and the hours below the mask
of a geostationary satellite of 5 degrees' inclination, seen from 70 N,
against a reckoning of this test's own: python3-sgp4 (the published
algorithm's authors' own code) for the satellite's place in TEME, turned
earth-fixed by the Greenwich mean sidereal time, and the look angles on
WGS-84 of reckoning.py. Then: the same satellite from a TLE and from an OMM
in XML, CSV and JSON gives the same output; element sets join the list's
satellites by name and by catalogue number, the later epoch kept; a moment
before the elements' epoch; the skew of a linear satellite (with its
offset) against the worked example of the polarisation skew; each fix of
NMEA data judged at its own time; a route takes the elements along; and
broken element files are refused with their line or record and field.

    lookangle_elements_test.py TOOL
"""
import json
import math
import os
import subprocess
import sys
import tempfile
from datetime import datetime, timedelta, timezone

from sgp4.api import Satrec, jday
from sgp4.io import compute_checksum
from sgp4.propagation import gstime

from reckoning import geodetic_of, look_angle_at, tenth

tool = sys.argv[1]
failures = []

SHIP = (70.0, 10.0)            # 70 N 10 E, typed as the six words below
SHIP_WORDS = ["70", "00", "N", "10", "00", "E"]
MASK = 5.0
EPOCH = datetime(2026, 12, 6, 12, 0, 0, tzinfo=timezone.utc)
MOMENT = EPOCH + timedelta(days=3, hours=5)


def fail(what):
    failures.append(what)
    print("FAIL", what)


def run(*args):
    return subprocess.run([tool, *args], capture_output=True, timeout=300)


def iso(moment):
    return moment.strftime("%Y-%m-%dT%H:%M:%SZ")


# ---- the satellite: geostationary, 5 degrees' inclination, some 40 degrees
# west of the ship, so that from 70 N it swings across the 5 degree mask.

SATELLITE = {"name": "TESTSAT 5", "number": 40000, "designator": "2020-001A", "inclination": "5.0000",
             "raan": "80.0000", "eccentricity": "0002000", "perigee": "270.0000", "motion": "1.00273791"}


def mean_anomaly_above(longitude):
    """The mean anomaly at the epoch that puts the satellite (nearly
    circular) above `longitude`: right ascension = longitude + sidereal time."""
    jd, fr = jday(EPOCH.year, EPOCH.month, EPOCH.day, EPOCH.hour, EPOCH.minute, EPOCH.second)
    ascension = longitude + math.degrees(gstime(jd + fr))
    return (ascension - float(SATELLITE["raan"]) - float(SATELLITE["perigee"])) % 360


SATELLITE["anomaly"] = f"{mean_anomaly_above(-30.0):8.4f}"


def tle_lines(s, epoch=EPOCH, number=None):
    day = epoch.timetuple().tm_yday + (epoch.hour * 3600 + epoch.minute * 60 + epoch.second) / 86400
    number = s["number"] if number is None else number
    line1 = f"1 {number:05d}U 20001A   {epoch.year % 100:02d}{day:012.8f}  .00000000  00000-0  00000-0 0  999"
    line2 = (f"2 {number:05d} {float(s['inclination']):8.4f} {float(s['raan']):8.4f} {s['eccentricity']} "
             f"{float(s['perigee']):8.4f} {s['anomaly']} {float(s['motion']):11.8f}{12345:5d}")
    return line1 + str(compute_checksum(line1 + "0")), line2 + str(compute_checksum(line2 + "0"))


def omm_fields(s):
    return {"OBJECT_NAME": s["name"], "OBJECT_ID": s["designator"], "EPOCH": EPOCH.strftime("%Y-%m-%dT%H:%M:%S"),
            "MEAN_MOTION": s["motion"], "ECCENTRICITY": "0." + s["eccentricity"], "INCLINATION": s["inclination"],
            "RA_OF_ASC_NODE": s["raan"], "ARG_OF_PERICENTER": s["perigee"], "MEAN_ANOMALY": s["anomaly"].strip(),
            "EPHEMERIS_TYPE": "0", "CLASSIFICATION_TYPE": "U", "NORAD_CAT_ID": str(s["number"]),
            "ELEMENT_SET_NO": "999", "REV_AT_EPOCH": "1234", "BSTAR": "0", "MEAN_MOTION_DOT": "0",
            "MEAN_MOTION_DDOT": "0"}


def omm_xml(s):
    f = omm_fields(s)
    meta = ("OBJECT_NAME", "OBJECT_ID")
    mean = ("EPOCH", "MEAN_MOTION", "ECCENTRICITY", "INCLINATION", "RA_OF_ASC_NODE", "ARG_OF_PERICENTER",
            "MEAN_ANOMALY")
    tle = ("EPHEMERIS_TYPE", "CLASSIFICATION_TYPE", "NORAD_CAT_ID", "ELEMENT_SET_NO", "REV_AT_EPOCH", "BSTAR",
           "MEAN_MOTION_DOT", "MEAN_MOTION_DDOT")
    tags = lambda keys: "".join(f"<{k}>{f[k]}</{k}>\n" for k in keys)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<ndm>\n<omm id="CCSDS_OMM_VERS" version="2.0">\n'
            "<header><CREATION_DATE/><ORIGINATOR/></header>\n<body><segment><metadata>\n" + tags(meta) +
            "<CENTER_NAME>EARTH</CENTER_NAME><REF_FRAME>TEME</REF_FRAME><TIME_SYSTEM>UTC</TIME_SYSTEM>\n"
            "<MEAN_ELEMENT_THEORY>SGP4</MEAN_ELEMENT_THEORY>\n</metadata>\n<data><meanElements>\n" + tags(mean) +
            "</meanElements>\n<tleParameters>\n" + tags(tle) + "</tleParameters></data></segment></body></omm>\n"
            "</ndm>\n")


def omm_csv(s):
    f = omm_fields(s)
    return ",".join(f) + "\r\n" + ",".join(f.values()) + "\r\n"


def omm_json(s):
    return json.dumps([omm_fields(s)], indent=1) + "\n"


# ---- the reckoning

def earth_fixed(satrec, moment):
    """The satellite's earth-fixed place (km) at a moment: SGP4 in TEME,
    turned by the Greenwich mean sidereal time (UT1 taken as UTC)."""
    jd, fr = jday(moment.year, moment.month, moment.day, moment.hour, moment.minute,
                  moment.second + moment.microsecond / 1e6)
    error, r, _ = satrec.sgp4(jd, fr)
    if error:
        raise RuntimeError(f"sgp4 error {error}")
    g = gstime(jd + fr)
    return (math.cos(g) * r[0] + math.sin(g) * r[1], -math.sin(g) * r[0] + math.cos(g) * r[1], r[2])


def reckoned_day(satrec, moment, step_seconds=30):
    """The lowest and highest elevation over the 24 hours centred on the
    moment, unrounded, and the hours in which the elevation to a tenth lies
    below the mask, every `step_seconds`."""
    lowest, highest, below = 90.0, -90.0, 0
    samples = int(86400 / step_seconds)
    for k in range(samples + 1):
        at = moment - timedelta(hours=12) + timedelta(seconds=k * step_seconds)
        elevation, _ = look_angle_at(*SHIP, earth_fixed(satrec, at))
        lowest, highest = min(lowest, elevation), max(highest, elevation)
        if tenth(elevation) < MASK:
            below += 1 if k in (0, samples) else 2
    return lowest, highest, below * step_seconds / 2 / 3600


def satellite_of(result, name):
    return next((s for s in result["satellites"] if s["name"] == name), None)


def json_of(*args):
    result = run("--json", *args)
    if result.returncode != 0:
        fail(f"{args}: status {result.returncode}, {result.stderr.decode(errors='replace')}")
        return None
    return json.loads(result.stdout)


def check_day(folder):
    """The day's swing and the angles at the moment against the reckoning."""
    path = os.path.join(folder, "geo.tle")
    got = json_of("--elements", path, "--time", iso(MOMENT), "--day", "--satellite", "testsat 5", *SHIP_WORDS)
    if got is None:
        return
    s = satellite_of(got, "TESTSAT 5")
    satrec = Satrec.twoline2rv(*tle_lines(SATELLITE))
    lowest, highest, hours = reckoned_day(satrec, MOMENT)
    # The tool works the day out every two minutes: an extreme between two
    # of its moments, or a crossing of the mask, may lie one step away.
    step = 2 / 60
    if abs(s["elevation_day_min"] - lowest) > 0.05 + 0.01 or abs(s["elevation_day_max"] - highest) > 0.05 + 0.01:
        fail(f"the day's elevation {s['elevation_day_min']} to {s['elevation_day_max']}, "
             f"by hand {lowest:.3f} to {highest:.3f}")
    if abs(s["hours_below_mask"] - hours) > 0.05 + step:
        fail(f"hours below the mask {s['hours_below_mask']}, by hand {hours:.3f}")
    if not (lowest < MASK < highest and 1 < hours < 23):
        fail(f"the satellite should cross the mask over the day: {lowest:.1f} to {highest:.1f}, {hours:.2f} h")

    place = earth_fixed(satrec, MOMENT)
    elevation, azimuth = look_angle_at(*SHIP, place)
    latitude, longitude = geodetic_of(place)
    exact = s["exact"]
    if abs(exact["elevation"] - elevation) > 0.051 or abs(exact["azimuth"] - azimuth) > 0.051:
        fail(f"at the moment {exact}, by hand {elevation:.3f} / {azimuth:.3f}")
    sub = s["subsatellite"]
    if abs(sub["latitude"] - latitude) > 0.002 or abs(sub["longitude"] - longitude) > 0.002:
        fail(f"the point below the satellite {sub}, by hand {latitude:.4f} {longitude:.4f}")
    want = {"elements_epoch": iso(EPOCH), "elements_age_days": 3.2, "orbit_note": None, "available": False,
            "usable": tenth(elevation) >= MASK}
    have = {key: s[key] for key in want}
    if have != want:
        fail(f"the satellite's keys {have}, expected {want}")
    if got["time"] != iso(MOMENT) or got["magnetic_model"] != "WMM2025" or got["magnetic_model_expired"]:
        fail(f"the result's moment and model: {got['time']}, {got['magnetic_model']}, {got['magnetic_model_expired']}")
    magnetic = (exact["azimuth"] - got["declination"]) % 360
    if abs((s["azimuth_magnetic"] - magnetic + 180) % 360 - 180) > 0.11:
        fail(f"magnetic azimuth {s['azimuth_magnetic']}, true {exact['azimuth']} less {got['declination']}")
    print(f"day at 70 N: {s['elevation_day_min']} to {s['elevation_day_max']} degrees, "
          f"{s['hours_below_mask']} h below the mask (by hand {lowest:.3f} to {highest:.3f}, {hours:.3f} h)")

    # The model's end: after 2030-01-01 the declination is still given, marked.
    later = json_of("--elements", path, "--time", "2030-03-01T00:00:00Z", "--satellite", "TESTSAT 5", *SHIP_WORDS)
    if later and (later["magnetic_model_expired"] is not True or later["declination"] is None):
        fail(f"after the model's end: {later['declination']}, expired {later['magnetic_model_expired']}")


def check_formats(folder):
    """A TLE and the OMM of the same satellite in XML, CSV and JSON: the same
    output, in JSON and in text."""
    outputs = {}
    for name in ("geo.tle", "geo.xml", "geo.csv", "geo.json"):
        path = os.path.join(folder, name)
        for form in (["--json"], ["--separator", ","]):
            result = run(*form, "--elements", path, "--time", iso(MOMENT), "--day", "--zone", "100-200@20:Komin",
                         "--heading", "45", *SHIP_WORDS)
            if result.returncode != 0:
                fail(f"{name}: status {result.returncode}, {result.stderr.decode(errors='replace')}")
            outputs.setdefault(form[0], {})[name] = result.stdout
    for form, by_file in outputs.items():
        if len(set(by_file.values())) != 1:
            fail(f"{form}: the element files give different outputs: "
                 + "; ".join(f"{n}: {o[:400]!r}" for n, o in by_file.items()))
    text = outputs["--separator"]["geo.tle"].decode()
    if "TESTSAT 5" not in text or "elementy sprzed 3 dni" not in text or "w ciągu doby elewacja od " not in text \
            or "Deklinacja magnetyczna: " not in text or "skos polaryzacji" in text:
        fail(f"the text: {text!r}")


def check_joining(folder):
    """Sets join the list's satellites by name, and an earlier set's
    satellite by catalogue number, the later epoch kept; others are added."""
    later = dict(SATELLITE, name="")  # a two-line set: no name, the same number
    with open(os.path.join(folder, "later.tle"), "w") as f:
        f.write("\n".join(tle_lines(later, EPOCH + timedelta(days=2))) + "\n")
    with open(os.path.join(folder, "other.tle"), "w") as f:
        f.write("\n".join(tle_lines(SATELLITE, number=40001)) + "\n")
    with open(os.path.join(folder, "named.tle"), "w") as f:
        f.write("TESTSAT-5\n" + "\n".join(tle_lines(SATELLITE)) + "\n")
    with open(os.path.join(folder, "list.txt"), "w") as f:
        f.write("IOR 64.5\ntestsat-5 -30 linear since 2020\n")
    got = json_of("--satellite-list", os.path.join(folder, "list.txt"), "--elements", os.path.join(folder, "named.tle"),
                  "--elements", os.path.join(folder, "later.tle"), "--elements", os.path.join(folder, "other.tle"),
                  "--time", iso(MOMENT), *SHIP_WORDS)
    if got is None:
        return
    names = [s["name"] for s in got["satellites"]]
    if names != ["IOR", "testsat-5", "NORAD 40001"]:
        fail(f"the satellites joined and added: {names}")
        return
    joined, added = got["satellites"][1], got["satellites"][2]
    if joined["elements_epoch"] != iso(EPOCH + timedelta(days=2)) or "skew" not in joined:
        fail(f"the list's satellite with the later set: {joined}")
    if added["elements_epoch"] != iso(EPOCH) or added["available"] is not False:
        fail(f"the satellite added: {added}")
    if not got["satellites"][0]["available"] or "elements_epoch" in got["satellites"][0]:
        fail(f"IOR without elements keeps the calculator's figures: {got['satellites'][0]}")
    # A region's satellite with elements has no calculator's figures.
    with open(os.path.join(folder, "ior.tle"), "w") as f:
        f.write("IOR\n" + "\n".join(tle_lines(SATELLITE)) + "\n")
    got = json_of("--elements", os.path.join(folder, "ior.tle"), "--time", iso(MOMENT), "--satellite", "IOR",
                  *SHIP_WORDS)
    if got and (got["satellites"][0]["available"] is not False or "elevation" in got["satellites"][0]):
        fail(f"IOR with elements: {got['satellites'][0]}")
    # A satellite that is in neither.
    result = run("--elements", os.path.join(folder, "geo.tle"), "--satellite", "GPS", *SHIP_WORDS)
    if result.returncode != 2 or "nieznany satelita: GPS" not in result.stderr.decode():
        fail(f"an unknown satellite: status {result.returncode}, {result.stderr!r}")


def check_before_epoch(folder):
    """A moment before the elements' epoch is judged like any other."""
    before = EPOCH - timedelta(days=5, hours=6)
    path = os.path.join(folder, "geo.tle")
    got = json_of("--elements", path, "--time", iso(before), "--satellite", "TESTSAT 5", *SHIP_WORDS)
    if got is None:
        return
    s = satellite_of(got, "TESTSAT 5")
    elevation, _ = look_angle_at(*SHIP, earth_fixed(Satrec.twoline2rv(*tle_lines(SATELLITE)), before))
    if s["elements_age_days"] != -5.3 or abs(s["exact"]["elevation"] - elevation) > 0.051:
        fail(f"before the epoch: {s}, by hand {elevation:.3f}")
    text = run("--elements", path, "--time", iso(before), "--satellite", "TESTSAT 5", "--separator", ",",
               *SHIP_WORDS).stdout.decode()
    if "elementy na 5 dni naprzód" not in text:
        fail(f"before the epoch, as text: {text!r}")


def check_skew(folder):
    """From 40 N 0 E the linear satellite at 30 E has a skew of -31.0
    degrees; its offset adds to it. The text shows it for linear ones only."""
    with open(os.path.join(folder, "linear.txt"), "w") as f:
        f.write("Lin-30 30 linear\nLin-30off 30 linear:3.5 offset\nCirc-30 30\n")
    args = ["--satellite-list", os.path.join(folder, "linear.txt"), "--time", "2027-03-01T00:00:00Z",
            "40", "00", "N", "0", "00", "E"]
    got = json_of(*args)
    if got is None:
        return
    skews = {s["name"]: s["skew"] for s in got["satellites"]}
    if skews != {"Lin-30": -31.0, "Lin-30off": -27.5, "Circ-30": -31.0}:
        fail(f"skews {skews}")
    lines = run("--separator", ",", *args).stdout.decode().splitlines()
    shown = [line.strip() for line in lines if "skos polaryzacji" in line]
    if len(shown) != 2 or "skos polaryzacji -31,0 st." not in shown[0] or "skos polaryzacji -27,5 st." not in shown[1]:
        fail(f"the skew in the text: {lines}")


def check_nmea(folder):
    """Each fix is judged at its own time: its date, or --time's date."""
    def sentence(body):
        checksum = 0
        for c in body:
            checksum ^= ord(c)
        return f"${body}*{checksum:02X}\r\n"
    log = os.path.join(folder, "fixes.nmea")
    with open(log, "w") as f:
        f.write(sentence("GPRMC,101500.00,A,7000.000,N,01000.000,E,10.0,90.0,091226,,,A"))
        f.write(sentence("GPGGA,111500.00,7000.000,N,01000.000,E,1,08,1.0,5.0,M,30.0,M,,"))
    result = run("--json", "--nmea", log, "--elements", os.path.join(folder, "geo.tle"), "--time",
                 "2026-12-20T23:00:00Z")
    lines = [json.loads(line) for line in result.stdout.decode().splitlines()]
    times = [line.get("time") for line in lines]
    # The second fix gives no date of its own: the reader keeps the
    # first's; without any, the date of --time.
    if result.returncode != 0 or times[:1] != ["2026-12-09T10:15:00Z"] or len(times) != 2:
        fail(f"NMEA fixes judged at {times}, status {result.returncode}")
    undated = os.path.join(folder, "undated.nmea")
    with open(undated, "w") as f:
        f.write(sentence("GPGGA,111500.00,7000.000,N,01000.000,E,1,08,1.0,5.0,M,30.0,M,,"))
    result = run("--json", "--nmea", undated, "--elements", os.path.join(folder, "geo.tle"), "--time",
                 "2026-12-20T23:00:00Z")
    lines = [json.loads(line) for line in result.stdout.decode().splitlines()]
    if [line.get("time") for line in lines] != ["2026-12-20T11:15:00Z"]:
        fail(f"an undated fix judged at {[line.get('time') for line in lines]}")


def check_route(folder):
    """A route takes the satellites of the elements along."""
    gpx = os.path.join(folder, "north.gpx")
    with open(gpx, "w") as f:
        f.write('<?xml version="1.0"?>\n<gpx version="1.1" creator="test" xmlns="http://www.topografix.com/GPX/1/1">'
                '<rte><rtept lat="68.0" lon="10.0"/><rtept lat="70.0" lon="10.0"/></rte></gpx>\n')
    result = run("--json", "--route", gpx, "--depart", iso(MOMENT), "--speed", "12", "--step", "60",
                 "--elements", os.path.join(folder, "geo.tle"))
    lines = [json.loads(line) for line in result.stdout.decode().splitlines()]
    names = [s["name"] for s in lines[0].get("satellites", [])] if lines else []
    if result.returncode != 0 or names != ["AOR-E", "AOR-W", "IOR", "POR", "TESTSAT 5"]:
        fail(f"a route with elements: status {result.returncode}, satellites {names}, "
             f"{result.stderr.decode(errors='replace')}")
    for option in (["--time", iso(MOMENT)], ["--day"]):
        result = run("--route", gpx, "--depart", iso(MOMENT), "--speed", "12", *option)
        if result.returncode != 2 or "--route" not in result.stderr.decode():
            fail(f"{option[0]} with a route: status {result.returncode}, {result.stderr!r}")


def check_broken(folder):
    """Broken element files: status 1, nothing on the standard output, one
    line naming the file, the line or the record, and the field."""
    line1, line2 = tle_lines(SATELLITE)
    xml = omm_xml(SATELLITE)
    csv = omm_csv(SATELLITE).splitlines()
    good = omm_fields(SATELLITE)
    cases = [
        ("checksum.tle", f"TESTSAT 5\n{line1}\n{line2[:-1]}{(int(line2[-1]) + 1) % 10}\n",
         "wiersz 3: zła suma kontrolna", "line 3: "),
        ("field.tle", f"{line1}\n{line2[:8]}5.00x0{line2[14:]}\n", "wiersz 2: ", "line 2: "),
        ("missing.xml", xml.replace(f"<MEAN_MOTION>{good['MEAN_MOTION']}</MEAN_MOTION>\n", ""),
         "komunikat OMM nr 1", "MEAN_MOTION"),
        ("number.csv", csv[0] + "\n" + csv[1].replace(good["INCLINATION"], "5.0x") + "\n", "wiersz 2: ", "INCLINATION"),
        ("second.json", json.dumps([good, {k: v for k, v in good.items() if k != "EPOCH"}]),
         "komunikat OMM nr 2", "EPOCH"),
        ("empty.tle", "", "", ""),
    ]
    for name, text, polish, english in cases:
        path = os.path.join(folder, name)
        with open(path, "w") as f:
            f.write(text)
        for language, words in (("pl", polish), ("en", english)):
            result = run("--language", language, "--elements", path, *SHIP_WORDS)
            message = result.stderr.decode()
            if result.returncode != 1 or result.stdout or not message.startswith(f"inmarsat-lookangle: {path}") \
                    or words not in message or message.count("\n") != 1:
                fail(f"{name} ({language}): status {result.returncode}, {message!r}, expected {words!r}")
    missing = run("--elements", os.path.join(folder, "none.tle"), *SHIP_WORDS)
    if missing.returncode != 1 or missing.stdout or "none.tle" not in missing.stderr.decode():
        fail(f"an element file that does not exist: status {missing.returncode}, {missing.stderr!r}")
    bad_time = run("--time", "2026-12-06 12:00", *SHIP_WORDS)
    if bad_time.returncode != 2 or "ISO 8601" not in bad_time.stderr.decode():
        fail(f"a moment that is no time: status {bad_time.returncode}, {bad_time.stderr!r}")


def main():
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "geo.tle"), "w") as f:
            f.write(SATELLITE["name"] + "\n" + "\n".join(tle_lines(SATELLITE)) + "\n")
        for name, text in (("geo.xml", omm_xml(SATELLITE)), ("geo.csv", omm_csv(SATELLITE)),
                           ("geo.json", omm_json(SATELLITE))):
            with open(os.path.join(folder, name), "w") as f:
                f.write(text)
        check_day(folder)
        check_formats(folder)
        check_joining(folder)
        check_before_epoch(folder)
        check_skew(folder)
        check_nmea(folder)
        check_route(folder)
        check_broken(folder)
    if failures:
        print(f"{len(failures)} checks failed")
        sys.exit(1)
    print("inmarsat-lookangle with orbital elements: all checks passed")


main()
