#!/usr/bin/env python3
"""inmarsat-lookangle --route --json on the route files that
scripts/route-files.py writes, against a reckoning of this test's own
(reckoning.py): each sample's time, position and course from Vincenty's and
the rhumb line's formulas (to 0.1 degree and a minute); each satellite's
true angles, bearing from the bow (the leg's course for the heading) and
verdict from its own look-angle formula and the zones; the satellite to use
with the hysteresis along the voyage's time; and from these the hand-overs
and the stretches without a satellite, which must be the tool's events. The
calculator's figures at a choice of samples must be those of the same
position rounded to a tenth of a minute and typed in. Broken files are
refused in words with their line and nothing on the standard output (status
1); wrong usage is status 2.

    lookangle_route_test.py TOOL ROUTE-FILES-SCRIPT
"""
import json
import math
import os
import subprocess
import sys
import tempfile

from reckoning import MASK, REGIONS, Recommender, angle_apart, expected_at, judge, reckon, seconds, tenth, zone_of

tool, generator = sys.argv[1], sys.argv[2]
failures = []

def fail(what):
    failures.append(what)
    print("FAIL", what)


def run(*args):
    return subprocess.run([tool, *args], capture_output=True, timeout=120)


def verdict_words(s):
    if not s["above_horizon"]:
        return "pod horyzontem"
    if s["below_mask"]:
        return "poniżej maski 5°"
    return f"w strefie „{s['zone']}”"


def words(degrees, latitude):
    """The six words' half for one coordinate: what a user types for the
    position rounded to a tenth of a minute."""
    tenths = round(abs(degrees) * 600)
    whole, minutes = divmod(tenths, 600)
    hemisphere = ("S" if degrees < 0 else "N") if latitude else ("W" if degrees < 0 else "E")
    if tenths == 0:
        hemisphere = "N" if latitude else "E"
    return [f"{whole:0{2 if latitude else 3}d}", f"{minutes // 10:02d},{minutes % 10}", hemisphere]


def check_calculator(where, sample):
    """The calculator's figures of a sample against the same position typed."""
    lat, lon = sample["latitude"], sample["longitude"]
    if any(abs(abs(v) * 600 % 1 - 0.5) < 1e-4 for v in (lat, lon)):
        return  # on the edge of a tenth of a minute
    typed = run("--json", "--separator", ",", "--", *words(lat, True), *words(lon, False))
    shown = {s["name"]: s for s in json.loads(typed.stdout)["satellites"]}
    for s in sample["satellites"]:
        calculator = shown[s["name"]]
        want = {"elevation": calculator["elevation"], "azimuth": calculator["azimuth"]} \
            if calculator["available"] else None
        if s["calculator"] != want:
            fail(f"{where}, {s['name']}: the calculator {s['calculator']}, typed in {want}")


