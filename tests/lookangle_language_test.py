#!/usr/bin/env python3
"""inmarsat-lookangle in Polish and in English (--language): the tool's
messages and lines side by side in both languages, a table of two columns;
the English output in full for a position (with satellites that move), a
small NMEA log and a small route; and the JSON of the same input with the
same keys, and the same figures, in both languages.

    lookangle_language_test.py TOOL
"""
import json
import os
import subprocess
import sys
import tempfile

tool = sys.argv[1]
failures = []


def fail(what):
    failures.append(what)
    print("FAIL", what)


def run(*args):
    return subprocess.run([tool, *args], capture_output=True, timeout=120)


def sentence(body):
    checksum = 0
    for c in body:
        checksum ^= ord(c)
    return f"${body}*{checksum:02X}\r\n"


# A fix with a true heading, one with a compass's made true with the
# variation, a sentence with a wrong checksum, and a dead-reckoning fix.
LOG = (sentence("GPRMC,120000.00,A,5430.000,N,01840.000,E,12.0,90.0,050127,2.5,E,A") + sentence("HEHDT,95.5,T")
       + sentence("GPRMC,120005.00,A,5430.010,N,01840.020,E,12.0,90.0,050127,2.5,E,A") + sentence("HCHDG,93.0,,,2.5,E")
       + "$GPRMC,120006.00,A,5430.020,N,01840.040,E,12.0,90.0,050127,2.5,E,A*00\r\n"
       + sentence("GPGGA,120010.00,5430.030,N,01840.060,E,6,08,1.0,5.0,M,30.0,M,,"))

ROUTE = """<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="test" xmlns="http://www.topografix.com/GPX/1/1">
<rte><name>Malta – Port Said</name>
<rtept lat="35.9" lon="14.6"><time>2027-01-05T00:00:00Z</time></rtept>
<rtept lat="31.4" lon="32.4"><time>2027-01-08T00:00:00Z</time></rtept>
</rte></gpx>
"""

# A geostationary satellite of 5 degrees' inclination and one that is not
# geostationary at all.
ELEMENTS = """TESTSAT 5
1 40000U 20001A   26340.50000000  .00000000  00000-0  00000-0 0  9997
2 40000   5.0000  80.0000 0002000 270.0000 120.0000  1.00271000123459
ISS (ZARYA)
1 25544U 20001A   26340.50000000  .00000000  00000-0  00000-0 0  9993
2 25544  51.6400 100.0000 0005000  90.0000  10.0000 15.50000000123450
"""

LIST = "Lin-30 30 linear:3.5 our own\nIOR 64.5\n"

POSITION = ["54", "30", "N", "18", "40", "E"]

ENGLISH_POSITION = """\
Latitude:  54° 30 min. North
Longitude: 18° 40 min. East
AOR-E  elevation 21°  azimuth 214°  from the bow 124,0°  exact 20,6° / 219,8°  from the bow 129,8°  in zone “Funnel”
AOR-W  elevation 5°  azimuth 235°  from the bow 145,0°  exact 1,3° / 255,8°  from the bow 165,8°  below the 7,5° mask  Elevation too low. Better choose another satellite !!!
IOR    elevation 15°  azimuth 137°  from the bow 47,0°  exact 15,5° / 128,3°  from the bow 38,3°  usable
POR    unavailable  exact -39,6° / 24,8°  from the bow 294,8°  below the horizon
Satellite to use: IOR
"""

ENGLISH_MOMENT = """\
Latitude:  40° 00 min. North
Longitude: 0° 00 min. East
UTC time:  2027-01-20T00:00:00Z
Lin-30       not in the calculator  exact 34,4° / 138,0°  from the bow 48,0°  usable
             magnetic azimuth 136,4°; polarisation skew -27,5°; over the day elevation 34,4° to 34,4°, below the 7,5° mask for 0,0 h
IOR          elevation 12°  azimuth 120°  from the bow 30,0°  exact 10,7° / 107,0°  from the bow 17,0°  usable
             magnetic azimuth 105,4°; over the day elevation 10,7° to 10,7°, below the 7,5° mask for 0,0 h
TESTSAT 5    not in the calculator  exact -48,1° / 307,6°  from the bow 217,6°  below the horizon
             magnetic azimuth 306,0°; elements 44 days old (old); over the day elevation -48,1° to -40,6°, below the 7,5° mask for 24,0 h
ISS (ZARYA)  not in the calculator  exact -30,6° / 255,9°  from the bow 165,9°  below the horizon
             magnetic azimuth 254,3°; elements 44 days old (old); over the day elevation -88,2° to 52,9°, below the 7,5° mask for 23,3 h
             ISS (ZARYA) is not a geostationary satellite (15,5 revolutions a day): judged where it is now
Declination: 1,6° E (WMM2025)
Satellite to use: Lin-30
"""

