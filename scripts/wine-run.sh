#!/bin/sh
# Runs a Windows program under Wine: the emulator of the Windows presets, so
# that ctest runs the cross-built tests. The Wine prefix lives in the user's
# cache folder (INMARSAT_WINEPREFIX chooses another); Wine's own messages are
# off.
#
# Wine's background server stays attached to the output of the program that
# started it, which makes a run whose output is piped hang. So the server is
# started here first, detached, with its output sent nowhere.
#
# Now and then, on a loaded machine, Wine fails to start a process: status 1,
# not a word said. CTest retries a failed test, but not a suite's listing of
# its tests (gtest_discover_tests runs "PROGRAM --gtest_list_tests" before the
# suite's tests), so a listing that fails is tried again here, up to three
# times in all, and only its last try's output and status are passed on: a
# suite that really cannot list its tests still fails. INMARSAT_WINE names
# another wine to run (tests/wine_run_test.sh gives one that fails on
# purpose).
set -e
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEPREFIX="${INMARSAT_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/inmarsat-b/wine}"
# "wine-run.sh --prefix" names the prefix, for a script that puts devices in it.
if [ "${1:-}" = --prefix ]; then
  echo "$WINEPREFIX"
  exit 0
fi
wine=${INMARSAT_WINE:-wine}
mkdir -p "$WINEPREFIX"
if wineserver -p </dev/null >/dev/null 2>&1; then
  "$wine" cmd /c exit </dev/null >/dev/null 2>&1
fi
# Wine keeps QT_* variables from Windows programs (they are meant for the
# host's Qt) unless they come as WINEQT_*: pass the caller's on.
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
  eval "export WINE$name=\"\$$name\""
done
case " $* " in
  *" --gtest_list_tests "*)
    out=$(mktemp) err=$(mktemp)
    trap 'rm -f "$out" "$err"' EXIT
    tries=0
    while :; do
      tries=$((tries + 1))
      status=0
      "$wine" "$@" >"$out" 2>"$err" || status=$?
      [ "$status" -eq 0 ] || [ "$tries" -ge 3 ] || continue
      cat "$err" >&2
      cat "$out"
      exit "$status"
    done
    ;;
esac
exec "$wine" "$@"
