#!/usr/bin/env bash
# scripts/wine-run.sh tries a suite's listing of its tests again when Wine
# fails to start it, and only then: a suite that cannot list its tests still
# fails, and a test that fails is not run again (CTest's own retry does that).
# A stand-in wine plays Wine: it fails to start the program (status 1, no
# output) as many times as its counter file says, then lists two tests; the
# listing goes through CMake's own discovery script, as ctest runs it before
# a suite.
#   wine_run_test.sh WINE-RUN GOOGLETEST-ADD-TESTS-SCRIPT
set -u
wine_run=$(realpath "$1")
discovery=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# No wineserver is running for the stand-in: wine-run.sh starts none.
printf '#!/bin/sh\nexit 1\n' >"$work/bin/wineserver"
cat >"$work/bin/wine" <<'WINE'
#!/bin/sh
# Counts its runs; fails (status 1, silent) while $FAILURES is above the count.
runs=$(($(cat "$RUNS" 2>/dev/null || echo 0) + 1))
echo "$runs" >"$RUNS"
[ "$runs" -gt "$FAILURES" ] || exit 1
case " $* " in
  *" --gtest_list_tests "*) printf 'Suite.\n  first\n  second\n'; echo "listed" >&2 ;;
  *) echo "ran $*"; exit "${STATUS:-0}" ;;
esac
WINE
chmod +x "$work/bin/wine" "$work/bin/wineserver"
touch "$work/suite.exe"
export INMARSAT_WINE=$work/bin/wine INMARSAT_WINEPREFIX=$work/prefix PATH=$work/bin:$PATH RUNS=$work/runs

passed=0 failed=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then passed=$((passed + 1)); else echo "FAIL: $1"; failed=$((failed + 1)); fi
}
runs() { cat "$RUNS"; }

# discover FAILURES: CMake's discovery of suite.exe through wine-run.sh, the
# stand-in failing that many times first; its status, the tests in $work/tests.cmake.
discover() {
  rm -f "$RUNS" "$work/tests.cmake"
  FAILURES=$1 cmake -D "TEST_EXECUTABLE=$work/suite.exe" -D "TEST_EXECUTOR=$wine_run" \
    -D "TEST_WORKING_DIR=$work" -D TEST_LIST=tests -D "CTEST_FILE=$work/tests.cmake" \
    -D TEST_DISCOVERY_TIMEOUT=60 -P "$discovery" >"$work/discovery.log" 2>&1
}
listed_both() { grep -q 'Suite.first' "$work/tests.cmake" && grep -q 'Suite.second' "$work/tests.cmake"; }

# table: failures before the listing works, discovery's status, tries made
while read -r failures status tries; do
  discover "$failures"; got=$?
  check "discovery after $failures failed starts: status $got, $status expected" \
    test "$((got != 0))" -eq "$status"
  check "discovery after $failures failed starts: $(runs) tries, $tries expected" test "$(runs)" -eq "$tries"
  [ "$status" -eq 0 ] && check "discovery after $failures failed starts lists both tests" listed_both
done <<'TABLE'
0 0 1
1 0 2
2 0 3
3 1 3
9 1 3
TABLE
discover 9
check "a suite that cannot list its tests fails discovery with CMake's own error" \
  grep -q 'Error running test executable' "$work/discovery.log"

# The listing's standard output carries only the listing; its error output
# is passed on once, from the try that counted.
rm -f "$RUNS"
FAILURES=1 "$wine_run" "$work/suite.exe" --gtest_list_tests >"$work/out" 2>"$work/err"
check "the listing's output is the last try's only" test "$(cat "$work/out")" = "$(printf 'Suite.\n  first\n  second')"
check "the listing's error output is the last try's only" test "$(cat "$work/err")" = listed

# A test run is not tried again: its status is the program's.
rm -f "$RUNS"
status=0; FAILURES=1 "$wine_run" "$work/suite.exe" --gtest_filter=Suite.first >/dev/null 2>&1 || status=$?
check "a failed test run is not repeated" test "$(runs)" -eq 1
check "a failed test run keeps its status" test "$status" -eq 1
rm -f "$RUNS"
status=0; FAILURES=0 STATUS=3 "$wine_run" "$work/suite.exe" --gtest_filter=Suite.first >/dev/null 2>&1 || status=$?
check "a test's own status passes through" test "$status" -eq 3

echo "wine-run: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
