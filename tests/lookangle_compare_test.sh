#!/usr/bin/env bash
# The Windows build of the command-line tool prints, byte for byte, what the
# Linux build prints: the same standard output and error, with LF line ends,
# and the same exit status, over a table of positions and options that
# includes the failure messages.
#   lookangle_compare_test.sh LINUX_TOOL WINDOWS_TOOL
set -u
linux=$1
windows=$2
if [ ! -x "$linux" ]; then
  echo "no Linux tool at $linux: build the default preset first"
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cases=0
failures=0

compare() {  # compare ARG...: runs both tools with these arguments, $stdin on their input
  cases=$((cases + 1))
  local system
  for system in linux windows; do
    LC_ALL=C.UTF-8 "${!system}" "$@" <"${stdin:-/dev/null}" >"$work/$system.out" 2>"$work/$system.err"
    echo $? >"$work/$system.status"
  done
  local stream
  for stream in out err status; do
    if ! cmp -s "$work/linux.$stream" "$work/windows.$stream"; then
      echo "FAIL <$*>: $stream differs"
      diff <(od -An -c "$work/linux.$stream") <(od -An -c "$work/windows.$stream") | head -n 6
      failures=$((failures + 1))
    fi
  done
}

positions=(
  "54 30 N 18 40 E"       # the reference position: three satellites, one low
  "10 00 S 30 00 W"
  "1 00 n 178 00 e"       # both eastern POR windows
  "95 60,5 S 181 60 W"    # replaced words, beyond the pole
  "54 30 N 16 00 W"       # enabled, but outside the window
  "33 00 N 95 00 W"       # low elevations with the warning
  "0 0 N 0 0 E"
  "0 0,1 S 179 59,9 W"
  "89 59,9 N 120 0 E"
)
option_sets=(
  ""
  "--json"
  "--exact"
  "--heading 0"
  "--exact --heading 90,5"
  "--json --exact --heading 359,9"
  "--json --satellite AOR-W --satellite POR --exact"
)
for position in "${positions[@]}"; do
  for options in "${option_sets[@]}"; do
    # shellcheck disable=SC2086
    compare --separator , $options $position
  done
done

# Other separators, the regional one, and every way to fail.
compare --separator . --json --exact 54 30.5 N 18 40.25 E
compare --separator ٫ --json --exact --heading 12٫5 54 30٫5 N 18 40 E
compare --separator "$(printf '\001')" --json 54 30 N 18 40 E
compare --exact 54 30 N 18 40 E
compare --help
compare --version
compare --separator , 54 30.5 N 18 40 E
compare --separator , 054 30 N 18 40 E
compare --separator , 54 30 N 18 40
compare --separator , 54 30 N 18 40 E 7
compare --separator , 54 30 N 18 40 N
compare --separator , --heading 361 54 30 N 18 40 E
compare --separator , --satellite XYZ 54 30 N 18 40 E
compare --separator ab 54 30 N 18 40 E
compare --bogus 54 30 N 18 40 E
compare --separator
compare 54 30 N -5 0 E

# NMEA data from a file and on standard input.
python3 "$(dirname "$0")/../scripts/nmea-logs.py" logs "$work/nmea"
for log in gp-full gn-pacific faults mux-interleaved compass-rmc-variation gga-only; do
  compare --separator , --json --exact --nmea "$work/nmea/$log.nmea"
  stdin=$work/nmea/$log.nmea compare --separator , --exact --heading 45 --nmea -
done
compare --separator , --nmea "$work/nmea/compass-hdg-variation.nmea"
compare --separator , --json --nmea-no-checksum --nmea "$work/nmea/bridge-no-checksums.nmea"
compare --nmea "$work/nmea/none.nmea"
compare --nmea - 54 30 N 18 40 E

# The antenna's installation: zones, the mask and a satellite list, for one
# position and along NMEA data.
printf '# Our own list\r\nIOR 64.5\r\nAlphasat -25 since 2013\r\n' >"$work/list.txt"
compare --separator , --json --heading 90 --zone 120-140@30:Komin --mask 7.5 54 30 N 18 40 E
compare --separator , --heading 0 --zone 350-20@30:Maszt --zone 100-150 --exact 54 30 N 18 40 E
compare --separator , --zone 0-359.9 54 30 N 18 40 E
compare --separator , --satellite-list "$work/list.txt" 54 30 N 18 40 E
compare --separator , --json --satellite-list "$work/list.txt" --satellite alphasat 10 00 S 30 00 W
python3 "$(dirname "$0")/../scripts/nmea-logs.py" pointing "$work/pointing"
compare --separator , --json --zone 350-20@30:Maszt --zone 100.4-150.4@18:Komin --zone 160-190:Antena \
  --nmea "$work/pointing/turn.nmea"
