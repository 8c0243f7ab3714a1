#!/bin/sh
# Runs a window test under a real window manager: a virtual X display of its
# own with openbox on it, both stopped when the test ends.
# Needs: xvfb openbox xdotool x11-utils. Usage: window_manager_test.sh TEST [ARGS]
set -eu
for tool in Xvfb openbox xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

dir=$(mktemp -d)
chmod 700 "$dir"
xvfb=""
wm=""
stop() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$dir"
}
trap stop EXIT

# The server picks a free display number and writes it on descriptor 3.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
i=0
until [ -s "$dir/display" ]; do
  i=$((i + 1)); [ $i -le 100 ] || { echo "Xvfb did not start" >&2; cat "$dir/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
export DISPLAY=":$(cat "$dir/display")"

HOME=$dir XDG_CONFIG_HOME=$dir openbox --sm-disable >"$dir/openbox.log" 2>&1 &
wm=$!
i=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  i=$((i + 1)); [ $i -le 100 ] || { echo "openbox did not start" >&2; cat "$dir/openbox.log" >&2; exit 1; }
  sleep 0.1
done

# In a sanitizer build, what the system's D-Bus library keeps is not the test's leak.
LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")" && pwd)/xcb-leaks.supp"
export LSAN_OPTIONS
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$dir "$@"
