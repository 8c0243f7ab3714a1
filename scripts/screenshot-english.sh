#!/usr/bin/env bash
# Takes the README's English screenshot: the calculator and the tracking
# window in English, under openbox on a virtual display, the ship in the
# Baltic with a compass, three blockage zones, an ocean region satellite in
# an inclined orbit from its orbital elements and a linear Ku-band one.
# Needs: xvfb openbox xdotool imagemagick. Usage: scripts/screenshot-english.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/screenshot-lib.sh
build=${1:-build}
out=docs/screenshots
mkdir -p "$out"

export DISPLAY=:79
Xvfb "$DISPLAY" -screen 0 1280x900x24 >/dev/null 2>&1 &
xvfb=$!
scratch=$(mktemp -d)
trap 'kill $xvfb $wm 2>/dev/null; rm -rf "$scratch"' EXIT
sleep 1
HOME=$scratch openbox --sm-disable >/dev/null 2>&1 &
wm=$!
sleep 1

for s in $(seq 10 59); do
  nmea "GPRMC,1034$s.00,A,5430.512,N,01840.230,E,11.8,87.5,161226,,,A"
  nmea "HCHDG,81.$((s % 10)),,,,"
done >"$scratch/rejs.nmea"

# IOR in an inclined orbit (its elements of 10 December 2026), and a
# Ku-band satellite with linear polarisation and its own offset.
mkdir -p "$scratch/inmarsat-b"
cat >"$scratch/inmarsat-b/inmarsat-b.conf" <<'CONF'
[program]
language=en
[pointing]
mask=5
zone=350-10@90:Maszt
zone=160-200@25:Komin
zone=120-140@30:Radar
satellite=AOR-E -15.5 Atlantic East
satellite=AOR-W -54 Atlantic West
satellite=IOR 64.5 Indian Ocean
satellite=POR 178 Pacific
satellite=E7B 7 linear:3.5 Ku band
elements=IOR|1 25544U 98067A   26344.00000000  .00000000  00000-0  00000-0 0  9999|2 25544   4.5000  80.0000 0002000 270.0000 153.2379  1.00273791 10001
CONF

program_file=$(realpath "$build/shell/inmarsat-b")
(cd "$scratch" && LC_ALL=pl_PL.UTF-8 XDG_RUNTIME_DIR=$(mktemp -d) XDG_CONFIG_HOME="$scratch" \
  exec "$program_file" --nmea file:rejs.nmea) &
program=$!
sleep 2

click "INMARSAT - B" 60 298                      # the calculator
calculate "Antenna azimuth"
import -window "$(window "Antenna azimuth")" "$out/calculator-en.png"
xdotool key ctrl+t                               # the tracking window
sleep 2
import -window "$(window "Satellite tracking")" "$out/tracking-en.png"
kill "$program"
