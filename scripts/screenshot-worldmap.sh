#!/usr/bin/env bash
# Takes docs/screenshots/worldmap.png: the world map widget with a sample
# voyage (worldmap-demo, which is not installed) in a real window under
# openbox on a virtual display, the tooltip with the position under the mouse
# showing. Needs: xvfb openbox xdotool imagemagick (apt-get).
# Usage: scripts/screenshot-worldmap.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target worldmap-demo >/dev/null

export DISPLAY=:78
Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $demo $openbox $xvfb 2>/dev/null' EXIT
sleep 1
openbox >/dev/null 2>&1 &
openbox=$!
sleep 1
LC_ALL=pl_PL.UTF-8 XDG_RUNTIME_DIR=$(mktemp -d) "$build/worldmap/worldmap-demo" &
demo=$!

window=$(xdotool search --sync --onlyvisible --name "Mapa świata" | head -n 1)
sleep 1
# Where the window's client area lies on the screen.
info=$(xwininfo -id "$window")
X=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
Y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
WIDTH=$(awk '/Width:/ {print $NF}' <<<"$info")
HEIGHT=$(awk '/Height:/ {print $NF}' <<<"$info")
# The mouse over the Bay of Bengal, still, until the tooltip shows.
xdotool mousemove $((X + 470)) $((Y + 330))
sleep 0.3
xdotool mousemove $((X + 472)) $((Y + 331))
sleep 2
mkdir -p docs/screenshots
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage docs/screenshots/worldmap.png