def check_route(folder, route):
    where = route["file"]
    args = ["--route", os.path.join(folder, route["file"]), "--json", "--separator", ",",
            "--step", str(route["step"])]
    if route["departure"]:
        args += ["--depart", route["departure"], "--speed", str(route["speed"])]
    zones = []
    for place, text in enumerate(route["zones"], start=1):
        args += ["--zone", text]
        zones.append(zone_of(text, place))
    result = run(*args)
    if result.returncode != 0:
        return fail(f"{where}: status {result.returncode}, {result.stderr.decode(errors='replace')}")
    lines = [json.loads(line) for line in result.stdout.decode().splitlines()]
    samples = [line for line in lines if "satellites" in line]
    events = [line for line in lines if "event" in line]
    summary = lines[-1].get("summary")
    if summary is None:
        return fail(f"{where}: the last line is no summary")

    # Samples and events in time order.
    times = [seconds(line.get("time", line.get("start"))) for line in lines[:-1]]
    if times != sorted(times):
        fail(f"{where}: lines out of time order")

    legs, arrival, departure = reckon(route)
    start, end = departure[0], arrival[-1]
    step = route["step"] * 60
    count = math.ceil((end - start - 1e-3) / step) + 1
    if len(samples) != count:
        return fail(f"{where}: {len(samples)} samples, expected {count}")

    recommender = Recommender(largest_step=math.inf)
    mine = []  # the satellite to use, by hand, at each sample
    judged_all = []
    on_edge = 0
    for k, sample in enumerate(samples):
        at = f"{where}: sample {k} at {sample['time']}"
        t = start + k * step if k + 1 < len(samples) else end
        lat, lon, course, _ = expected_at(t, route["waypoints"], legs, arrival, departure)
        if abs(seconds(sample["time"]) - t) > 60 or abs(sample["latitude"] - lat) > 0.1 or \
                angle_apart(sample["longitude"], lon) > 0.1 or angle_apart(sample["course"], course) > 0.1:
            fail(f"{at}: {sample['latitude']} {sample['longitude']} course {sample['course']}, "
                 f"expected {lat:.4f} {lon:.4f} course {course:.1f}")
            continue
        judged = judge(REGIONS, zones, MASK, sample["latitude"], sample["longitude"], course)
        for s, theirs in zip(judged, sample["satellites"]):
            # The course reckoned here agrees with the tool's to far less than
            # a thousandth of a degree, not to the last digit: a bearing on the
            # edge of a tenth, or at a zone's edge, may round either way.
            near_edge = any(abs((s["bearing"] - edge + 180) % 360 - 180) < 0.06
                            for _, a, b, _ in zones for edge in (a, b))
            if s["ambiguous"] or near_edge:
                s["usable"] = theirs["usable"]
                on_edge += 1
                continue
            want = (s["name"], s["elevation"], s["azimuth"], s["bearing"], s["usable"], s["zone"])
            have = (theirs["name"], theirs["elevation"], theirs["azimuth"], theirs["relative_bearing"],
                    theirs["usable"], theirs["blocked_by"])
            if abs(want[3] - have[3]) > 0.11 or want[:3] != have[:3] or want[4:] != have[4:]:
                fail(f"{at}: {have}, by hand {want}")
        mine.append(recommender.update(judged, seconds(sample["time"])))
        if sample["recommended"] != mine[-1]:
            fail(f"{at}: recommended {sample['recommended']}, by hand {mine[-1]}")
            recommender.current = sample["recommended"]
            mine[-1] = sample["recommended"]
        judged_all.append(judged)
    if len(mine) != len(samples):
        return

    # The events as this test makes them out of its own samples.
    want_events = []
    stretch = None
    for k, sample in enumerate(samples):
        before = mine[k - 1] if k else None
        if before and mine[k] and before != mine[k]:
            want_events.append({"event": "handover", "time": sample["time"], "latitude": sample["latitude"],
                                "longitude": sample["longitude"], "from": before, "to": mine[k]})
        reason = ", ".join(f"{s['name']} {verdict_words(s)}" for s in judged_all[k]) if not mine[k] else None
        if reason and stretch is None:
            stretch = {"event": "no_satellite", "start": sample["time"], "reasons": [reason], "first": k,
                       "latitude": sample["latitude"], "longitude": sample["longitude"]}
            want_events.append(stretch)
        elif reason and reason not in stretch["reasons"]:
            stretch["reasons"].append(reason)
        elif not reason and stretch is not None:
            stretch.update(end=sample["time"], to_arrival=False, last=k)
            stretch = None
        for s, previous in zip(sample["satellites"], samples[k - 1]["satellites"] if k else []):
            if (s["calculator"] is None) != (previous["calculator"] is None):
                want_events.append({"event": "calculator_stops" if s["calculator"] is None else "calculator_offers",
                                    "time": sample["time"], "latitude": sample["latitude"],
                                    "longitude": sample["longitude"], "satellite": s["name"]})
    if stretch is not None:
        stretch.update(end=samples[-1]["time"], to_arrival=True, last=len(samples) - 1)
    minutes = 0
    for e in want_events:
        if e["event"] == "no_satellite":
            first, last = e.pop("first"), e.pop("last")
            e["minutes"] = tenth((seconds(samples[last]["time"]) - seconds(samples[first]["time"])) / 60)
            e["reason"] = e["reasons"][0]
            minutes += e["minutes"]
    if events != want_events:
        fail(f"{where}: events\n    {events}\n  by hand\n    {want_events}")
    handovers = sum(e["event"] == "handover" for e in want_events)
    stretches = sum(e["event"] == "no_satellite" for e in want_events)
    want_summary = {"samples": len(samples), "handovers": handovers, "first": mine[0], "last": mine[-1],
                    "no_satellite": {"stretches": stretches, "minutes": tenth(minutes)}}
    got_summary = {key: summary[key] for key in want_summary}
    if got_summary != want_summary:
        fail(f"{where}: summary {got_summary}, by hand {want_summary}")

    # The calculator's figures: at each event and at some samples between.
    chosen = {k for k in range(0, len(samples), max(1, len(samples) // 12))}
    chosen |= {next(k for k, s in enumerate(samples) if s["time"] == e.get("time", e.get("start"))) for e in events}
    for k in sorted(chosen):
        check_calculator(f"{where}: sample {k}", samples[k])
    print(f"{where}: {len(samples)} samples, {len(events)} events "
          f"({handovers} hand-overs, {stretches} stretches without a satellite), "
          f"{on_edge} of {4 * len(samples)} satellites on an edge taken as the tool judged them")
    return events


def check_broken(folder, broken):
    path = os.path.join(folder, broken["file"])
    result = run("--route", path, "--json")
    where = f"{broken['file']} ({broken['what']})"
    message = result.stderr.decode()
    prefix = f"inmarsat-lookangle: Plik trasy {path}, wiersz {broken['line']}: "
    if result.returncode != 1 or result.stdout:
        fail(f"{where}: status {result.returncode}, standard output {result.stdout[:200]!r}")
    elif not message.startswith(prefix) or broken["words"] not in message or message.count("\n") != 1:
        fail(f"{where}: {message!r}, expected {prefix!r} with {broken['words']!r}")


def check_usage(folder):
    route = os.path.join(folder, "gpx-route.gpx")
    cases = [
        ("a route without times", ["--route", route], "podaj czas wyjścia i prędkość"),
        ("a departure without a speed", ["--route", route, "--depart", "2027-05-01T12:00:00Z"], "razem"),
        ("a departure that is no time", ["--route", route, "--depart", "1 maja", "--speed", "12"], "ISO 8601"),
        ("a speed with a comma", ["--route", route, "--depart", "2027-05-01T12:00:00Z", "--speed", "12,5"], "kropką"),
        ("a speed of nothing", ["--route", route, "--depart", "2027-05-01T12:00:00Z", "--speed", "0"], "od zera"),
        ("too many samples", ["--route", route, "--depart", "2027-05-01T12:00:00Z", "--speed", "12",
                              "--step", "0.01"], "--step"),
        ("a zone that is none", ["--route", route, "--zone", "10-10"], "sektora"),
        ("a heading beside a route", ["--route", route, "--heading", "90"], "kurs odcinka"),
        ("a route beside NMEA data", ["--route", route, "--nmea", "-"], "wykluczają"),
        ("a step without a route", ["--step", "5", "54", "30", "N", "18", "40", "E"], "--route"),
    ]
    for what, args, words in cases:
        result = run(*args)
        message = result.stderr.decode()
        if result.returncode != 2 or result.stdout or words not in message or "Użycie:" not in message:
            fail(f"{what}: status {result.returncode}, {message!r}")
    missing = run("--route", os.path.join(folder, "none.rtz"))
    if missing.returncode != 1 or missing.stdout or "nie można go otworzyć" not in missing.stderr.decode():
        fail(f"a file that does not exist: status {missing.returncode}, {missing.stderr!r}")


def check_text(folder, route, events):
    """The text: one line an event, the same as in JSON, and the summary."""
    args = ["--route", os.path.join(folder, route["file"]), "--separator", ","]
    for text in route["zones"]:
        args += ["--zone", text]
    lines = run(*args).stdout.decode().splitlines()
    if len(lines) != len(events) + 1 or not lines[-1].startswith("Podsumowanie: od "):
        return fail(f"{route['file']} as text: {lines}")
    for line, event in zip(lines, events):
        if not line.startswith(event.get("time", event.get("start")) + "  "):
            fail(f"{route['file']} as text: {line!r} for {event}")


def main():
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([sys.executable, generator, folder], check=True)
        with open(os.path.join(folder, "routes.json"), encoding="utf-8") as f:
            manifest = json.load(f)
        found = {}
        for route in manifest["routes"]:
            events = check_route(folder, route)
            found[route["file"]] = [e["event"] for e in events or []]
            if route["file"] in ("channel-singapore.rtz", "blocked-stretch.rtz"):
                check_text(folder, route, events or [])
        if "handover" not in found.get("channel-singapore.rtz", []):
            fail(f"the English Channel to Singapore: no hand-over in {found.get('channel-singapore.rtz')}")
        if "no_satellite" not in found.get("blocked-stretch.rtz", []):
            fail(f"the blocked stretch: no stretch without a satellite in {found.get('blocked-stretch.rtz')}")
        for broken in manifest["broken"]:
            check_broken(folder, broken)
        check_usage(folder)
    if failures:
        print(f"{len(failures)} checks failed")
        sys.exit(1)
    print("inmarsat-lookangle --route: all checks passed")


main()
