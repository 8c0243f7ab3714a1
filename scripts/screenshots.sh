#!/usr/bin/env bash
# Takes the README's screenshots: the program on a virtual display with the
# regional settings of a Polish system, driven with xdotool.
# Needs: xvfb xdotool imagemagick (apt-get). Usage: scripts/screenshots.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=docs/screenshots
mkdir -p "$out"

export DISPLAY=:77
Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "${scratch:-}"' EXIT
sleep 1

# A short log of a ship in the Baltic for the tracking window, replayed at its
# own pace; the source the program remembers goes to a folder of its own.
nmea() {  # nmea BODY: the sentence with its checksum
  local body=$1 sum=0 i c
  for ((i = 0; i < ${#body}; i++)); do printf -v c '%d' "'${body:i:1}"; sum=$((sum ^ c)); done
  printf '$%s*%02X\r\n' "$body" "$sum"
}
scratch=$(mktemp -d)
for s in $(seq 10 59); do
  nmea "GPRMC,1034$s.00,A,5430.512,N,01840.230,E,11.8,87.5,161226,,,A"
  nmea "HEHDT,87.$((s % 10)),T"
done >"$scratch/rejs.nmea"

# The antenna's installation, as the operator sets it once: three blockage
# zones around the bow, the mast, the funnel and a radar that hides AOR-E.
mkdir -p "$scratch/inmarsat-b"
cat >"$scratch/inmarsat-b/inmarsat-b.conf" <<'CONF'
[pointing]
mask=5
zone=350-10@90:Maszt
zone=160-200@25:Komin
zone=120-140@30:Radar
CONF

program_file=$(realpath "$build/shell/inmarsat-b")
(cd "$scratch" && LC_ALL=pl_PL.UTF-8 XDG_RUNTIME_DIR=$(mktemp -d) XDG_CONFIG_HOME="$scratch" \
  exec "$program_file" --nmea file:rejs.nmea) &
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
xdotool key ctrl+t                               # the tracking window
sleep 1
shot "ledzenie satelit" tracking
xdotool key Escape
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