ENGLISH_LOG = """\
Position from NMEA: time 120000.00, date 050127, sentence RMC
Heading:   95,5° (HDT)
Latitude:  54° 30,0 min. North
Longitude: 018° 40,0 min. East
AOR-E  elevation 21°  azimuth 214°  from the bow 118,5°  exact 20,6° / 219,8°  from the bow 124,3°  in zone “Funnel”
AOR-W  elevation 5°  azimuth 235°  from the bow 139,5°  exact 1,3° / 255,8°  from the bow 160,3°  below the 5° mask  Elevation too low. Better choose another satellite !!!
IOR    elevation 15°  azimuth 137°  from the bow 41,5°  exact 15,5° / 128,3°  from the bow 32,8°  usable
POR    unavailable  exact -39,6° / 24,8°  from the bow 289,3°  below the horizon
Satellite to use: IOR

Position from NMEA: time 120005.00, date 050127, sentence RMC
Heading:   95,5° (HDG, variation 2,5° E)
Latitude:  54° 30,0 min. North
Longitude: 018° 40,0 min. East
AOR-E  elevation 21°  azimuth 214°  from the bow 118,5°  exact 20,6° / 219,8°  from the bow 124,3°  in zone “Funnel”
AOR-W  elevation 5°  azimuth 235°  from the bow 139,5°  exact 1,3° / 255,8°  from the bow 160,3°  below the 5° mask  Elevation too low. Better choose another satellite !!!
IOR    elevation 15°  azimuth 137°  from the bow 41,5°  exact 15,5° / 128,3°  from the bow 32,8°  usable
POR    unavailable  exact -39,6° / 24,8°  from the bow 289,3°  below the horizon
Satellite to use: IOR

Position from NMEA: time 120010.00, sentence GGA, estimated position (dead reckoning)
Heading:   none
Latitude:  54° 30,0 min. North
Longitude: 018° 40,1 min. East
AOR-E  elevation 21°  azimuth 214°  exact 20,6° / 219,8°  usable
AOR-W  elevation 5°  azimuth 235°  exact 1,3° / 255,8°  below the 5° mask  Elevation too low. Better choose another satellite !!!
IOR    elevation 15°  azimuth 137°  exact 15,5° / 128,3°  usable
POR    unavailable  exact -39,6° / 24,8°  below the horizon
Satellite to use: IOR (by elevation only: no heading, so the blockage zones are not judged)
"""
ENGLISH_LOG_COUNTS = ("inmarsat-lookangle: NMEA sentences 6, fixes 3, dropped 1 (bad checksum 1, without a checksum 0, "
                      "damaged 0, late 0)\n")

ENGLISH_ROUTE = """\
2027-01-07T00:00:00Z  32°54,0′ N 26°34,1′ E  hand-over: AOR-E → IOR
2027-01-07T02:00:00Z  32°46,5′ N 27°03,5′ E  the calculator stops giving AOR-W
Summary: from 2027-01-05T00:00:00Z to 2027-01-08T00:00:00Z, samples: 145 every 30 min, hand-overs: 1, stretches without a satellite: 0, satellite to use at the start: AOR-E, at the end: IOR; the ship's heading is the leg's course over ground
"""


def check_in_full(folder):
    """The English output for a position, a log and a route, in full."""
    log, route = os.path.join(folder, "small.nmea"), os.path.join(folder, "route.gpx")
    elements, satellites = os.path.join(folder, "geo.tle"), os.path.join(folder, "list.txt")
    cases = [
        ("a position", ["--separator", ",", "--exact", "--heading", "90", "--zone", "120-140@30:Funnel", "--mask",
                        "7.5", *POSITION], ENGLISH_POSITION, ""),
        ("a position at a moment", ["--separator", ",", "--satellite-list", satellites, "--elements", elements,
                                    "--time", "2027-01-20T00:00:00Z", "--day", "--mask", "7.5", "--heading", "90",
                                    "40", "00", "N", "0", "00", "E"], ENGLISH_MOMENT, ""),
        ("a log", ["--separator", ",", "--zone", "120-140@30:Funnel", "--nmea", log], ENGLISH_LOG, ENGLISH_LOG_COUNTS),
        ("a route", ["--separator", ",", "--route", route, "--step", "30"], ENGLISH_ROUTE, ""),
    ]
    for what, args, want, want_err in cases:
        result = run("--language", "en", *args)
        got, err = result.stdout.decode(), result.stderr.decode()
        if result.returncode != 0 or got != want or err != want_err:
            fail(f"{what} in English: status {result.returncode}\n--- got\n{got}{err}--- expected\n{want}{want_err}")


