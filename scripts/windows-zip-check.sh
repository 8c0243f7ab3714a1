#!/usr/bin/env bash
# Checks the two Windows zips as a user gets them: each unpacked into an empty
# folder and run from there under Wine, with nothing but Wine's own Windows
# libraries beside it.
#   the tool prints, byte for byte, what the Linux tool prints;
#   the program starts, refuses a bad command line with its message and
#   gives its version, both on its output where a script keeps it;
#   the program shows its main menu on a virtual display, through the
#   windows platform plugin in its zip, under openbox;
#   every file in them has the licences of what it holds
#   (scripts/licenses-check.py).
#
#   scripts/windows-zip-check.sh [ZIP-DIR [LINUX-TOOL]]
#
# The defaults are build-windows/ (scripts/package-windows.sh) and the tool of
# the default preset. The last line is "windows zips: N passed, 0 failed".
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
zips=$(realpath "${1:-build-windows}")
linux_tool=$(realpath "${2:-build/tools/inmarsat-lookangle}")

work=$(mktemp -d)
export WINEDEBUG=-all WINEPREFIX="${INMARSAT_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/inmarsat-b/wine}"
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM QT_QPA_FONTDIR
display=:$((90 + RANDOM % 100))
cleanup() {
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

passed=0 failed=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then
    echo "ok: $1"
    passed=$((passed + 1))
  else
    echo "FAILED: $1"
    failed=$((failed + 1))
  fi
}
unpack() {  # unpack NAME: the folder of NAME-*-win64.zip, unpacked
  local zip
  zip=$(ls "$zips"/"$1"-*-win64.zip | head -n1)
  mkdir -p "$work/$1"
  (cd "$work/$1" && cmake -E tar xf "$zip")
  ls -d "$work/$1"/"$1"-*-win64
}
wine_in() {  # wine_in DIR PROGRAM ARGS...: runs a program of the zip from its folder
  local dir=$1; shift
  (cd "$dir" && "$repo/scripts/wine-run.sh" "$@")
}

tool_dir=$(unpack inmarsat-lookangle)
same_as_linux() {  # the tool's output, text and JSON, as on Linux
  local args
  for args in "54 30 N 18 40 E" "--json --exact --heading 90 33 0 N 95 0 W" "--separator , 1 2 X 3 4 E"; do
    # shellcheck disable=SC2086
    cmp -s <(LC_ALL=C.UTF-8 wine_in "$tool_dir" inmarsat-lookangle.exe $args 2>&1 </dev/null; echo "exit $?") \
           <(LC_ALL=C.UTF-8 "$linux_tool" $args 2>&1 </dev/null; echo "exit $?") || return 1
  done
}
check "inmarsat-lookangle.exe from its zip prints what the Linux tool prints" same_as_linux

program_dir=$(unpack inmarsat-b)
version=${program_dir##*/inmarsat-b-}
version=${version%-win64}
refuses_bad_command_line() {
  local err status=0
  err=$(wine_in "$program_dir" inmarsat-b.exe --nmea 2>&1 >/dev/null </dev/null) || status=$?
  [ "$status" -eq 2 ] && [[ $err == *"Po --nmea brak źródła danych"* ]] &&
    [ "$(wine_in "$program_dir" inmarsat-b.exe --version </dev/null)" = "inmarsat-b $version" ]
}
check "inmarsat-b.exe from its zip refuses a bad command line and gives its version, on its output" refuses_bad_command_line

shows_main_menu() {
  Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  DISPLAY=$display openbox >/dev/null 2>&1 &
  (cd "$program_dir" && DISPLAY=$display LC_ALL=pl_PL.UTF-8 \
     timeout 120 "$repo/scripts/wine-run.sh" inmarsat-b.exe </dev/null >/dev/null 2>&1) &
  local program=$! window="" tries=0
  # Wine makes and drops windows while a program starts, which can make a
  # waiting xdotool search fail: ask again instead, for up to 90 s.
  while [ -z "$window" ] && [ "$tries" -lt 180 ]; do
    sleep 0.5
    window=$(DISPLAY=$display xdotool search --onlyvisible --name '^INMARSAT - B$' 2>/dev/null | head -n1) || true
    tries=$((tries + 1))
  done
  DISPLAY=$display wineserver -k 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  [ -n "$window" ]
}
check "inmarsat-b.exe from its zip shows its main menu (windows platform, openbox)" shows_main_menu

licensed() {  # every file in the zips has the licences of what it holds
  "$repo/scripts/licenses-check.py" "$tool_dir" "$program_dir" | grep -v '^licences: '
  [ "${PIPESTATUS[0]}" -eq 0 ]
}
check "every file in the zips has its licences in THIRD-PARTY-NOTICES.txt" licensed

echo "windows zips: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
