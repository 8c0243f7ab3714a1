#!/usr/bin/env python3
"""The samples of the voyage library on the route files that
scripts/route-files.py writes, against a reckoning of this test's own:
Vincenty's direct and inverse formulas for great-circle (geodesic) legs and
the rhumb line on the ellipsoid for the others, in reckoning.py. Each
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

from reckoning import NM, angle_apart, expected_at, reckon, seconds, wrap180

dump, generator = sys.argv[1], sys.argv[2]
failures = []


def fail(what):
    failures.append(what)
    print("FAIL", what)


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