compare --separator , --zone 200-230:Antena --nmea "$work/pointing/rolling.nmea"
compare --json --satellite-list "$work/pointing/near-equal.satellites" --nmea "$work/pointing/near-equal.nmea"

# Routes: the events and summary in text, the samples and events in JSON.
python3 "$(dirname "$0")/../scripts/route-files.py" "$work/routes" >/dev/null
compare --separator , --route "$work/routes/channel-singapore.rtz"
compare --json --route "$work/routes/channel-singapore.rtz" --step 60
compare --separator , --json --route "$work/routes/blocked-stretch.rtz" --zone 120-230@30:Komin
compare --json --route "$work/routes/gpx-route.gpx" --depart 2027-05-01T12:00:00Z --speed 12.5 --step 5 \
  --satellite-list "$work/list.txt"
compare --json --route "$work/routes/across-180.rtz" --step 30 --satellite POR

# In English: a position, NMEA data, a route, the help and a failure.
compare --language en --separator , --exact --heading 90 --zone 120-140@30:Komin 54 30 N 18 40 E
compare --language en --json --zone 120-140@30 --heading 90 54 30 N 18 40 E
compare --language en --separator , --zone 350-20@30:Maszt --nmea "$work/pointing/turn.nmea"
compare --language en --separator , --route "$work/routes/blocked-stretch.rtz" --zone 120-230@30:Komin
compare --language en --help
compare --language en --bogus 54 30 N 18 40 E

# Satellites that move: orbital elements, the moment judged and the day.
cat >"$work/geo.tle" <<'TLE'
TESTSAT 5
1 40000U 20001A   26340.50000000  .00000000  00000-0  00000-0 0  9997
2 40000   5.0000  80.0000 0002000 270.0000 120.0000  1.00271000123459
ISS (ZARYA)
1 25544U 20001A   26340.50000000  .00000000  00000-0  00000-0 0  9993
2 25544  51.6400 100.0000 0005000  90.0000  10.0000 15.50000000123450
TLE
printf 'Lin-30 30 linear:3.5\r\nIOR 64.5\r\n' >"$work/linear.txt"
compare --separator , --elements "$work/geo.tle" --time 2027-01-20T00:00:00Z --day 70 00 N 10 00 E
compare --language en --json --satellite-list "$work/linear.txt" --elements "$work/geo.tle" \
  --time 2027-01-20T00:00:00Z --day --heading 90 --zone 100-120 40 00 N 0 00 E
compare --json --time 2030-06-01T00:00:00Z 33 00 N 95 00 W
compare --separator , --json --elements "$work/geo.tle" --time 2026-12-01T00:00:00Z --nmea "$work/nmea/gp-full.nmea"
compare --json --route "$work/routes/channel-singapore.rtz" --step 60 --elements "$work/geo.tle"
sed 's/123459$/123458/' "$work/geo.tle" >"$work/broken.tle"
compare --language en --elements "$work/broken.tle" 54 30 N 18 40 E
compare --elements "$work/none.tle" 54 30 N 18 40 E

# Every way to fail.
compare --zone 10-10 54 30 N 18 40 E
compare --mask 7,5 54 30 N 18 40 E
compare --satellite-list "$work/none.txt" 54 30 N 18 40 E
compare --satellite-list "$work/list.txt" --satellite POR 54 30 N 18 40 E
compare --route "$work/routes/cut-short.rtz"
compare --route "$work/routes/decimal-comma.gpx" --json
compare --route "$work/routes/gpx-route.gpx"
compare --route "$work/routes/gpx-route.gpx" --depart 2027-05-01T12:00:00Z --speed 12 --step 0.01
compare --route "$work/routes/none.rtz"

echo "$cases argument lists, $failures differences"
[ "$failures" -eq 0 ]
