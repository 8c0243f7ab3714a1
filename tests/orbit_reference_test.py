#!/usr/bin/env python3
"""The orbit library against python3-sgp4, the published algorithm's
authors' own code, on element sets this test writes itself: geostationary
satellites of every inclination and drift, 12-hour and 24-hour resonant,
deep-space and near-earth orbits, over a month both ways from their epochs;
and on the OMM samples that python3-sgp4 ships, in XML and CSV.

Each set must read as the same elements and epoch, propagate to within 1 mm
and 1 mm/s in TEME, stop with the same error where python3-sgp4 stops, and
turn to the same earth-fixed position (to 1 m: python3-sgp4's sidereal time
takes the date as one double, 40 microseconds apart at most).

    orbit_reference_test.py ORBIT_DUMP
"""
import json
import math
import os
import random
import subprocess
import sys
import tempfile

import sgp4
from sgp4.api import Satrec
from sgp4.io import compute_checksum
from sgp4 import omm
from sgp4.propagation import gstime

dump = sys.argv[1]
failures = []
checked = 0
# The library's errors in the order of its enumeration, as python3-sgp4
# numbers them.
ERRORS = {0: 0, 1: 1, 2: 2, 3: 3, 4: 4, 5: 6}
MINUTES = [-43200, -10000, -1440, -1, 0, 1, 60, 720, 1439.5, 5000, 10000.25, 20160, 43200]


def fail(what):
    failures.append(what)
    print("FAIL", what)


def exponent(value):
    """An assumed-decimal-point field, ' 12345-3', written here from scratch."""
    if value == 0:
        return " 00000-0"
    power = math.floor(math.log10(abs(value))) + 1
    mantissa = round(abs(value) / 10 ** power * 1e5)
    if mantissa == 100000:
        mantissa, power = 10000, power + 1
    return ("-" if value < 0 else " ") + f"{mantissa:05d}" + ("-" if power <= 0 else "+") + str(abs(power))


def tle(number, year, day, ndot, bstar, incl, node, ecc, argp, anomaly, motion):
    line1 = (f"1 {number:05d}U 20001A   {year % 100:02d}{day:012.8f} {'-' if ndot < 0 else ' '}"
             f".{round(abs(ndot) * 1e8):08d}  00000-0 {exponent(bstar)} 0  999")
    line2 = (f"2 {number:05d} {incl:8.4f} {node:8.4f} {round(ecc * 1e7):07d} {argp:8.4f} {anomaly:8.4f} "
             f"{motion:11.8f}{12345:5d}")
    line1 += str(compute_checksum(line1 + "0"))
    line2 += str(compute_checksum(line2 + "0"))
    return line1, line2


def element_sets():
    rng = random.Random(20240529)
    sets = []
    number = 40000
    kinds = ([("geostationary", 1.0027, 0.02, 0.0005, 0, 15)] * 40 + [("drifting geo", 0.99, 0.03, 0.003, 0, 3)] * 10
             + [("molniya", 2.006, 0.005, 0.72, 62, 65)] * 6 + [("12 h, low e", 2.0056, 0.001, 0.01, 54, 56)] * 4
             + [("deep", 0.5, 0.3, 0.3, 0, 90)] * 4 + [("near earth", 15.5, 0.4, 0.002, 40, 98)] * 6)
    for kind, motion, spread, ecc, low, high in kinds:
        number += 1
        year = rng.choice([2001, 2010, 2020, 2024, 2030])
        day = rng.randint(1, 365) + round(rng.random(), 8)
        incl = 0.0001 if kind == "geostationary" and number % 7 == 0 else rng.uniform(low, high)
        sets.append((kind, tle(number, year, day, rng.uniform(-1e-6, 1e-6), rng.choice([0, 1e-4, -2.5e-5]),
                               incl, rng.uniform(0, 359.9999), ecc * rng.uniform(0.2, 1.0),
                               rng.uniform(0, 359.9999), rng.uniform(0, 359.9999),
                               motion + rng.uniform(-spread, spread))))
    return sets


