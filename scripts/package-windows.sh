#!/usr/bin/env bash
# Packs the Windows builds into two zips, each with a short README and the
# licences of all it holds (THIRD-PARTY-NOTICES.txt):
#   inmarsat-b-VERSION-win64.zip          the program, with the Qt libraries
#                                         and plugins it loads;
#   inmarsat-lookangle-VERSION-win64.zip  the command-line tool (no Qt).
#
#   scripts/package-windows.sh [GUI-BUILD [TOOL-BUILD [OUT-DIR]]]
#
# The defaults are the build folders of the mingw-gui and mingw presets and
# build-windows/. The libraries the program needs are found by following the
# DLL imports of the program and of the platform plugin: each must be in the
# zip or be a part of Windows, else the script stops.
set -euo pipefail
cd "$(dirname "$0")/.."
gui=${1:-build-mingw-gui}
tool=${2:-build-mingw}
out=${3:-build-windows}

triple=x86_64-w64-mingw32
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$2/CMakeCache.txt"; }
version=$(cache_value CMAKE_PROJECT_VERSION "$gui")
qt_dir=$(cache_value Qt6_DIR "$gui")
qt=${qt_dir%/lib/cmake/Qt6}
[ -n "$version" ] && [ -d "$qt/bin" ] || { echo "package-windows: $gui is not a Windows build against Qt" >&2; exit 1; }
# Wine provides the parts of Windows that a program imports.
windows_dlls=$(dirname "$(find /usr/lib/*/wine /usr/lib/wine -name kernel32.dll -path '*x86_64-windows*' 2>/dev/null | head -n1)")
[ -f "$windows_dlls/kernel32.dll" ] || { echo "package-windows: Wine's Windows libraries not found" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out"

imports() { "$triple-objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'; }

# Copies into $1 the DLLs that $2 imports, and theirs, from Qt or the MinGW
# runtime; a DLL found in neither must be part of Windows.
copy_imports() {
  local dir=$1 file=$2 name lower found
  for name in $(imports "$file"); do
    lower=${name,,}
    [ -e "$dir/$name" ] && continue
    if [ -f "$qt/bin/$name" ]; then
      found=$qt/bin/$name
    elif found=$("$triple-g++-posix" -print-file-name="$name") && [ "$found" != "$name" ] && [ -f "$found" ]; then
      :  # a MinGW runtime library
    elif [ -f "$windows_dlls/$lower" ] || [[ $lower == api-ms-win-* || $lower == ext-ms-win-* ]]; then
      continue  # a part of Windows, or one of its API sets
    else
      echo "package-windows: $(basename "$file") imports $name, found neither in Qt nor in Windows" >&2
      exit 1
    fi
    cp "$found" "$dir/"
    copy_imports "$dir" "$dir/$name"
  done
}

# A README with Windows line ends.
readme() { sed 's/$/\r/' >"$1/README.txt"; }

program=inmarsat-b-$version-win64
mkdir -p "$out/$program/platforms"
built() {  # built BUILD-DIR NAME: the built program (Qt puts it at the top on Windows)
  local file
  file=$(find "$1" -name "$2" -type f -not -path '*/CMakeFiles/*' | head -n1)
  [ -n "$file" ] || { echo "package-windows: no $2 in $1" >&2; exit 1; }
  echo "$file"
}
cp "$(built "$gui" inmarsat-b.exe)" "$out/$program/"
cp "$qt/plugins/platforms/qwindows.dll" "$out/$program/platforms/"
copy_imports "$out/$program" "$out/$program/inmarsat-b.exe"
copy_imports "$out/$program" "$out/$program/platforms/qwindows.dll"
readme "$out/$program" <<EOF
INMARSAT B $version dla Windows (64-bitowy)

Uruchomienie: rozpakuj cały folder w dowolnym miejscu i uruchom plik
inmarsat-b.exe. Program nie wymaga instalacji ani uprawnień administratora.
Biblioteki Qt (pliki .dll i folder platforms) muszą pozostać obok pliku
inmarsat-b.exe.

Aby usunąć program, usuń folder.
EOF

lookangle=inmarsat-lookangle-$version-win64
mkdir -p "$out/$lookangle"
cp "$(built "$tool" inmarsat-lookangle.exe)" "$out/$lookangle/"
copy_imports "$out/$lookangle" "$out/$lookangle/inmarsat-lookangle.exe"
readme "$out/$lookangle" <<EOF
inmarsat-lookangle $version dla Windows (64-bitowy)

Kąty anteny (elewacja i azymut) do satelitów INMARSAT z wiersza poleceń,
te same co w oknie kalkulatora programu INMARSAT B. Uruchom w wierszu
poleceń (cmd lub PowerShell) z folderu, w którym jest plik, np.:

    inmarsat-lookangle.exe 54 30 N 18 40 E
    inmarsat-lookangle.exe --json --satellite IOR 54 30 N 18 40 E
    inmarsat-lookangle.exe --help

Sześć słów pozycji: stopnie i minuty szerokości, N lub S, stopnie i minuty
długości, W lub E. Separator dziesiętny jest brany z ustawień regionalnych
systemu, o ile --separator nie poda innego.
EOF

# The licences of everything in the zips (packaging/licenses/).
for dir in "$program" "$lookangle"; do
  sed 's/$/\r/' packaging/licenses/THIRD-PARTY-NOTICES.txt >"$out/$dir/THIRD-PARTY-NOTICES.txt"
done

for dir in "$program" "$lookangle"; do
  "$triple-strip" --strip-unneeded "$out/$dir"/*.exe
  (cd "$out" && cmake -E tar cf "$dir.zip" --format=zip "$dir")
  echo "$out/$dir.zip: $(cd "$out/$dir" && find . -type f | sed 's|^\./||' | sort | tr '\n' ' ')"
done