def check_words(folder):
    """The same input in both languages: a line of the output (or the
    message on the standard error) in Polish and in English, and the status."""
    log, route = os.path.join(folder, "small.nmea"), os.path.join(folder, "route.gpx")
    satellites, elements = os.path.join(folder, "list.txt"), os.path.join(folder, "geo.tle")
    broken_list, broken_elements = os.path.join(folder, "broken.txt"), os.path.join(folder, "broken.tle")
    at_moment = ["--elements", elements, "--time", "2027-01-20T00:00:00Z", "--separator", ","]
    stretch = ["--separator", ",", "--route", route, "--step", "30", "--zone", "0-359.9@60:Mast"]
    # (what, arguments, the line wanted (its start where it ends in "…"),
    # Polish, English, status)
    rows = [
        ("a heading out of range", ["--heading", "361", *POSITION], 2,
         "inmarsat-lookangle: kurs musi być liczbą od 0 do 360: 361",
         "inmarsat-lookangle: the heading must be a number from 0 to 360: 361"),
        ("an unknown option", ["--bogus", *POSITION], 2,
         "inmarsat-lookangle: nieznana opcja: --bogus", "inmarsat-lookangle: unknown option: --bogus"),
        ("the usage after it", ["--bogus", *POSITION], 2,
         "Użycie: inmarsat-lookangle [--language pl|en] …", "Usage: inmarsat-lookangle [--language pl|en] …"),
        ("five words", POSITION[:5], 2,
         "inmarsat-lookangle: potrzeba sześciu słów pozycji", "inmarsat-lookangle: six position words are needed"),
        ("a hemisphere", ["54", "30", "N", "18", "40", "N"], 2,
         "inmarsat-lookangle: półkula musi być W lub E: N", "inmarsat-lookangle: the hemisphere must be W or E: N"),
        ("an unreadable word", ["--separator", ",", "54", "30.5", "N", "18", "40", "E"], 1,
         "inmarsat-lookangle: Wystąpił błąd podczas wprowadzania pozycji !!! (30.5)",
         "inmarsat-lookangle: Error while entering the position !!! (30.5)"),
        ("a mask out of range", ["--mask", "31", *POSITION], 2,
         "inmarsat-lookangle: Maska elewacji musi leżeć w zakresie od 0 do 30 stopni, a nie 31.",
         "inmarsat-lookangle: The elevation mask must be from 0 to 30 degrees, not 31."),
        ("a zone without a name", ["--separator", ",", "--heading", "0", "--satellite", "AOR-E", "--zone", "200-230",
                                   *POSITION], 0,
         "AOR-E  elewacja 21 st.  azymut 214 st.  od dziobu 214,0 st.  dokładnie 20,6 st. / 219,8 st.  od dziobu "
         "219,8 st.  w strefie „strefa 1”",
         "AOR-E  elevation 21°  azimuth 214°  from the bow 214,0°  exact 20,6° / 219,8°  from the bow 219,8°  in "
         "zone “zone 1”"),
        ("no satellite to use", ["--separator", ",", "--mask", "20.7", *POSITION], 0,
         "Brak satelity do użycia: AOR-E poniżej maski 20,7°, AOR-W poniżej maski 20,7°, IOR poniżej maski 20,7°, "
         "POR pod horyzontem",
         "No satellite to use: AOR-E below the 20,7° mask, AOR-W below the 20,7° mask, IOR below the 20,7° mask, "
         "POR below the horizon"),
        ("a list line", ["--satellite-list", broken_list, *POSITION], 1,
         f"inmarsat-lookangle: Lista satelitów {broken_list}, wiersz 2: Wiersz zaczyna się od liczby: przed "
         "długością geograficzną brak nazwy satelity.",
         f"inmarsat-lookangle: Satellite list {broken_list}, line 2: The line starts with a number: no satellite "
         "name before the longitude."),
        ("a list that is not there", ["--satellite-list", broken_list + ".none", *POSITION], 1,
         f"inmarsat-lookangle: nie można otworzyć pliku listy satelitów {broken_list}.none",
         f"inmarsat-lookangle: cannot open the satellite list file {broken_list}.none"),
        ("a satellite not on the list", ["--satellite-list", satellites, "--satellite", "POR", *POSITION], 2,
         f"inmarsat-lookangle: nieznany satelita: POR (nie ma go na liście {satellites})",
         f"inmarsat-lookangle: unknown satellite: POR (not on the list {satellites})"),
        ("an element file", ["--elements", broken_elements, *POSITION], 1,
         f"inmarsat-lookangle: {broken_elements}, wiersz 3: …", f"inmarsat-lookangle: {broken_elements}, line 3: …"),
        ("a moment that is no time", ["--time", "jutro", *POSITION], 2,
         "inmarsat-lookangle: chwila oceny musi być czasem ISO 8601, np. 2027-01-05T10:00:00Z: jutro",
         "inmarsat-lookangle: the moment judged must be an ISO 8601 time, e.g. 2027-01-05T10:00:00Z: jutro"),
        ("the moment", [*at_moment, *POSITION], 0, "Czas UTC:  2027-01-20T00:00:00Z", "UTC time:  2027-01-20T00:00:00Z"),
        ("the declination", [*at_moment, *POSITION], 0,
         "Deklinacja magnetyczna: 6,9 st. E (WMM2025)", "Declination: 6,9° E (WMM2025)"),
        ("the declination past the model", ["--time", "2030-06-01T00:00:00Z", "--separator", ",", *POSITION], 0,
         "Deklinacja magnetyczna: 7,4 st. E (WMM2025, po terminie ważności modelu)",
         "Declination: 7,4° E (WMM2025, past the model's validity)"),
        ("elements ahead", ["--elements", elements, "--time", "2026-12-01T00:00:00Z", "--separator", ",",
                            "--satellite", "TESTSAT 5", *POSITION], 0,
         "           azymut magnetyczny …; elementy na 5 dni naprzód",
         "           magnetic azimuth …; elements 5 days ahead"),
        ("a route with a blocked stretch", stretch, 0,
         "2027-01-05T00:00:00Z  35°54,0′ N 14°36,0′ E  brak satelity do użycia do końca podróży, "
         "2027-01-08T00:00:00Z (72 h 00 min): …",
         "2027-01-05T00:00:00Z  35°54,0′ N 14°36,0′ E  no satellite to use to the end of the voyage, "
         "2027-01-08T00:00:00Z (72 h 00 min): …"),
        ("its summary", stretch, 0,
         "Podsumowanie: od 2027-01-05T00:00:00Z do 2027-01-08T00:00:00Z, próbek 145 co 30 min, zmian satelity 0, "
         "przerw bez satelity 1 (razem 72 h 00 min), satelita na początku brak, na końcu brak; kursem statku jest "
         "kurs nad dnem odcinka trasy",
         "Summary: from 2027-01-05T00:00:00Z to 2027-01-08T00:00:00Z, samples: 145 every 30 min, hand-overs: 0, "
         "stretches without a satellite: 1 (72 h 00 min in all), satellite to use at the start: none, at the end: "
         "none; the ship's heading is the leg's course over ground"),
        ("a route and NMEA data", ["--route", route, "--nmea", log], 2,
         "inmarsat-lookangle: --route i --nmea wykluczają się",
         "inmarsat-lookangle: --route and --nmea cannot go together"),
        ("a route file that is not there", ["--route", route + ".none"], 1,
         f"inmarsat-lookangle: Plik trasy {route}.none: nie można go otworzyć.",
         f"inmarsat-lookangle: Route file {route}.none: it cannot be opened."),
        ("too many samples", ["--route", route, "--step", "0.01"], 2,
         "inmarsat-lookangle: co 0.01 min trasa ma 432001 próbek, a może ich być najwyżej 200000: podaj dłuższy krok "
         "(--step)",
         "inmarsat-lookangle: every 0.01 min the route has 432001 samples, and there may be at most 200000: give a "
         "longer step (--step)"),
        ("NMEA data that is not there", ["--nmea", log + ".none"], 1,
         f"inmarsat-lookangle: nie można otworzyć pliku {log}.none",
         f"inmarsat-lookangle: cannot open the file {log}.none"),
        ("a heading from the data replaced", ["--separator", ",", "--heading", "90", "--nmea", log], 0,
         "Kurs:      95,5 st. (HDG, deklinacja 2,5 st. E), zastąpiony przez --heading",
         "Heading:   95,5° (HDG, variation 2,5° E), replaced by --heading"),
    ]
    for what, args, status, polish, english in rows:
        for language, want in (("pl", polish), ("en", english)):
            # --language after the rest, or before it: the same words.
            for order in ([*args, "--language", language], ["--language=" + language, *args]):
                result = run(*order)
                lines = (result.stdout + result.stderr).decode().splitlines()
                start, ellipsis, end = want.partition("…")
                if result.returncode != status or not any(
                        line.startswith(start) and line.endswith(end) if ellipsis else line == want for line in lines):
                    fail(f"{what} ({order}): status {result.returncode}, lines {lines}, expected {want!r}")
    # A language that is neither: said in Polish, the default.
    result = run("--language", "de", *POSITION)
    if result.returncode != 2 or not result.stderr.decode().startswith(
            "inmarsat-lookangle: język musi być pl albo en: de\nUżycie: "):
        fail(f"--language de: status {result.returncode}, {result.stderr.decode()!r}")