def run_dump(path):
    result = subprocess.run([dump, path] + [str(m) for m in MINUTES], capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        fail(f"{path}: status {result.returncode}: {result.stderr.strip()}")
        return []
    return [json.loads(line) for line in result.stdout.splitlines()]


def compare(name, ours, satrec):
    global checked
    if ours["number"] != satrec.satnum:
        return fail(f"{name}: number {ours['number']}, python3-sgp4 {satrec.satnum}")
    if abs((ours["jd"] + ours["fraction"]) - (satrec.jdsatepoch + satrec.jdsatepochF)) > 1e-9:
        fail(f"{name}: epoch {ours['jd']} + {ours['fraction']}, python3-sgp4 "
             f"{satrec.jdsatepoch} + {satrec.jdsatepochF}")
    rad = math.radians
    for ours_value, theirs, what in ((rad(ours["i"]), satrec.inclo, "inclination"),
                                     (rad(ours["node"]), satrec.nodeo, "node"),
                                     (rad(ours["argp"]), satrec.argpo, "argument of perigee"),
                                     (rad(ours["m"]), satrec.mo, "mean anomaly"),
                                     (ours["e"], satrec.ecco, "eccentricity"),
                                     (ours["bstar"], satrec.bstar, "BSTAR"),
                                     (ours["n"] * 2 * math.pi / 1440, satrec.no_kozai, "mean motion")):
        if abs(ours_value - theirs) > 1e-12 * max(1, abs(theirs)):
            fail(f"{name}: {what} {ours_value!r}, python3-sgp4 {theirs!r}")
    for state in ours["states"]:
        t = state["t"]
        error, r, v = satrec.sgp4_tsince(t)
        checked += 1
        if ERRORS[state["error"]] != error:
            fail(f"{name} at {t} min: error {state['error']}, python3-sgp4 {error}")
            continue
        if error:
            continue
        dr = math.dist(state["r"], r)
        dv = math.dist(state["v"], v)
        if dr > 1e-6 or dv > 1e-6:
            fail(f"{name} at {t} min: {dr * 1e6:.3f} mm, {dv * 1e6:.3f} mm/s from python3-sgp4")
        theta = gstime(satrec.jdsatepoch + satrec.jdsatepochF + t / 1440)
        if abs(math.remainder(state["gmst"] - theta, 2 * math.pi)) > 1e-8:
            fail(f"{name} at {t} min: sidereal time {state['gmst']}, python3-sgp4 {theta}")
        c, s = math.cos(theta), math.sin(theta)
        ecef = (c * r[0] + s * r[1], -s * r[0] + c * r[1], r[2])
        if math.dist(state["ecef"], ecef) > 1e-3:
            fail(f"{name} at {t} min: earth-fixed {math.dist(state['ecef'], ecef) * 1e3:.3f} m apart")


def main():
    sets = element_sets()
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "sets.tle")
        with open(path, "w", encoding="ascii") as f:
            for kind, (line1, line2) in sets:
                f.write(f"0 {kind.upper()}\n{line1}\n{line2}\n")
        results = run_dump(path)
        if len(results) != len(sets):
            fail(f"{len(results)} sets read of {len(sets)}")
        for (kind, (line1, line2)), ours in zip(sets, results):
            compare(f"{kind} {line1[2:7]}", ours, Satrec.twoline2rv(line1, line2))

    # The OMM samples python3-sgp4 ships, read by both.
    samples = os.path.dirname(sgp4.__file__)
    for name, parse in (("sample_omm.xml", omm.parse_xml), ("sample_omm.csv", omm.parse_csv)):
        path = os.path.join(samples, name)
        with open(path) as f:
            fields = list(parse(f))
        results = run_dump(path)
        if len(results) != len(fields):
            fail(f"{name}: {len(results)} sets read, python3-sgp4 {len(fields)}")
        for ours, each in zip(results, fields):
            satrec = Satrec()
            omm.initialize(satrec, each)
            compare(name, ours, satrec)

    print(f"{checked - len(failures)} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)


main()
