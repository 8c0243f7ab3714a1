#!/usr/bin/env bash
# Builds everything and runs every test:
#   1. the program and its test suite (build/);
#   2. the same again with AddressSanitizer and UBSan, leaks checked at exit
#      (build-sanitize/);
#   3. the calculator's fuzz targets, 45 s each from their seed corpora
#      (build-fuzz/, scripts/fuzz.sh);
#   4. the Debian package, installed with apt-get, checked and removed again
#      (build-package/, scripts/package-check.sh).
# The test suites include the random run through the windows, with its
# default number of events. The last line counts the tests of all four.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT

# The tests that a CTest run passed, from its summary line.
passed_in() { sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$1"; }

echo "== The program and its tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure | tee "$log/tests"

echo "== With AddressSanitizer and UBSan"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DINMARSAT_SANITIZE=ON >/dev/null
cmake --build build-sanitize
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
  ctest --test-dir build-sanitize --output-on-failure | tee "$log/sanitize"

echo "== Fuzz targets"
scripts/fuzz.sh 45 | tee "$log/fuzz"

echo "== The Debian package"
scripts/package-check.sh | tee "$log/package"

tests=$(passed_in "$log/tests")
sanitized=$(passed_in "$log/sanitize")
fuzzed=$(grep -c '^   [0-9]* runs' "$log/fuzz")
packaged=$(sed -n 's/^package: \([0-9]*\) passed, 0 failed$/\1/p' "$log/package")
echo "tests: $tests, with sanitizers: $sanitized, fuzz targets: $fuzzed, package checks: $packaged"
echo "$((tests + sanitized + fuzzed + packaged)) passed, 0 failed"
