#!/usr/bin/env python3
"""The program's English, language/inmarsat-b_en.ts, as a translator leaves it.

- Every text has its English: none unfinished, vanished or obsolete, and
  lupdate over the sources (scripts/translations.sh, on a copy) finds no text
  that the file lacks and none that the sources no longer have.
- Each English text keeps what its Polish source's use depends on: the
  same %1..%n, an access key ("&") where the source has one, the source's
  trailing colon or ellipsis, its leading and trailing blanks and its line
  breaks; and no Polish letter.

    translations_test.py REPOSITORY
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

POLISH_LETTERS = set("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ„")  # ” closes an English quotation too
PLACE = re.compile(r"%L?(\d+|n)")
ACCESS_KEY = re.compile(r"&(?!&)(?=\S)")


def messages(ts_path):
    """(context, source, comment, translation element) for each message."""
    root = ET.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message.findtext("source"), message.findtext("comment") or "", message.find("translation")


def problems_of(source, english):
    """What an English text breaks of its source's rules, in words."""
    found = []
    if sorted(PLACE.findall(source)) != sorted(PLACE.findall(english)):
        found.append("places %s, source %s" % (sorted(PLACE.findall(english)), sorted(PLACE.findall(source))))
    if bool(ACCESS_KEY.search(source)) != bool(ACCESS_KEY.search(english)):
        found.append("access key in one and not the other")
    if len(ACCESS_KEY.findall(english)) > 1:
        found.append("more than one access key")
    for ending in (":", "…", "..."):
        if source.rstrip().endswith(ending) != english.rstrip().endswith(ending):
            found.append("the source's ending %r not kept" % ending)
    blanks = lambda text: (re.match(r"\s*", text).group(), re.search(r"\s*$", text).group())
    if blanks(source) != blanks(english):
        found.append("leading or trailing blanks differ")
    if source.count("\n") and not english.count("\n"):
        found.append("the source's line breaks are lost")
    if POLISH_LETTERS & set(english):
        found.append("Polish letters %s" % "".join(sorted(POLISH_LETTERS & set(english))))
    return found


def check_file(ts_path):
    failures = []
    root = ET.parse(ts_path).getroot()
    if root.get("sourcelanguage") != "pl" or root.get("language") != "en":
        failures.append("the file is not Polish to English: %s" % root.attrib)
    seen = 0
    for context, source, _comment, translation in messages(ts_path):
        seen += 1
        where = "%s: %r" % (context, source)
        kind = translation.get("type") if translation is not None else "missing"
        if kind in ("unfinished", "vanished", "obsolete", "missing"):
            failures.append("%s: %s" % (where, kind))
            continue
        english = translation.text or ""
        if not english.strip():
            failures.append("%s: empty English" % where)
            continue
        failures += ["%s → %r: %s" % (where, english, p) for p in problems_of(source, english)]
    if seen == 0:
        failures.append("the file holds no text")
    return failures


def check_sources(repository, ts_path):
    """lupdate on a copy must leave the same texts and the same English."""
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, "copy.ts")
        shutil.copyfile(ts_path, copy)
        subprocess.run([os.path.join(repository, "scripts", "translations.sh"), copy], check=True)
        before = {(c, s, k): t.text for c, s, k, t in messages(ts_path)}
        after = {(c, s, k): (t.text, t.get("type")) for c, s, k, t in messages(copy)}
    failures = []
    for key, (text, kind) in sorted(after.items()):
        if key not in before or kind == "unfinished":
            failures.append("%s: %r has no English in the file (scripts/translations.sh adds it)" % key[:2])
    for key in sorted(set(before) - set(after)):
        failures.append("%s: %r is no longer in the sources (scripts/translations.sh drops it)" % key[:2])
    return failures


def self_test():
    """The rules catch what they are meant to."""
    cases = [
        ("Strefa %1: %2", "Zone %1", ["places"]),
        ("&Połącz", "Connect", ["access key"]),
        ("Połącz", "&Connect", ["access key"]),
        ("Plan &podróży…", "&Voyage plan", ["ending '…'"]),
        ("Szerokość:", "Latitude", ["ending ':'"]),
        ("Obliczanie azymutu i elewacji anteny ", "Antenna azimuth and elevation", ["blanks"]),
        ("Dostępne satelity:", "Dostępne satellites:", ["Polish letters"]),
        ("Wiersz 1\nwiersz 2", "Line 1, line 2", ["line breaks"]),
        ("Plan &podróży…", "&Voyage plan…", []),
        ("100%% %L1", "100%% %L1", []),
    ]
    for source, english, expected in cases:
        found = problems_of(source, english)
        for word in expected:
            assert any(word in p for p in found), (source, english, found)
        if not expected:
            assert not found, (source, english, found)


def main():
    repository = sys.argv[1]
    ts_path = os.path.join(repository, "language", "inmarsat-b_en.ts")
    self_test()
    failures = check_file(ts_path) + check_sources(repository, ts_path)
    for failure in failures:
        print("FAIL", failure)
    count = sum(1 for _ in messages(ts_path))
    print("%d texts, %d problems" % (count, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
