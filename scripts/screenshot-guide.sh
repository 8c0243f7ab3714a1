#!/usr/bin/env bash
# Takes the user's guide's pictures in one language (docs/guide/LANG/images):
# the program on a virtual display under openbox, with the regional
# settings of a Polish system, the language kept in its settings file, a
# ship in the Baltic replayed from a short log, three blockage zones, and a
# voyage from the English Channel to Singapore; driven with xdotool.
# Needs: xvfb openbox xdotool imagemagick python3 (apt-get).
# Usage: scripts/screenshot-guide.sh pl|en [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/screenshot-lib.sh
lang=${1:?"usage: $0 pl|en [build dir]"}
case $lang in pl | en) ;; *) echo "$0: the language is pl or en" >&2; exit 2 ;; esac
build=${2:-build}
cmake --build "$build" --target inmarsat-b inmarsat-lookangle >/dev/null
program_file=$(realpath "$build/shell/inmarsat-b")
lookangle=$(realpath "$build/tools/inmarsat-lookangle")
out=docs/guide/$lang/images
mkdir -p "$out"

# The windows' captions in the language.
if [ "$lang" = pl ]; then
  calculator="Obliczanie azymutu" tracking="ledzenie satelit" directory="Spis numer" about="O mnie"
  connection="Połączenie NMEA" zones="Strefy zasłonięte" voyage="Plan podróży"
  zones_key=alt+s
else
  calculator="Antenna azimuth" tracking="Satellite tracking" directory="Dialling codes" about="About"
  connection="NMEA connection" zones="Blockage zones" voyage="Voyage plan"
  zones_key=alt+b
fi

export DISPLAY=:78
Xvfb "$DISPLAY" -screen 0 1400x1000x24 >/dev/null 2>&1 &
xvfb=$!
scratch=$(mktemp -d)
trap 'kill ${program:-} ${wm:-} $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
sleep 1
HOME=$scratch openbox --sm-disable >/dev/null 2>&1 &
wm=$!
sleep 1

for m in 34 35; do
  for s in $(seq 10 59); do
    nmea "GPRMC,10$m$s.00,A,5430.512,N,01840.230,E,11.8,87.5,161226,,,A"
    nmea "HEHDT,87.$((s % 10)),T"
  done
done >"$scratch/rejs.nmea"

mkdir -p "$scratch/inmarsat-b"
cat >"$scratch/inmarsat-b/inmarsat-b.conf" <<CONF
[program]
language=$lang
[pointing]
mask=5
zone=350-10@90:Maszt
zone=160-200@25:Komin
zone=120-140@30:Radar
CONF

start() {  # start ARGUMENTS...: the program in the scratch folder
  (cd "$scratch" && LC_ALL=pl_PL.UTF-8 XDG_RUNTIME_DIR=$(mktemp -d) XDG_CONFIG_HOME="$scratch" \
    exec "$program_file" "$@") &
  program=$!
  sleep 2
}
# A window's picture, no wider than the guide's page.
shot() {
  sleep 0.5
  import -window "$(window "$1")" "$scratch/shot.png"
  convert "$scratch/shot.png" -resize '720x>' -strip "$out/$2.png"
}

start --nmea file:rejs.nmea
shot "INMARSAT - B" main-menu
click "INMARSAT - B" 60 170                      # IOR
shot "Indian Ocean Region" region-ior
xdotool key Return                               # OK
sleep 0.4
click "INMARSAT - B" 60 258                      # the directory
shot "$directory" directory
xdotool key Return
sleep 0.4
click "INMARSAT - B" 197 372                     # about
shot "$about" about
xdotool key Return
sleep 0.4
click "INMARSAT - B" 60 298                      # the calculator
calculate "$calculator"
shot "$calculator" calculator
xdotool key ctrl+t                               # the tracking window
sleep 1.5
shot "$tracking" tracking
xdotool key alt+n                                # the connection dialog
shot "$connection" connection
xdotool key Escape
sleep 0.4
xdotool windowactivate --sync "$(window "$tracking")"
xdotool key "$zones_key"                          # the zones
sleep 1
shot "$zones" zones
kill "$program"
wait "$program" 2>/dev/null || true

# The voyage plan: the route that scripts/route-files.py writes, the ship
# where the plan puts it at noon on the 20th of September 2027.
python3 scripts/route-files.py "$scratch" >/dev/null
"$lookangle" --route "$scratch/channel-singapore.rtz" --json --step 60 >"$scratch/samples.json"
scripts/route-position-log.py "$scratch/samples.json" 2027-09-20T12:00:00Z >"$scratch/rejs.nmea"
start --nmea file:rejs.nmea --route channel-singapore.rtz
plan=$(window "$voyage")
xdotool windowsize "$plan" 1100 760
xdotool mousemove 0 0
sleep 3
shot "$voyage" voyage
echo "$out: $(ls "$out" | tr '\n' ' ')"
