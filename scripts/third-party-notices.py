#!/usr/bin/env python3
"""Writes packaging/licenses/THIRD-PARTY-NOTICES.txt: the copyright and the
full licence text of every part of what the packages ship, as listed in
packaging/licenses/shipped-files.txt, in one plain UTF-8 text file (the
program shows it in a window; the packages ship it beside the program).

    scripts/third-party-notices.py QT-SOURCE-DIR

QT-SOURCE-DIR is the source tree of Debian's qt6-base package that
scripts/build-qt-mingw.sh builds (`apt-get source qt6-base=VERSION` unpacks
it): Qt's own licence texts come from its LICENSES folder, and the notices of
the code built into Qt's libraries from its qt_attribution.json files. The
rest comes from this machine's Debian packages (/usr/share/doc/*/copyright)
and packaging/copyright. Run it again when a part or its version changes, and
commit the result.

Each part is a section that starts with a line "[id] name"; a part whose
licence is one of the long common ones refers to the section
"[license:SPDX-ID]" that carries its text.
"""
import glob
import json
import os
import re
import subprocess
import sys

repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
packaging = os.path.join(repo, "packaging")


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def package_version(name):
    return subprocess.run(["dpkg-query", "-W", "-f=${Version}", name],
                          capture_output=True, text=True, check=True).stdout


def project_version():
    m = re.search(r"^project\(inmarsat-b VERSION ([0-9.]+)", read(os.path.join(repo, "CMakeLists.txt")), re.M)
    return m.group(1)


def copyright_stanzas(path, files_pattern):
    """The stanza of a Debian copyright file whose Files: is files_pattern,
    with the License: paragraphs it names."""
    text = read(path)
    paragraphs = re.split(r"\n\s*\n", text)
    chosen = [p for p in paragraphs if p.startswith("Files: " + files_pattern + "\n")]
    names = {m.group(1) for p in chosen for m in re.finditer(r"^License: (\S+)", p, re.M)}
    for name in list(names):
        names |= set(re.split(r" and | or ", name))
    licences = [p for p in paragraphs if re.match(r"License: (\S+)\n", p)
                and p.split("\n", 1)[0][len("License: "):] in names]
    return "\n\n".join(chosen + licences)


def section(key, title, text):
    rule = "=" * 79
    return f"{rule}\n[{key}] {title}\n{rule}\n\n{text.strip()}\n\n"


