#!/usr/bin/env python3
"""inmarsat-lookangle --nmea on the logs that scripts/nmea-logs.py writes:
one valid JSON line per fix with the fix and heading the log holds, and the
same figures as the fix's position typed as words.

    lookangle_nmea_test.py TOOL NMEA-LOGS-SCRIPT
"""
import json
import os
import select
import subprocess
import sys
import tempfile
import time

tool, generator = sys.argv[1], sys.argv[2]
failures = []


def fail(what):
    failures.append(what)
    print("FAIL", what)


def run(*args, stdin=None):
    return subprocess.run([tool, *args], input=stdin, capture_output=True, timeout=60)


def summary(expected):
    return (f"zdań NMEA {expected['sentences']}, pozycji {len(expected['fixes'])}, "
            f"odrzuconych {expected['bad_checksum'] + expected['malformed']} "
            f"(zła suma kontrolna {expected['bad_checksum']}, uszkodzonych {expected['malformed']})")


def typed(words, heading, options):
    """The same position typed as six words, with the heading as --heading."""
    args = ["--json", "--separator", ",", *options]
    if heading is not None:
        args += ["--heading", f"{heading:g}".replace(".", ",")]
    result = run(*args, "--", *words)
    return json.loads(result.stdout)


def check_log(directory, name, options):
    log = os.path.join(directory, name + ".nmea")
    with open(os.path.join(directory, name + ".expected")) as f:
        expected = json.load(f)
    result = run("--nmea", log, "--json", "--separator", ",", *options)
    where = f"{name} {' '.join(options)}"
    if result.returncode != 0:
        return fail(f"{where}: status {result.returncode}, {result.stderr.decode(errors='replace')}")
    if summary(expected) not in result.stderr.decode():
        fail(f"{where}: summary <{result.stderr.decode().strip()}>, expected <{summary(expected)}>")
    lines = result.stdout.decode().splitlines()
    if len(lines) != len(expected["fixes"]):
        return fail(f"{where}: {len(lines)} lines for {len(expected['fixes'])} fixes")
    for number, (line, fix) in enumerate(zip(lines, expected["fixes"])):
        try:
            got = json.loads(line)
        except ValueError as e:
            fail(f"{where}: line {number + 1} is not JSON ({e}): {line}")
            continue
        keys = list(got)
        if keys[:2] != ["fix", "heading"]:
            fail(f"{where}: line {number + 1} starts with {keys[:2]}")
        want_fix = {k: fix[k] for k in ("time", "date", "latitude", "longitude", "source")}
        if got["fix"] != want_fix or got["heading"] != fix["heading"]:
            fail(f"{where}: fix {number + 1} is {got['fix']} {got['heading']}, expected {want_fix} {fix['heading']}")
        heading = fix["heading"]["degrees"] if fix["heading"] else None
        figures = {k: v for k, v in got.items() if k not in ("fix", "heading")}
        if "--exact" in options:
            # The true figures come from the full position, the calculator's
            # from the words: compare the calculator's alone.
            for s in figures["satellites"]:
                for key in ("exact", "above_horizon"):
                    s.pop(key, None)
            options_typed = [o for o in options if o != "--exact"]
        else:
            options_typed = options
        if "--heading" in options:
            heading = None  # the option given already overrides the data
        want = typed(fix["words"], heading, options_typed)
        if figures != want:
            fail(f"{where}: fix {number + 1} ({' '.join(fix['words'])}): {json.dumps(figures)}\n"
                 f"    typed as words: {json.dumps(want)}")


def check_exit_codes(directory):
    cases = [
        ("a file that does not exist", ["--nmea", os.path.join(directory, "none.nmea")], 1),
        ("words beside --nmea", ["--nmea", "-", "54", "30", "N", "18", "40", "E"], 2),
        ("--nmea without a file", ["--nmea"], 2),
        ("data without any fix", ["--nmea", os.devnull, "--json"], 0),
    ]
    for what, args, status in cases:
        result = run(*args, stdin=b"")
        if result.returncode != status:
            fail(f"{what}: status {result.returncode}, expected {status}")
    result = run("--nmea", "-", "--json", stdin=b"$GPGGA,120000,,,,,0,00,,,,,,,*5E\r\nnot NMEA\r\n")
    if result.returncode != 0 or result.stdout or "zdań NMEA 1, pozycji 0" not in result.stderr.decode():
        fail(f"no fix on standard input: status {result.returncode}, {result.stdout!r}, {result.stderr!r}")


def check_stdin_and_text(directory):
    log = os.path.join(directory, "gn-pacific.nmea")
    with open(log, "rb") as f:
        data = f.read()
    from_file = run("--nmea", log, "--json", "--exact")
    from_stdin = run("--nmea", "-", "--json", "--exact", stdin=data)
    if from_file.stdout != from_stdin.stdout or not from_file.stdout:
        fail("standard input gives other results than the file")
    text = run("--nmea", log, "--separator", ",").stdout.decode()
    with open(os.path.join(directory, "gn-pacific.expected")) as f:
        fixes = json.load(f)["fixes"]
    if text.count("Pozycja z NMEA: czas ") != len(fixes) or "Kurs:      brak" not in text:
        fail("plain text: not one result per fix")


def check_live(directory):
    """Each fix is written as soon as the next epoch starts, while the input
    stays open, as from a receiver."""
    with open(os.path.join(directory, "rmc-only.nmea"), "rb") as f:
        lines = f.read().splitlines(keepends=True)
    process = subprocess.Popen([tool, "--nmea", "-", "--json"], stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        process.stdin.write(lines[0] + lines[1])
        process.stdin.flush()
        ready, _, _ = select.select([process.stdout], [], [], 10)
        if not ready:
            fail("live data: no result within 10 s while the input stays open")
        else:
            first = json.loads(process.stdout.readline())
            if first["fix"]["time"] != lines[0].decode().split(",")[1]:
                fail(f"live data: first result {first['fix']}")
        process.stdin.close()
        rest = process.stdout.read().decode().splitlines()
        if len(rest) != 1:
            fail(f"live data: {len(rest)} results after the end of the input, expected 1")
    finally:
        process.kill()
        process.wait()


def main():
    with tempfile.TemporaryDirectory() as directory:
        subprocess.run([sys.executable, generator, "logs", directory], check=True)
        names = sorted(n[:-5] for n in os.listdir(directory) if n.endswith(".nmea"))
        started = time.monotonic()
        for name in names:
            check_log(directory, name, ["--exact"])
        check_log(directory, "gp-full", ["--satellite", "IOR"])
        check_log(directory, "gn-pacific", ["--heading", "90,5", "--satellite", "POR"])
        check_exit_codes(directory)
        check_stdin_and_text(directory)
        check_live(directory)
        elapsed = time.monotonic() - started
    if failures:
        print(f"{len(failures)} checks failed")
        sys.exit(1)
    print(f"inmarsat-lookangle --nmea: all checks passed on {len(names)} logs ({elapsed:.1f} s)")


main()
