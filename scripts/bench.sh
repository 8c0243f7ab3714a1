#!/usr/bin/env bash
# Benchmarks: the program's start-up against a bare Qt Widgets program (time
# with hyperfine, peak memory with /usr/bin/time), on the offscreen platform
# and under Xvfb, the calculator's own timings (Google Benchmark), and the
# NMEA reader and inmarsat-lookangle --nmea against gpsd's decoder on the
# same log, and inmarsat-lookangle --route on a 30-day voyage against the
# sampling alone. `scripts/bench.sh nmea` and `scripts/bench.sh route` run
# those alone.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh hyperfine time xvfb xauth libbenchmark-dev python3 gpsd-clients
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DINMARSAT_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build-bench >/dev/null
bench=$PWD/build-bench/bench
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
runs=${BENCH_RUNS:-40}

peak_kib() {  # median peak resident size of five runs, KiB
  for _ in 1 2 3 4 5; do
    /usr/bin/time -f '%M' $1 2>&1 >/dev/null | tail -n 1
  done | sort -n | sed -n 3p
}

compare() {  # compare PLATFORM-NAME
  local json; json=$(mktemp)
  hyperfine -N --warmup 5 --runs "$runs" --export-json "$json" \
    -n program "$bench/startup-bench" -n bare "$bench/bare-qt-window" \
    -n label "$bench/bare-qt-window --label" >/dev/null
  python3 - "$json" "$1" "$(peak_kib "$bench/startup-bench")" "$(peak_kib "$bench/bare-qt-window")" \
    "$(peak_kib "$bench/bare-qt-window --label")" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
p, b, l = results["program"], results["bare"], results["label"]
pm, bm, lm = (int(v) for v in sys.argv[3:6])
ms = lambda r: f"{r['median']*1000:.1f} ms (±{r['stddev']*1000:.1f})"
print(f"{sys.argv[2]}: start-up {ms(p)} against the bare window's {ms(b)}: {p['median']/b['median']:.2f}× (goal 1.25×); "
      f"peak memory {pm/1024:.1f} MiB against {bm/1024:.1f} MiB: {pm/bm:.2f}× (goal 1.15×)")
print(f"{sys.argv[2]}: the bare window with one label: {ms(l)}, {lm/1024:.1f} MiB; "
      f"the program against it: {p['median']/l['median']:.2f}× time, {pm/lm:.2f}× memory")
PY
  rm -f "$json"
}

# A one-hour voyage with a receiver's usual mix (RMC, VTG, GGA, GSA, three
# GSV, GLL, two HDT, HDG and ZDA now and then), repeated to 300 000 sentences.
nmea() {
  local log json; log=$(mktemp); json=$(mktemp)
  scripts/nmea-logs.py voyage 300000 >"$log"
  hyperfine --warmup 2 --runs "${BENCH_NMEA_RUNS:-10}" --export-json "$json" \
    -n gpsdecode "gpsdecode -j <$log >/dev/null" \
    -n reader "$bench/nmea-read <$log" \
    -n lookangle "$PWD/build-bench/tools/inmarsat-lookangle --nmea - --json <$log >/dev/null" \
    -n exact "$PWD/build-bench/tools/inmarsat-lookangle --nmea - --json --exact <$log >/dev/null" >/dev/null
  python3 - "$json" "$(wc -c <"$log")" "$("$bench/nmea-read" <"$log" 2>&1)" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
g = results["gpsdecode"]
print(f"NMEA: 300 000 sentences, {int(sys.argv[2]) / 1e6:.1f} MB ({sys.argv[3]})")
ms = lambda r: f"{r['median']*1000:.0f} ms (±{r['stddev']*1000:.0f})"
print(f"  gpsdecode -j: {ms(g)}")
for name, what in (("reader", "the reader alone"), ("lookangle", "inmarsat-lookangle --nmea - --json"),
                   ("exact", "the same with --exact")):
    r = results[name]
    print(f"  {what}: {ms(r)}, {g['median'] / r['median']:.1f}× as fast as gpsdecode")
PY
  rm -f "$log" "$json"
}
# The look-ahead along a route: the English Channel to Singapore (from
# scripts/route-files.py) timed to last 30 days, sampled every minute, with
# the four satellites and two zones; the tool's text (events and summary) and
# JSON lines written to /dev/null, against the sampling alone in the same run.
route() {
  local folder json knots; folder=$(mktemp -d); json=$(mktemp)
  python3 scripts/route-files.py "$folder" >/dev/null
  local file=$folder/channel-singapore.rtz
  knots=$("$bench/route-sample" "$file" 30 1 2>"$folder/counts")
  local tool="$PWD/build-bench/tools/inmarsat-lookangle --route $file --depart 2027-09-01T06:00:00Z --speed $knots --step 1 --zone 120-230@30:Komin --zone 350-10@25:Maszt"
  hyperfine --warmup 2 --runs "${BENCH_ROUTE_RUNS:-15}" --export-json "$json" \
    -n sampling "$bench/route-sample $file 30 1 >/dev/null 2>&1" \
    -n text "$tool >/dev/null" \
    -n json "$tool --json >/dev/null" >/dev/null
  python3 - "$json" "$(cat "$folder/counts")" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
s = results["sampling"]
ms = lambda r: f"{r['median']*1000:.0f} ms (±{r['stddev']*1000:.0f})"
print(f"Route: {sys.argv[2]}")
print(f"  the sampling alone: {ms(s)}")
for name, what in (("text", "inmarsat-lookangle --route (events and summary)"),
                   ("json", "inmarsat-lookangle --route --json to /dev/null (goal 100 ms)")):
    r = results[name]
    print(f"  {what}: {ms(r)}, {r['median'] / s['median']:.1f}× the sampling alone")
PY
  rm -rf "$folder" "$json"
}
if [ "${1:-}" = nmea ]; then
  nmea
  exit
fi
if [ "${1:-}" = route ]; then
  route
  exit
fi

QT_QPA_PLATFORM=offscreen compare offscreen
Xvfb :93 -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
DISPLAY=:93 QT_QPA_PLATFORM=xcb compare "Xvfb (xcb)"
kill $xvfb

"$bench/core-bench" --benchmark_min_time=0.2 2>/dev/null
nmea
route
