#!/bin/sh
# Runs a Windows test under Wine with a serial line plugged in, as Windows
# has one: a pseudo-terminal that socat makes, named COMn in the Wine prefix
# (its dosdevices folder) and listed under HKLM\HARDWARE\DEVICEMAP\SERIALCOMM
# as serial port drivers list theirs. The line is fed from a named pipe: what
# the test writes into the pipe comes out of the port, and when the test
# closes the pipe, socat ends and the port is gone, as a USB adapter pulled
# out. The test learns the port's name from INMARSAT_TEST_COM and the pipe's
# Windows path from INMARSAT_TEST_COM_FEED; all is taken away afterwards.
# Without socat the test runs without the line.
#   wine_serial_line.sh WINE-RUN TEST [ARGS]   (WINE-RUN: scripts/wine-run.sh)
set -eu
wine_run=$1
shift
command -v socat >/dev/null || exec "$wine_run" "$@"

"$wine_run" cmd /c exit >/dev/null 2>&1  # the prefix made, if it is new
devices=$("$wine_run" --prefix)/dosdevices
serialcomm='HKLM\HARDWARE\DEVICEMAP\SERIALCOMM'
dir=$(mktemp -d)
socat=""
link=""
value=""
stop() {
  if [ -n "$value" ]; then "$wine_run" reg delete "$serialcomm" /v "$value" /f >/dev/null 2>&1 || true; fi
  if [ -n "$link" ]; then rm -f "$link"; fi
  if [ -n "$socat" ]; then kill "$socat" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$dir"
}
trap stop EXIT
trap 'exit 1' INT TERM

mkfifo "$dir/feed"
# The port first (socat makes it before it waits for a writer on the pipe),
# and data from the pipe to the port only.
socat -U "pty,raw,echo=0,link=$dir/line" "OPEN:$dir/feed,rdonly" 2>"$dir/socat.log" &
socat=$!
for _ in $(seq 100); do [ -e "$dir/line" ] && break; sleep 0.1; done
[ -e "$dir/line" ] || { echo "socat made no pseudo-terminal" >&2; cat "$dir/socat.log" >&2; exit 1; }

# The first free COM number from 33 on; a name another run holds is left to it.
n=33
until ln -s "$dir/line" "$devices/com$n" 2>/dev/null; do
  n=$((n + 1)); [ $n -le 64 ] || { echo "no free COM port name in $devices" >&2; exit 1; }
done
link=$devices/com$n
"$wine_run" reg add "$serialcomm" /v "\\Device\\TestSerial$n" /t REG_SZ /d "COM$n" /f >/dev/null ||
  { echo "cannot list COM$n in $serialcomm" >&2; exit 1; }
value="\\Device\\TestSerial$n"

export INMARSAT_TEST_COM="COM$n"
INMARSAT_TEST_COM_FEED="Z:$(printf '%s' "$dir/feed" | tr / '\\')"
export INMARSAT_TEST_COM_FEED
"$wine_run" "$@" && status=0 || status=$?
exit "$status"
