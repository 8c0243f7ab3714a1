#!/usr/bin/env bash
# Takes the README's Windows screenshot: the program from its Windows zip,
# unpacked as a user would, under Wine on a virtual display with openbox; the
# main menu and the calculator after computing AOR-E and IOR.
# Needs: xvfb openbox xdotool x11-utils imagemagick (apt-get), and the zip made by
# scripts/package-windows.sh. Usage: scripts/screenshot-wine.sh [zip]
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
zip=$(realpath "${1:-$(ls build-windows/inmarsat-b-*-win64.zip | head -n1)}")
out=$PWD/docs/screenshots/windows-wine.png
work=$(mktemp -d)
cd "$work"
cmake -E tar xf "$zip"

export DISPLAY=:78 LC_ALL=pl_PL.UTF-8 INMARSAT_WINEPREFIX=$work/wine
unset QT_QPA_PLATFORM
Xvfb "$DISPLAY" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'WINEPREFIX=$INMARSAT_WINEPREFIX wineserver -k 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
openbox >/dev/null 2>&1 &
(cd inmarsat-b-*-win64 && "$repo/scripts/wine-run.sh" inmarsat-b.exe </dev/null >/dev/null 2>&1) &

# A window by its caption. Wine makes and drops windows while a program
# starts, which can make a waiting xdotool search fail: ask again instead.
window() {
  local id tries=0
  until id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$id" ]; do
    tries=$((tries + 1))
    [ "$tries" -lt 240 ] || { echo "screenshot-wine: no window \"$1\"" >&2; return 1; }
    sleep 0.5
  done
  echo "$id"
}
# Clicks at a point of a window's client area (xwininfo's corner: xdotool's
# counts the frame twice for Wine's windows).
click() {
  local id x y; id=$(window "$1")
  x=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left Y: *//p')
  xdotool mousemove $((x + $2)) $((y + $3)) click 1
  sleep 0.5
}

menu=$(window "INMARSAT - B")
xdotool windowmove "$menu" 10 40
sleep 0.5
click "INMARSAT - B" 60 298                      # the calculator
xdotool windowmove "$(window "Obliczanie azymutu")" 420 40
sleep 0.5
xdotool type --delay 80 "5430"
click "Obliczanie azymutu" 205 49                # N
xdotool type --delay 80 "01840"
click "Obliczanie azymutu" 205 104               # E
click "Obliczanie azymutu" 60 240                # AOR-E
click "Obliczanie azymutu" 70 384                # IOR
sleep 1
import -window root -crop 960x600+0+0 "$out"
echo "$out"
