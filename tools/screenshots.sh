#!/usr/bin/env bash
# Takes the README's screenshots: the program on a virtual display with the
# regional settings of a Polish system, driven with xdotool.
# Needs: xvfb xdotool imagemagick (apt-get). Usage: tools/screenshots.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=docs/screenshots
mkdir -p "$out"

export DISPLAY=:77
Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
LC_ALL=pl_PL.UTF-8 XDG_RUNTIME_DIR=$(mktemp -d) "$build/shell/inmarsat-b" &
program=$!
sleep 2

window() { xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
shot() { import -window "$(window "$1")" "$out/$2.png"; }
# Clicks at a point of a window's client area.
click() {
  local id; id=$(window "$1")
  eval "$(xdotool getwindowgeometry --shell "$id")"
  xdotool mousemove $((X + $2)) $((Y + $3)) click 1
  sleep 0.4
}

shot "INMARSAT - B" main-menu
click "INMARSAT - B" 60 298                      # the calculator
xdotool type --delay 60 "5430"
click "Obliczanie azymutu" 205 49                # N
xdotool type --delay 60 "01840"
click "Obliczanie azymutu" 205 104               # E
click "Obliczanie azymutu" 60 240                # AOR-E
click "Obliczanie azymutu" 70 384                # IOR
shot "Obliczanie azymutu" calculator
click "Obliczanie azymutu" 396 476               # OK
click "INMARSAT - B" 60 170                      # IOR
shot "Indian Ocean Region" region-ior
click "Indian Ocean Region" 397 372              # OK
click "INMARSAT - B" 60 90                       # AOR-E
shot "Atlantic Ocean Region - East" region-aore
click "Atlantic Ocean Region - East" 421 308     # OK
click "INMARSAT - B" 60 258                      # the directory
shot "Spis numer" directory
click "Spis numer" 477 356                     # OK
click "INMARSAT - B" 197 372                     # O mnie
shot "O mnie" about
click "O mnie" 141 236                           # OK
click "INMARSAT - B" 277 372                     # Koniec
wait "$program"
