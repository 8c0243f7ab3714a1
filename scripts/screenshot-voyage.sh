#!/usr/bin/env bash
# Takes docs/screenshots/voyage.png: the window "Plan podróży" with the
# English Channel to Singapore route that scripts/route-files.py writes,
# three blockage zones set, and the ship in the Indian Ocean on the 20th of
# September 2027 at noon (a short NMEA log of that position, replayed), under
# openbox on a virtual display. The window at its smallest goes beside it,
# into a temporary folder that the last line names, to be looked at.
# Needs: xvfb openbox xdotool imagemagick python3 (apt-get).
# Usage: scripts/screenshot-voyage.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target inmarsat-b inmarsat-lookangle >/dev/null
program_file=$(realpath "$build/shell/inmarsat-b")
lookangle=$(realpath "$build/tools/inmarsat-lookangle")

scratch=$(mktemp -d)
export DISPLAY=:79
Xvfb "$DISPLAY" -screen 0 1400x1000x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill ${program:-} $openbox $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
sleep 1
openbox >/dev/null 2>&1 &
openbox=$!
sleep 1

python3 scripts/route-files.py "$scratch" >/dev/null
mkdir -p "$scratch/inmarsat-b"
cat >"$scratch/inmarsat-b/inmarsat-b.conf" <<'CONF'
[pointing]
mask=5
zone=350-10@90:Maszt
zone=160-200@25:Komin
zone=120-140@30:Radar
CONF

# Where the plan puts the ship at noon on the 20th, as a minute of RMC
# sentences a second apart.
"$lookangle" --route "$scratch/channel-singapore.rtz" --json --step 60 >"$scratch/samples.json"
scripts/route-position-log.py "$scratch/samples.json" 2027-09-20T12:00:00Z >"$scratch/rejs.nmea"

(cd "$scratch" && LC_ALL=pl_PL.UTF-8 XDG_RUNTIME_DIR=$(mktemp -d) XDG_CONFIG_HOME="$scratch" \
  exec "$program_file" --nmea file:rejs.nmea --route channel-singapore.rtz) &
program=$!

window=$(xdotool search --sync --onlyvisible --name "Plan podróży" | head -n 1)
shoot() {  # shoot WIDTH HEIGHT FILE: the window's client area at that size
  xdotool windowsize "$window" "$1" "$2"
  xdotool mousemove 0 0
  sleep 2
  import -window "$window" "$3"
}
mkdir -p docs/screenshots
shoot 1240 860 docs/screenshots/voyage.png
shoot 1 1 "$scratch/voyage-smallest.png"
kept=$(mktemp -d)
mv "$scratch/voyage-smallest.png" "$kept/"
echo "docs/screenshots/voyage.png; the window at its smallest: $kept/voyage-smallest.png"
