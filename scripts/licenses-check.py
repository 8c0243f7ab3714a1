#!/usr/bin/env python3
"""Checks that every shipped file has the licences of what it holds.

    scripts/licenses-check.py FOLDER...     the files in these folders (an
                                            unpacked zip, an installed MSI)
    scripts/licenses-check.py --table       the files the table names

Each file (its path under its folder, with / between folders) must be listed
in packaging/licenses/shipped-files.txt, and each part listed there must have
its section in packaging/licenses/THIRD-PARTY-NOTICES.txt: its copyright, its
licence, and the licence's full text or a reference to a section that has it.
The folder must also hold the notices themselves. The last line is
"licences: N passed, M failed".
"""
import os
import re
import sys

repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
licenses = os.path.join(repo, "packaging", "licenses")
passed = failed = 0


def check(description, condition):
    global passed, failed
    if condition:
        passed += 1
    else:
        failed += 1
        print(f"FAIL: {description}")


table, names = {}, {}
with open(os.path.join(licenses, "shipped-files.txt"), encoding="utf-8") as f:
    for line in f:
        if line.strip() and not line.startswith("#"):
            name, parts = line.split(":", 1)
            table[name.strip().lower()] = parts.split()
            names[name.strip().lower()] = name.strip()
with open(os.path.join(licenses, "THIRD-PARTY-NOTICES.txt"), encoding="utf-8") as f:
    notices = f.read()
sections = dict(re.findall(r"^=+\n\[([^\]]+)\] [^\n]*\n=+\n(.*?)(?=^=+\n\[|\Z)", notices, re.M | re.S))

if sys.argv[1:] == ["--table"]:
    shipped = dict(names)
else:
    shipped = {}
    for folder in sys.argv[1:]:
        for root, _, files in os.walk(folder):
            for name in files:
                path = os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/")
                shipped[path.lower()] = path
    check("the notices are shipped: THIRD-PARTY-NOTICES.txt", "third-party-notices.txt" in shipped)

for key, path in sorted(shipped.items()):
    parts = table.get(key)
    check(f"{path} is in packaging/licenses/shipped-files.txt", parts)
    for part in parts or []:
        body = sections.get(part, "")
        ok = bool(re.search(r"^Licen[cs]e: \S", body, re.M)) and bool(re.search(r"^In: .*\S", body, re.M))
        # A licence named by a reference must have its text; a text of its own is a few lines at least.
        refs = re.findall(r"\[(license:[^\]]+)\]", body)
        texts_there = all(len(sections.get(ref, "")) > 5000 for ref in refs)
        text = re.sub(r"^(In|Copyright|Licen[cs]e|Version): .*\n(?:[ \t].*\n)*", "", body, flags=re.M)
        own_text = len(text.strip()) >= 60
        check(f"{path}: [{part}] has its section with its copyright and licence"
              f"{' and the text of ' + ', '.join(refs) if refs else ''}",
              ok and texts_there and (refs or own_text))

print(f"licences: {passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