def skeleton(value, path="$"):
    """The keys and kinds of a JSON value, with its numbers, booleans and
    nulls: what must not depend on the language."""
    if isinstance(value, dict):
        return {key: skeleton(v, f"{path}.{key}") for key, v in value.items()}
    if isinstance(value, list):
        return [skeleton(v, f"{path}[]") for v in value]
    if isinstance(value, str):
        return "text"
    return value


def check_json(folder):
    """The same input gives, in either language, JSON with the same keys in
    the same order and the same figures; only the words differ."""
    log, route = os.path.join(folder, "small.nmea"), os.path.join(folder, "route.gpx")
    elements, satellites = os.path.join(folder, "geo.tle"), os.path.join(folder, "list.txt")
    inputs = [
        ["--exact", "--heading", "90", *POSITION],
        ["--zone", "120-140@30", "--zone", "200-250:Mast", "--heading", "90", "--mask", "7.5", *POSITION],
        ["--satellite-list", satellites, "--elements", elements, "--time", "2027-01-20T00:00:00Z", "--day",
         "--heading", "90", "--zone", "100-120", "40", "00", "N", "0", "00", "E"],
        ["--mask", "25", "--time", "2030-06-01T00:00:00Z", "80", "0", "S", "170", "0", "W"],
        ["--zone", "120-140@30:Funnel", "--nmea", log],
        ["--elements", elements, "--nmea", log],
        ["--route", route, "--step", "60", "--zone", "0-359.9@60"],
        ["--route", route, "--step", "60", "--elements", elements],
    ]
    for args in inputs:
        outputs = {}
        for language in ("pl", "en"):
            result = run("--language", language, "--json", *args)
            if result.returncode != 0:
                fail(f"{args} ({language}): status {result.returncode}, {result.stderr.decode(errors='replace')}")
                break
            outputs[language] = [json.loads(line) for line in result.stdout.decode().splitlines()]
        else:
            polish, english = ([skeleton(line) for line in outputs[language]] for language in ("pl", "en"))
            if polish != english:
                fail(f"{args}: the JSON differs between the languages beyond its words")
            keys = lambda lines: [json.dumps(line, ensure_ascii=False) for line in lines]
            if outputs["pl"] == outputs["en"] and "--route" not in args:
                fail(f"{args}: no word of the JSON is in English: {keys(outputs['en'])[:1]}")


def main():
    with tempfile.TemporaryDirectory() as folder:
        for name, text in (("small.nmea", LOG), ("route.gpx", ROUTE), ("geo.tle", ELEMENTS), ("list.txt", LIST),
                           ("broken.txt", "IOR 64.5\n178 POR\n"),
                           ("broken.tle", ELEMENTS.replace("123459\n", "123458\n"))):
            with open(os.path.join(folder, name), "w", encoding="utf-8", newline="") as f:
                f.write(text)
        check_in_full(folder)
        check_words(folder)
        check_json(folder)
    if failures:
        print(f"{len(failures)} checks failed")
        sys.exit(1)
    print("inmarsat-lookangle in Polish and English: all checks passed")


main()
