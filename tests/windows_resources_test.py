#!/usr/bin/python3
"""The identity of a Windows .exe: its version resource and its icon.

    windows_resources_test.py EXE ICO VERSION COPYRIGHT-FILE

The version resource carries, in Polish and in English, the product name, the
project's version (in the fixed part as numbers, and as text), the .exe's own
file name, and the copyright holder that packaging/copyright states; the
Polish description arrives as written, not mangled on its way through windres.
The .exe's icon group holds every image of the icon file, byte for byte.
Reads the .exe with pefile (Debian's python3-pefile).
"""
import re
import struct
import sys

import pefile

exe, ico_path, version, copyright_path = sys.argv[1:5]
name = exe.replace("\\", "/").rsplit("/", 1)[-1]
passed = failed = 0


def check(description, condition):
    global passed, failed
    if condition:
        passed += 1
    else:
        failed += 1
        print(f"FAIL: {description}")


pe = pefile.PE(exe)

# The fixed part: FILEVERSION and PRODUCTVERSION as numbers.
numbers = [int(n) for n in version.split(".")] + [0] * (4 - len(version.split(".")))
fixed = pe.VS_FIXEDFILEINFO[0]
for kind in ("File", "Product"):
    ms, ls = getattr(fixed, kind + "VersionMS"), getattr(fixed, kind + "VersionLS")
    got = [ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF]
    check(f"{kind}Version numbers {got}, {numbers} expected", got == numbers)

# The strings, in each language.
holder = None
with open(copyright_path, encoding="utf-8") as f:
    m = re.search(r"^Files: \*\nCopyright: \d{4}(?:-\d{4})? (.+)$", f.read(), re.M)
    holder = m.group(1) if m else None
check("packaging/copyright names the holder of the project's own files", holder)
tables = {}
for info in pe.FileInfo[0] if hasattr(pe, "FileInfo") else []:
    if info.Key == b"StringFileInfo":
        for table in info.StringTable:
            tables[table.LangID.decode().upper()] = {
                k.decode("utf-8"): v.decode("utf-8") for k, v in table.entries.items()}
check(f"string tables in Polish and English, {sorted(tables)} found",
      set(tables) == {"041504B0", "040904B0"})
for lang, strings in sorted(tables.items()):
    expected = {"ProductName": "INMARSAT B", "FileVersion": version, "ProductVersion": version,
                "OriginalFilename": name, "InternalName": name.removesuffix(".exe")}
    for key, value in expected.items():
        check(f"{lang} {key} {strings.get(key)!r}, {value!r} expected", strings.get(key) == value)
    for key in ("CompanyName", "LegalCopyright"):
        check(f"{lang} {key} {strings.get(key)!r} names {holder!r}", holder and holder in strings.get(key, ""))
    description = strings.get("FileDescription", "")
    check(f"{lang} FileDescription {description!r} is given, without mangled characters",
          description and not re.search("[\u00c2\u00c3\u00c4\u00c5\ufffd]", description))
polish = tables.get("041504B0", {}).get("FileDescription", "")
check(f"the Polish description {polish!r} has its Polish letters",
      re.search("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ–]", polish))
check("the Polish and English descriptions differ",
      polish != tables.get("040904B0", {}).get("FileDescription"))

# The icon: one icon group whose images are the icon file's images.
with open(ico_path, "rb") as f:
    ico = f.read()
count = struct.unpack_from("<HHH", ico, 0)[2]
ico_images = []
for i in range(count):
    width, height, _, _, _, bits, size, offset = struct.unpack_from("<BBBBHHII", ico, 6 + 16 * i)
    ico_images.append(((width, height, bits), ico[offset:offset + size]))


def resources(type_id):
    """{resource id: data} of one resource type."""
    found = {}
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries if hasattr(pe, "DIRECTORY_ENTRY_RESOURCE") else []:
        if entry.id != type_id:
            continue
        for item in entry.directory.entries:
            for lang in item.directory.entries:
                found[item.id] = pe.get_data(lang.data.struct.OffsetToData, lang.data.struct.Size)
    return found


groups = resources(pefile.RESOURCE_TYPE["RT_GROUP_ICON"])
icons = resources(pefile.RESOURCE_TYPE["RT_ICON"])
check(f"one icon group, {len(groups)} found", len(groups) == 1)
for group in groups.values():
    n = struct.unpack_from("<HHH", group, 0)[2]
    images = []
    for i in range(n):
        width, height, _, _, _, bits, size, icon_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
        images.append(((width, height, bits), icons.get(icon_id)))
    check(f"the icon group holds the icon file's {count} images, byte for byte ({n} found)",
          images == ico_images)

print(f"{name} resources: {passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
