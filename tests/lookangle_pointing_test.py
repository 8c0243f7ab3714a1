#!/usr/bin/env python3
"""inmarsat-lookangle --nmea with blockage zones, a mask and satellite lists,
on the logs of `scripts/nmea-logs.py pointing`, against a hand calculation
of this test's own (reckoning.py): the true look angles on the ellipsoid,
the bearing from the bow as azimuth − heading, the zones' sectors with both
edges included and their elevations, the mask, and the satellite to use with
its hysteresis along the data's own time. Then what the logs are there for:
a turn through every zone edge (one through the bow) gives the hand-overs
the calculation gives, a ship rolling at a zone's edge does not flap, and
two satellites nearly as high do not hand over when their lead changes.

    lookangle_pointing_test.py TOOL NMEA-LOGS-SCRIPT
"""
import json
import os
import subprocess
import sys
import tempfile
from datetime import datetime, timezone

from reckoning import MASK, REGIONS, Recommender, judge, zone_of

tool, generator = sys.argv[1], sys.argv[2]
failures = []

def fail(what):
    failures.append(what)
    print("FAIL", what)


def list_of(path):
    """NAME LONGITUDE [NOTE] a line, # comments and blank lines skipped."""
    satellites = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            at = next(i for i, w in enumerate(words) if i > 0 and w.lstrip("-").replace(".", "", 1).isdigit())
            satellites.append((" ".join(words[:at]), float(words[at])))
    return satellites


def data_time(fix):
    """Seconds of the fix's UTC date and time."""
    d = fix["date"]
    day = datetime(2000 + int(d[4:6]), int(d[2:4]), int(d[0:2]), tzinfo=timezone.utc).timestamp()
    t = fix["time"]
    return day + int(t[0:2]) * 3600 + int(t[2:4]) * 60 + float(t[4:])


def run_log(directory, name):
    """The tool's results for a log, with the log's own installation, and
    what this test makes of each fix: its satellites judged, and the
    satellite to use. Returns (results, judged, recommended) per fix."""
    with open(os.path.join(directory, name + ".expected"), encoding="utf-8") as f:
        expected = json.load(f)
    setup = expected["pointing"]
    args = ["--nmea", os.path.join(directory, name + ".nmea"), "--json", "--separator", ","]
    zones = []
    for place, text in enumerate(setup.get("zones", []), start=1):
        args += ["--zone", text]
        zones.append(zone_of(text, place))
    satellites = REGIONS
    if "satellite_list" in setup:
        path = os.path.join(directory, setup["satellite_list"])
        args += ["--satellite-list", path]
        satellites = list_of(path)
    result = subprocess.run([tool, *args], capture_output=True, timeout=120)
    if result.returncode != 0:
        fail(f"{name}: status {result.returncode}, {result.stderr.decode(errors='replace')}")
        return [], [], []
    results = [json.loads(line) for line in result.stdout.decode().splitlines()]
    if len(results) != len(expected["fixes"]):
        fail(f"{name}: {len(results)} results for {len(expected['fixes'])} fixes")
        return [], [], []

    recommender = Recommender()
    judged_all, recommended_all = [], []
    for number, (got, fix) in enumerate(zip(results, expected["fixes"]), start=1):
        where = f"{name}: fix {number} at {fix['time']}"
        if got["heading"] != fix["heading"]:
            fail(f"{where}: heading {got['heading']}, the log sent {fix['heading']}")
        heading = fix["heading"]["degrees"] if fix["heading"] else None
        judged = judge(satellites, zones, MASK, fix["latitude"], fix["longitude"], heading)
        if [s["name"] for s in got["satellites"]] != [s["name"] for s in judged]:
            fail(f"{where}: satellites {[s['name'] for s in got['satellites']]}")
            continue
        for mine, theirs in zip(judged, got["satellites"]):
            if mine["ambiguous"]:
                # Where a figure lies on the edge of a tenth, the tool's
                # verdict stands for the calculation that follows.
                mine["usable"] = theirs["usable"]
                continue
            exact = theirs["exact"]
            want = {"elevation": mine["elevation"], "azimuth": mine["azimuth"], "usable": mine["usable"],
                    "blocked_by": mine["zone"], "below_mask": mine["below_mask"]}
            have = {"elevation": exact["elevation"], "azimuth": exact["azimuth"], "usable": theirs["usable"],
                    "blocked_by": theirs["blocked_by"], "below_mask": theirs["below_mask"]}
            if heading is not None:
                want["bearing"], have["bearing"] = mine["bearing"], exact.get("relative_bearing")
            if want != have:
                fail(f"{where}, {mine['name']}: {have}, by hand {want}")
        recommended = recommender.update(judged, data_time(fix))
        if got["recommended"] != recommended:
            fail(f"{where}: recommended {got['recommended']}, by hand {recommended}")
            recommender.current = got["recommended"]  # one failure, not all that follow
        if (got["recommended"] is None) != (got["recommended_reason"] is not None):
            fail(f"{where}: recommended {got['recommended']} with the reason {got['recommended_reason']!r}")
        judged_all.append(judged)
        recommended_all.append(got["recommended"])
    return results, judged_all, recommended_all