def main():
    if len(sys.argv) != 2 or not os.path.isdir(os.path.join(sys.argv[1], "LICENSES")):
        sys.exit("usage: third-party-notices.py QT-SOURCE-DIR (Debian's qt6-base source tree)")
    qt = sys.argv[1]
    version = project_version()
    table = {}
    for line in read(os.path.join(packaging, "licenses", "shipped-files.txt")).splitlines():
        if line.strip() and not line.startswith("#"):
            name, parts = line.split(":", 1)
            table[name.strip()] = parts.split()
    used = {part for parts in table.values() for part in parts}

    def shipped_in(part):
        return ", ".join(name for name, parts in table.items() if part in parts)

    qt_version = package_version("qt6-base-dev-tools")
    build_script = read(os.path.join(repo, "scripts", "build-qt-mingw.sh"))
    configure = re.search(r"^configure_base=\(\n(.*?)^\)", build_script, re.M | re.S).group(1)
    configure = "\n".join("    " + line.strip() for line in configure.strip().splitlines())
    copyright_file = read(os.path.join(packaging, "copyright"))
    contact = re.search(r"^Upstream-Contact: .*<(.*)>$", copyright_file, re.M).group(1)
    own = re.search(r"^Files: \*\n(.*?)\n\n", copyright_file, re.M | re.S).group(1)
    coastline = re.search(r"^Files: assets/coastline-110m.bin\n(.*?)\n\n", copyright_file, re.M | re.S).group(1)
    licence_paragraph = lambda name: re.search(  # noqa: E731
        rf"^License: {name}\n(.*?)(?:\n\n|\Z)", copyright_file, re.M | re.S).group(1)

    out = []
    out.append(f"""INMARSAT B {version}: licences of everything shipped
INMARSAT B {version}: licencje wszystkiego, co zawierają pakiety programu

This file names every part of the INMARSAT B packages that is not the
program's own, with its copyright and the full text of its licence. The
Windows packages (the zips and the MSI) hold the program, the command-line
tool, Qt's libraries and the runtime of the compiler; which part is in which
file is said in each section ("In:"). The Debian package holds the program's
own files, the world map's coastlines, the magnetic model and the parts of
GeographicLib linked into the programs: there Qt and the other libraries come
from Debian's own packages, each with its own copyright file.

Ten plik wymienia każdą część pakietów programu INMARSAT B, która nie jest
własnością jego autorów, z informacją o prawach autorskich i pełnym tekstem
licencji (teksty licencji są w oryginale angielskim). W każdej sekcji wiersz
"In:" podaje pliki, w których dana część się znajduje.

Sections / sekcje: {", ".join("[" + k + "]" for k in sorted(used))}

""")

    out.append(section("inmarsat-b", f"INMARSAT B {version}", f"""In: {shipped_in("inmarsat-b")}
{own}

The program's own code, its artwork and its texts. The world map's coastlines
inside inmarsat-b.exe: see [natural-earth] and [world-atlas]; the magnetic
model inside both programs: see [wmm2025]."""))

    out.append(section("qt", f"Qt {qt_version.split('+')[0]}", f"""In: {shipped_in("qt")}
Copyright: The Qt Company Ltd. and other contributors
Licence: LGPL-3.0-only, see [license:LGPL-3.0-only] and [license:GPL-3.0-only]

This program uses Qt, a C++ toolkit, under the GNU Lesser General Public
License version 3 (LGPLv3): Qt is linked dynamically, and its libraries
(the Qt6*.dll files and platforms\\qwindows.dll beside the program) may be
replaced by the user with other builds of the same Qt version.

The exact sources: Debian's source package qt6-base, version {qt_version}
(`apt-get source qt6-base={qt_version}` on Debian 12), unchanged. They were
configured for 64-bit Windows with MinGW-w64 (GCC {package_version("g++-mingw-w64-x86-64-posix").split("+")[0].split("-")[0]}) by
scripts/build-qt-mingw.sh in the program's sources, as
`cmake -S qt6-base-{qt_version.split('-')[0]} -B build ARGUMENTS`, built with
`cmake --build build` and installed with `cmake --install build`, where
ARGUMENTS are these ($toolchain is cmake/mingw-w64-x86_64.cmake of the
program's sources, which links the C and C++ runtimes statically; $prefix the
folder Qt is installed into; Debian's Qt 6 tools of the same version, from
qt6-base-dev, are the host tools):

{configure}

To rebuild Qt and use it with this program: build Qt {qt_version.split('+')[0]} in the same way
(scripts/build-qt-mingw.sh does every step on Debian 12), change it as you
wish, and copy its bin\\Qt6Core.dll, Qt6Gui.dll, Qt6Network.dll,
Qt6Widgets.dll (and Qt6OpenGL.dll where shipped) over those beside
inmarsat-b.exe, and plugins\\platforms\\qwindows.dll over
platforms\\qwindows.dll. The program needs no other change: it loads them
when it starts. On request ({contact}) the developers send the sources of
the Qt they shipped.

Qt's libraries hold code of other authors, each named in its own section
below with the libraries it is in. Portions of this software are copyright
(C) 2022 The FreeType Project (www.freetype.org). All rights reserved."""))

    # Qt's third-party parts, from its attribution files.
    attributions = {}
    for path in glob.glob(os.path.join(qt, "**", "qt_attribution.json"), recursive=True):
        entries = json.loads(read(path), strict=False)
        for entry in entries if isinstance(entries, list) else [entries]:
            attributions[entry["Id"]] = (os.path.dirname(path), entry)
    own_parts = {"inmarsat-b", "qt", "gcc-runtime", "mingw-w64-runtime", "expat", "geographiclib",
                 "natural-earth", "world-atlas", "wmm2025"}
    for part in sorted(used - own_parts):
        if part not in attributions:
            sys.exit(f"third-party-notices: no qt_attribution.json entry {part} in {qt}")
        folder, entry = attributions[part]
        files = entry.get("LicenseFiles") or ([entry["LicenseFile"]] if entry.get("LicenseFile") else [])
        texts = [read(os.path.join(folder, f)).strip() for f in files]
        if part in ("freetype", "grayraster"):  # the licence chosen of the two offered
            texts.append(read(os.path.join(qt, "src/3rdparty/freetype/docs/FTL.TXT")).strip())
        version_line = f" {entry['Version']}" if entry.get("Version") and len(entry["Version"]) < 20 else ""
        body = [f"In: {shipped_in(part)} (part of Qt)"]
        if entry.get("Version") and not version_line:
            body.append(f"Version: {entry['Version']}")
        body.append("Copyright: " + "\n ".join(entry.get("Copyright", "").strip().splitlines()))
        body.append(f"Licence: {entry.get('License')}" + (
            " (the FreeType License is the one chosen)" if part in ("freetype", "grayraster") else ""))
        if not texts:
            body.append("\nNo licence text: the authors placed this code in the public domain.")
        out.append(section(part, entry["Name"] + version_line, "\n".join(body) + "\n\n" + "\n\n".join(texts)))

    gcc_copyright = "/usr/share/doc/g++-mingw-w64-x86-64-posix/copyright"
    exception = re.search(r"^GCC RUNTIME LIBRARY EXCEPTION\n.*?(?=\n\n\S[^\n]*:\n)", read(gcc_copyright), re.M | re.S)
    out.append(section("gcc-runtime", f"GCC runtime libraries (libstdc++, libgcc) {package_version('g++-mingw-w64-x86-64-posix').split('-')[0]}", f"""In: {shipped_in("gcc-runtime")}
Copyright: Free Software Foundation, Inc.
Licence: GPL-3.0-or-later WITH GCC-exception-3.1, see [license:GPL-3.0-only]

The C++ standard library and GCC's support library, linked into each file
from Debian's package g++-mingw-w64-x86-64-posix ({package_version('g++-mingw-w64-x86-64-posix')}).
They are under the GNU General Public License version 3 with the GCC Runtime
Library Exception, which allows the combination to be distributed under
terms of one's choice:

{exception.group(0).strip()}"""))

    out.append(section("mingw-w64-runtime", f"MinGW-w64 runtime (C runtime start-up code, winpthreads) {package_version('mingw-w64-x86-64-dev').split('-')[0]}", f"""In: {shipped_in("mingw-w64-runtime")}
Licence: ZPL-2.1, public domain and others, as below

The start-up code of the C runtime and the POSIX threads library
(winpthreads), linked into each file from Debian's package
mingw-w64-x86-64-dev ({package_version('mingw-w64-x86-64-dev')}). Its copyright file follows in
full:

{read("/usr/share/doc/mingw-w64-x86-64-dev/copyright")}"""))

    out.append(section("expat", f"Expat {package_version('libexpat1-dev').split('-')[0]}", f"""In: {shipped_in("expat")}
Licence: MIT

The XML parser that reads RTZ and GPX route files, built from Debian's source
package expat ({package_version('libexpat1-dev')}) by scripts/build-mingw-libs.sh:

{copyright_stanzas("/usr/share/doc/libexpat1-dev/copyright", "*")}"""))

    out.append(section("geographiclib", f"GeographicLib {package_version('libgeographiclib-dev').split('-')[0]}", f"""In: {shipped_in("geographiclib")}
Licence: MIT (Expat)

The geodesic and rhumb line computations along a route, built from Debian's
source package geographiclib ({package_version('libgeographiclib-dev')}) by scripts/build-mingw-libs.sh
for Windows, and linked into the programs of the Debian package from its
package libgeographiclib-dev:

{copyright_stanzas("/usr/share/doc/libgeographiclib-dev/copyright", "*")}"""))

    out.append(section("natural-earth", "Natural Earth 1:110m land 4.1.0", f"""In: {shipped_in("natural-earth")}
{coastline}

Licence: public domain
{licence_paragraph("public-domain")}"""))

    out.append(section("world-atlas", "world-atlas 2.0.2", f"""In: {shipped_in("world-atlas")}
Copyright: 2013-2019 Michael Bostock
Licence: ISC

The TopoJSON form of Natural Earth's land that the coastlines are converted
from.

{licence_paragraph("ISC")}"""))

    wmm = re.search(r"^Files: assets/wmm2025.txt[^\n]*\n(.*?)\n\n", copyright_file, re.M | re.S).group(1)
    wmm_licence = re.search(r"\n\nLicense: public-domain-wmm\n(.*?)(?:\n\n|\Z)", copyright_file, re.S).group(1)
    out.append(section("wmm2025", "World Magnetic Model 2025 (WMM2025)", f"""In: {shipped_in("wmm2025")}, and the programs of the Debian package
{wmm}

Licence: public domain
{wmm_licence}"""))

    for spdx in ("LGPL-3.0-only", "GPL-3.0-only"):
        out.append(section(f"license:{spdx}", f"The text of {spdx}",
                           read(os.path.join(qt, "LICENSES", spdx + ".txt"))))

    target = os.path.join(packaging, "licenses", "THIRD-PARTY-NOTICES.txt")
    text = "".join(out).rstrip() + "\n"
    text = re.sub(r"[ \t]+\n", "\n", text)
    with open(target, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    print(f"wrote {target} ({len(text)} characters, {len(used)} parts)")


main()
