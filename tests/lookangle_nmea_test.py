#!/usr/bin/env python3
"""inmarsat-lookangle --nmea on the logs that scripts/nmea-logs.py writes:
one valid JSON line per fix with the fix and heading the log holds, and the
same figures as the fix's position typed as words. Damaged copies of a log
give no fix that the clean one does not, never a fix time twice, and no
heading lost by reordering; a magnetic compass gives the true heading only
with a known variation.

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


def summary(expected, fixes=None):
    dropped = sum(expected[k] for k in ("bad_checksum", "missing_checksum", "malformed", "late"))
    return (f"zdań NMEA {expected['sentences']}, pozycji {len(expected['fixes']) if fixes is None else fixes}, "
            f"odrzuconych {dropped} (zła suma kontrolna {expected['bad_checksum']}, "
            f"bez sumy kontrolnej {expected['missing_checksum']}, uszkodzonych {expected['malformed']}, "
            f"spóźnionych {expected['late']})")


def expected_of(directory, name):
    with open(os.path.join(directory, name + ".expected")) as f:
        return json.load(f)


def fixes_of(directory, name, *options):
    """The tool's JSON lines for a log, parsed."""
    result = run("--nmea", os.path.join(directory, name + ".nmea"), "--json", *options)
    if result.returncode != 0:
        fail(f"{name}: status {result.returncode}")
    return [json.loads(line) for line in result.stdout.decode().splitlines()], result.stderr.decode()


def seconds(time_text):
    return int(time_text[0:2]) * 3600 + int(time_text[2:4]) * 60 + float(time_text[4:])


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
        want_fix = {k: v for k, v in fix.items() if k not in ("heading", "words")}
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


def check_within(directory, name):
    """A damaged or interleaved log against the clean ones it comes from."""
    expected = expected_of(directory, name)
    got, _ = fixes_of(directory, name)
    clean = {}
    for other in expected["within"]:
        for fix in fixes_of(directory, other)[0]:
            clean[fix["fix"]["time"]] = fix
    previous = None
    for fix in got:
        time_text = fix["fix"]["time"]
        same = clean.get(time_text)
        where = f"{name}: fix at {time_text}"
        if same is None:
            fail(f"{where} is not in {expected['within']}")
            continue
        position = lambda f: (f["fix"]["latitude"], f["fix"]["longitude"])
        if position(fix) != position(same):
            fail(f"{where}: {position(fix)}, the clean log {position(same)}")
        if expected.get("headings_kept") and same["heading"] and not fix["heading"]:
            fail(f"{where} lost its heading")
        if previous is not None:
            step = (seconds(time_text) - seconds(previous)) % 86400
            if not 0 < step < 43200:
                fail(f"{where} after {previous}: a time given twice or going back")
        previous = time_text
    if len(got) < len(clean) // 2:
        fail(f"{name}: {len(got)} fixes of the clean {len(clean)}")


def check_without_checksums(directory):
    """A device that sends no checksums: nothing by default, said in the
    summary; with --nmea-no-checksum the clean log's fixes."""
    expected = expected_of(directory, "bridge-no-checksums")
    clean = expected_of(directory, expected["without_checksums"])
    got, stderr = fixes_of(directory, "bridge-no-checksums")
    if got or f"bez sumy kontrolnej {expected['sentences']}," not in stderr:
        fail(f"no checksums: {len(got)} fixes, {stderr.strip()}")
    got, stderr = fixes_of(directory, "bridge-no-checksums", "--nmea-no-checksum")
    want = [{k: v for k, v in fix.items() if k != "words"} for fix in clean["fixes"]]
    if [{"fix": g["fix"], "heading": g["heading"]} for g in got] != \
            [{"fix": {k: v for k, v in w.items() if k != "heading"}, "heading": w["heading"]} for w in want]:
        fail("no checksums, accepted: not the clean log's fixes")
    no_drops = dict(clean, missing_checksum=0)
    if summary(no_drops) not in stderr:
        fail(f"no checksums, accepted: summary <{stderr.strip()}>")


def check_compass(directory):
    """The true heading from a magnetic compass: HDG's own variation, the
    receiver's, or else the magnetic model's declination there and then."""
    cases = {"compass-hdg-variation": {("HDG", 2.7, "HDG"), ("HDT", None, None)},
             "compass-rmc-variation": {("HDG", -3.4, "RMC")},
             "compass-no-variation": {("HDG", 9.5, "WMM2025")}}
    for name, sources in cases.items():
        got, _ = fixes_of(directory, name)
        seen = {(f["heading"]["source"], f["heading"].get("variation"), f["heading"].get("variation_source"))
                if f["heading"] else None for f in got}
        if not got or seen != (sources or {None}):
            fail(f"{name}: headings {seen}, expected {sources or {None}}")


def check_exit_codes(directory):
    cases = [
        ("a file that does not exist", ["--nmea", os.path.join(directory, "none.nmea")], 1),
        ("words beside --nmea", ["--nmea", "-", "54", "30", "N", "18", "40", "E"], 2),
        ("--nmea without a file", ["--nmea"], 2),
        ("--nmea-no-checksum without --nmea", ["--nmea-no-checksum", "54", "30", "N", "18", "40", "E"], 2),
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
        for name in names:
            if "within" in expected_of(directory, name):
                check_within(directory, name)
        check_without_checksums(directory)
        check_compass(directory)
        check_exit_codes(directory)
        check_stdin_and_text(directory)
        check_live(directory)
        elapsed = time.monotonic() - started
    if failures:
        print(f"{len(failures)} checks failed")
        sys.exit(1)
    print(f"inmarsat-lookangle --nmea: all checks passed on {len(names)} logs ({elapsed:.1f} s)")


main()