def handovers(recommended):
    return [(i, a, b) for i, (a, b) in enumerate(zip(recommended, recommended[1:]), start=1) if a and b and a != b]


def check_turn(directory):
    results, judged, recommended = run_log(directory, "turn")
    if not results:
        return
    # AOR-E (20.6°) passes under the mast and the antenna, IOR (15.5°) under
    # the funnel too; AOR-W and POR, too low to use, are left out.
    seen = {(s["name"], s["blocked_by"]) for r in results for s in r["satellites"]
            if s["blocked_by"] and s["name"] in ("AOR-E", "IOR")}
    want = {("AOR-E", "Maszt"), ("AOR-E", "Antena"), ("IOR", "Maszt"), ("IOR", "Komin"), ("IOR", "Antena")}
    if seen != want:
        fail(f"turn: blocked {sorted(seen)}, the turn should give {sorted(want)}")
    # A hand-over for want of a usable satellite, and one after the other has
    # stood 3 degrees higher for 60 s while the current was still usable.
    usable = lambda i, name: next(s["usable"] for s in judged[i] if s["name"] == name)
    kinds = {"forced" if not usable(i, a) else "held" for i, a, _ in handovers(recommended)}
    if kinds != {"forced", "held"}:
        fail(f"turn: hand-overs {handovers(recommended)}, expected both kinds")
    print(f"turn: {len(results)} fixes, hand-overs {[(results[i]['fix']['time'], a, b) for i, a, b in handovers(recommended)]}")


def check_rolling(directory):
    results, _, recommended = run_log(directory, "rolling")
    if not results:
        return
    usable = [next(s["usable"] for s in r["satellites"] if s["name"] == "AOR-E") for r in results]
    flips = sum(a != b for a, b in zip(usable, usable[1:]))
    changes = handovers(recommended)
    if flips < 10 or len(changes) > 1 or None in recommended:
        fail(f"rolling: AOR-E usable or not {flips} times, hand-overs {changes}, "
             f"{recommended.count(None)} fixes without a satellite")
    print(f"rolling: AOR-E in and out of the zone {flips} times, hand-overs {len(changes)}")


def check_near_equal(directory):
    results, _, recommended = run_log(directory, "near-equal")
    if not results:
        return
    leads = []
    for r in results:
        west, east = (s["exact"]["elevation"] for s in r["satellites"])
        if west != east:
            leads.append("Sat-W" if west > east else "Sat-E")
    lead_changes = sum(a != b for a, b in zip(leads, leads[1:]))
    if lead_changes < 1 or handovers(recommended) or set(recommended) != {"Sat-W"}:
        fail(f"near-equal: the lead changed {lead_changes} times, recommended {set(recommended)}, "
             f"hand-overs {handovers(recommended)}")
    print(f"near-equal: the lead changed {lead_changes} times, no hand-over")


def check_text(directory):
    """The text output names each satellite's verdict and the one to use."""
    log = os.path.join(directory, "turn.nmea")
    result = subprocess.run([tool, "--nmea", log, "--separator", ",", "--zone", "350-20@30:Maszt"],
                            capture_output=True, timeout=60)
    text = result.stdout.decode()
    if result.returncode != 0 or text.count("Satelita do użycia: ") + text.count("Brak satelity do użycia: ") != 420 \
            or "w strefie „Maszt”" not in text or "poniżej maski 5°" not in text:
        fail(f"text: status {result.returncode}, {text[:300]!r}")


def main():
    with tempfile.TemporaryDirectory() as directory:
        subprocess.run([sys.executable, generator, "pointing", directory], check=True)
        check_turn(directory)
        check_rolling(directory)
        check_near_equal(directory)
        check_text(directory)
    if failures:
        print(f"{len(failures)} checks failed")
        sys.exit(1)
    print("inmarsat-lookangle with zones, a mask and satellite lists: all checks passed")


main()
