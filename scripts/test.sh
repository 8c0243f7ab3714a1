#!/usr/bin/env bash
# Builds everything and runs every test, one CMake preset after another:
#   default   the program, the tool and their tests, then the random run
#             through the windows (build/);
#   sanitize  the same with AddressSanitizer and UBSan, leaks checked at exit;
#   fuzz      each fuzz target over its seed corpus, then 45 s of fuzzing each
#             (scripts/fuzz.sh);
#   package   the Debian package, built and checked (scripts/package-check.sh;
#             installed with apt-get only where CI is set);
#   mingw     the Qt-free parts cross-built for Windows, their tests under Wine.
# One count line per stage; the last line adds them up.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT
export QT_QPA_PLATFORM=offscreen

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
scripts/fuzz.sh 45 | tee "$log/fuzz"
count "fuzz corpora and runs" $(($(passed_in "$log/fuzz-corpus") + $(grep -c '^   [0-9]* runs' "$log/fuzz")))

echo "== package: the Debian package"
build package
ctest --preset package --verbose | tee "$log/package"
count "package checks" "$(sed -n 's/.*package: \([0-9]*\) passed, 0 failed$/\1/p' "$log/package")"

echo "== mingw: the Qt-free parts for Windows, under Wine"
build mingw
ctest --preset mingw | tee "$log/mingw"
count "Windows under Wine" "$(passed_in "$log/mingw")"

(IFS=,; echo "${counts[*]}" | sed 's/,/, /g')
echo "$total passed, 0 failed"
