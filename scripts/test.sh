#!/usr/bin/env bash
# Builds everything and runs every test, one CMake preset after another:
#   default   the program, the tool and their tests, then the random run
#             through the windows (build/);
#   sanitize  the same with AddressSanitizer and UBSan, leaks checked at exit;
#   fuzz      each fuzz target over its seed corpus, then 30 s of fuzzing each
#             (scripts/fuzz.sh);
#   package   the Debian package, made from the default stage's build (the
#             binaries the tests passed, stripped) and checked
#             (scripts/package-check.sh; installed with apt-get only where CI
#             is set);
#   mingw     the Qt-free parts cross-built for Windows, their tests under Wine
#             (expat and GeographicLib for Windows: scripts/build-mingw-libs.sh);
#   mingw-gui the program for Windows, against Qt cross-built from Debian's
#             sources (scripts/build-qt-mingw.sh, reused once built), its
#             window tests under Wine, the two Windows zips, unpacked and
#             run (scripts/package-windows.sh, scripts/windows-zip-check.sh),
#             and the installer made from them, its tables read, and
#             installed, upgraded and uninstalled under Wine
#             (scripts/package-msi.sh, scripts/msi-check.sh).
# One count line per stage; the last line adds them up.
set -euo pipefail
cd "$(dirname "$0")/.."

# Where the long builds are kept: known, and writable, before anything starts.
. scripts/cache-folder.sh
cache=$(inmarsat_cache_folder)
export INMARSAT_QT_MINGW=${INMARSAT_QT_MINGW:-$cache/qt-6.4.2-mingw}
mkdir -p "$(dirname "$INMARSAT_QT_MINGW")" && [ -w "$(dirname "$INMARSAT_QT_MINGW")" ] ||
  { echo "test.sh: cannot write $(dirname "$INMARSAT_QT_MINGW") for Qt for Windows (INMARSAT_QT_MINGW)" >&2; exit 1; }

scripts/install-deps.sh
log=$(mktemp -d)
export QT_QPA_PLATFORM=offscreen

# Qt for Windows takes longest to build: it starts now, at the lowest
# priority, using what the other stages leave idle; the last stage waits.
# It runs in a process group of its own, so that a stage that fails ends
# it, compiler and all.
setsid scripts/build-qt-mingw.sh >"$log/qt-mingw" 2>&1 &
qt_build=$!
trap 'kill -- -$qt_build 2>/dev/null || true; rm -rf "$log"' EXIT

# The tests that CTest runs passed, from their summary lines.
passed_in() { awk '/tests passed, 0 tests failed out of/ { n += $NF } END { print n + 0 }' "$@"; }

build() {  # build PRESET: configure and build
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1"
}
counts=()
count() {  # count NAME N
  echo "$1: $2 passed"
  counts+=("$1: $2")
  total=$((${total:-0} + $2))
}

echo "== default: the program, the tool and their tests"
build default
ctest --preset default | tee "$log/default"
ctest --preset random | tee "$log/random"
count "tests" "$(passed_in "$log/default" "$log/random")"

echo "== sanitize: with AddressSanitizer and UBSan"
build sanitize
ctest --preset sanitize | tee "$log/sanitize"
count "with sanitizers" "$(passed_in "$log/sanitize")"

echo "== fuzz: the fuzz targets"
build fuzz
ctest --preset fuzz | tee "$log/fuzz-corpus"
scripts/fuzz.sh 30 | tee "$log/fuzz"
count "fuzz corpora and runs" $(($(passed_in "$log/fuzz-corpus") + $(grep -c '^   [0-9]* runs' "$log/fuzz")))

echo "== package: the Debian package"
ctest --preset package --verbose | tee "$log/package"
count "package checks" "$(awk '/(package|desktop entry|licences): [0-9]+ passed, 0 failed$/ { n += $(NF - 3) } END { print n + 0 }' "$log/package")"

echo "== mingw: the Qt-free parts for Windows, under Wine"
scripts/build-mingw-libs.sh
build mingw
ctest --preset mingw | tee "$log/mingw"
count "Windows under Wine" "$(passed_in "$log/mingw")"

echo "== mingw-gui: the program for Windows, under Wine"
wait "$qt_build" || { cat "$log/qt-mingw" >&2; exit 1; }
cat "$log/qt-mingw"
build mingw-gui
ctest --preset mingw-gui | tee "$log/mingw-gui"
scripts/package-windows.sh
scripts/windows-zip-check.sh | tee "$log/windows-zips"
scripts/package-msi.sh
scripts/msi-check.sh | tee "$log/windows-msi"
count "Windows program under Wine" $(($(passed_in "$log/mingw-gui") + $(sed -n 's/^windows zips: \([0-9]*\) passed, 0 failed$/\1/p' "$log/windows-zips") + $(sed -n 's/^windows msi: \([0-9]*\) passed, 0 failed$/\1/p' "$log/windows-msi")))

(IFS=,; echo "${counts[*]}" | sed 's/,/, /g')
echo "$total passed, 0 failed"
