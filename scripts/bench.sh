#!/usr/bin/env bash
# Benchmarks: the program's start-up against a bare Qt Widgets program (time
# with hyperfine, peak memory with /usr/bin/time), on the offscreen platform
# and under Xvfb, the calculator's own timings (Google Benchmark), and the
# NMEA reader and inmarsat-lookangle --nmea against gpsd's decoder on the
# same log, the world map's and the sky view's repaint against a bare fill of
# the same image, the voyage plan's timeline and map against the same fill,
# the program's processor time with a 10 Hz receiver, and
# inmarsat-lookangle --route on a 30-day voyage against the sampling alone,
# SGP4 on a geostationary satellite against python3-sgp4, and the bridge
# page's latency and its cost with 30 pages open.
# `scripts/bench.sh startup|nmea|map|sky|tracking|voyage|route|orbit|page` runs one of them alone.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh hyperfine time xvfb xauth xdotool openbox libbenchmark-dev python3 gpsd-clients python3-sgp4 python3-numpy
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
print(f"{sys.argv[2]}: start-up {ms(p)} against the bare window's {ms(b)}: {p['median']/b['median']:.2f}×; "
      f"peak memory {pm/1024:.1f} MiB against {bm/1024:.1f} MiB: {pm/bm:.2f}×")
print(f"{sys.argv[2]}: the bare window with one label: {ms(l)}, {lm/1024:.1f} MiB; "
      f"the program against it: {p['median']/l['median']:.2f}× time, {pm/lm:.2f}× memory (goal 1.25× each)")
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

# The world map at 1200 × 800 with the coastlines, four satellites' contours
# and a route of 43 200 points (bench/worldmap_bench.cpp), median of five
# repetitions, against filling the same image in the same run.
worldmap() {
  "$bench/worldmap-bench" --benchmark_min_time=0.5 --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=json 2>/dev/null | python3 -c '
import json, sys
runs = {b["name"]: b for b in json.load(sys.stdin)["benchmarks"] if b.get("aggregate_name") == "median"}
unit = lambda r: {"ns": 1e-6, "us": 1e-3, "ms": 1.0}[r["time_unit"]]
ms = lambda name, time="real_time": runs[name + "_median"][time] * unit(runs[name + "_median"])
fill = ms("BareFill")
print(f"World map, 1200 × 800, coastlines, 4 satellites with 4 contours each, a 43 200-point route; "
      f"a bare fill of the image: {fill * 1000:.0f} µs")
for name, what in (("Repaint/route", "repaint, zoomed to the route"), ("Repaint/world", "repaint, the whole world"),
                   ("FirstPaint/route", "first paint of a view, zoomed to the route"),
                   ("FirstPaint/world", "first paint of a view, the whole world")):
    wall, cpu = ms(name), ms(name, "cpu_time")
    print(f"  {what}: {wall:.2f} ms ({cpu:.2f} ms of the main thread), {wall / fill:.1f}× the fill "
          f"(goal for a repaint: 16 ms)")
'
}
# The sky view at 400 × 400 (bench/skyview_bench.cpp): a repaint for a new
# fix and the whole picture, against filling the same image in the same run.
skyview() {
  "$bench/skyview-bench" --benchmark_min_time=0.5 --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=json 2>/dev/null | python3 -c '
import json, sys
runs = {b["name"]: b for b in json.load(sys.stdin)["benchmarks"] if b.get("aggregate_name") == "median"}
unit = lambda r: {"ns": 1e-6, "us": 1e-3, "ms": 1.0}[r["time_unit"]]
ms = lambda name: runs[name + "_median"]["real_time"] * unit(runs[name + "_median"])
fill = ms("BareFill")
print(f"Sky view, 400 × 400, three zones, four satellites; a bare fill of the image: {fill * 1000:.1f} µs")
for name, what in (("Repaint", "repaint for a new fix"), ("WholePicture", "the whole picture anew")):
    print(f"  {what}: {ms(name):.3f} ms, {ms(name) / fill:.0f}× the fill (goal: 1 ms)")
'
}

# The voyage plan at 1200 × 800 once a month's route is loaded, a sample a
# minute (bench/voyage_bench.cpp): the timeline and the map repainted and
# painted anew, median of five repetitions, against filling the same image in
# the same run.
voyage() {
  "$bench/voyage-bench" --benchmark_min_time=0.5 --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=json 2>/dev/null | python3 -c '
import json, sys
runs = {b["name"]: b for b in json.load(sys.stdin)["benchmarks"] if b.get("aggregate_name") == "median"}
unit = lambda r: {"ns": 1e-6, "us": 1e-3, "ms": 1.0}[r["time_unit"]]
ms = lambda name, time="real_time": runs[name + "_median"][time] * unit(runs[name + "_median"])
fill = ms("BareFill")
print(f"Voyage plan, 1200 × 800, Gdańsk – Vancouver in 30 days at a sample a minute (43 200 samples), "
      f"4 satellites, 3 zones; a bare fill of the image: {fill * 1000:.0f} µs")
work = ms("WorkOut")
print(f"  worked out on the worker thread: {work:.0f} ms")
for name, what in (("TimelineRepaint", "timeline, repaint"), ("MapRepaint", "map with the plan, repaint"),
                   ("TimelineFirstPaint", "timeline, painted anew"), ("MapFirstPaint", "map with the plan, painted anew")):
    wall, cpu = ms(name), ms(name, "cpu_time")
    print(f"  {what}: {wall:.2f} ms ({cpu:.2f} ms of the main thread), {wall / fill:.1f}× the fill "
          f"(goal for a repaint: 16 ms)")
'
}

# The program's processor time while a 10 Hz receiver (a fix and HDT ten
# times a second, the ship turning) feeds it over loopback TCP, averaged over
# BENCH_TRACKING_SECONDS (30): first with only the main menu on the screen,
# then with the tracking window and its sky view open, under Xvfb.
tracking() {
  local seconds=${BENCH_TRACKING_SECONDS:-30} dir; dir=$(mktemp -d)
  mkdir -p "$dir/inmarsat-b"
  printf '[pointing]\nzone=350-10@90:Maszt\nzone=160-200@25:Komin\nzone=120-140@30:Radar\n' \
    >"$dir/inmarsat-b/inmarsat-b.conf"
  python3 - "$dir/port" <<'PY' &
import socket, sys, threading, time
def sentence(body):
    checksum = 0
    for c in body.encode():
        checksum ^= c
    return f"${body}*{checksum:02X}\r\n".encode()
server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen()
open(sys.argv[1], "w").write(str(server.getsockname()[1]))
def feed(client):
    start = time.monotonic()
    for tick in range(10 ** 9):
        t = 12 * 3600 + tick / 10
        h, m, s = int(t // 3600), int(t % 3600 // 60), t % 60
        heading = (87 + tick * 0.1) % 360
        try:
            client.sendall(sentence(f"GPRMC,{h:02d}{m:02d}{s:05.2f},A,5430.512,N,01840.230,E,11.8,87.5,161226,,,A")
                           + sentence(f"HEHDT,{heading:.1f},T"))
        except OSError:
            return
        time.sleep(max(0, start + (tick + 1) / 10 - time.monotonic()))
while True:
    client, _ = server.accept()
    threading.Thread(target=feed, args=(client,), daemon=True).start()
PY
  local feeder=$!
  while [ ! -s "$dir/port" ]; do sleep 0.1; done
  Xvfb :94 -screen 0 1280x1024x24 >/dev/null 2>&1 &
  local xvfb=$!
  trap "kill $xvfb 2>/dev/null" EXIT
  sleep 1
  DISPLAY=:94 LC_ALL=pl_PL.UTF-8 XDG_CONFIG_HOME=$dir "$PWD/build-bench/shell/inmarsat-b" \
    --nmea "tcp:127.0.0.1:$(cat "$dir/port")" >/dev/null 2>&1 &
  local program=$!
  sleep 3
  cpu() {  # the program's processor time in clock ticks
    awk '{ print $14 + $15 }' "/proc/$program/stat"
  }
  percent() {  # the share of one core over $seconds
    local before; before=$(cpu); sleep "$seconds"
    echo $(( ($(cpu) - before) * 10000 / $(getconf CLK_TCK) / seconds ))
  }
  local closed open
  closed=$(percent)
  local id; id=$(DISPLAY=:94 xdotool search --sync --onlyvisible --name "INMARSAT - B" | head -n 1)
  eval "$(DISPLAY=:94 xdotool getwindowgeometry --shell "$id")"
  DISPLAY=:94 xdotool mousemove $((X + 200)) $((Y + 40)) click 3 sleep 0.5 key Down Return
  DISPLAY=:94 xdotool search --sync --onlyvisible --name "ledzenie satelit" >/dev/null
  sleep 3
  open=$(percent)
  kill "$program" "$xvfb" "$feeder" 2>/dev/null || true
  wait "$program" "$xvfb" "$feeder" 2>/dev/null || true
  rm -rf "$dir"
  python3 -c '
import sys
closed, opened = (int(v) / 100 for v in sys.argv[1:3])
print(f"10 Hz receiver over TCP, {sys.argv[3]} s each: the main menu alone {closed:.2f} % of one core; "
      f"with the tracking window and its sky view {opened:.2f} % (goal: under 2 %), {opened / max(closed, 0.01):.1f}× the first")
' "$closed" "$open" "$seconds"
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
  # The same four satellites in inclined orbits about their slots.
  /usr/bin/python3 bench/ocean-elements.py 2027-09-01T06:00:00Z >"$folder/ocean.tle"
  hyperfine --warmup 2 --runs "${BENCH_ROUTE_RUNS:-15}" --export-json "$json" \
    -n sampling "$bench/route-sample $file 30 1 >/dev/null 2>&1" \
    -n text "$tool >/dev/null" \
    -n json "$tool --json >/dev/null" \
    -n elements "$tool --elements $folder/ocean.tle --json >/dev/null" >/dev/null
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
e, j = results["elements"], results["json"]
print(f"  the same with the four satellites from orbital elements: {ms(e)}, "
      f"{e['median'] / j['median']:.2f}× the satellites on their slots (goal 1.3×)")
PY
  rm -rf "$folder" "$json"
}
# SGP4 on a geostationary satellite (bench/orbit_bench.cpp): one
# propagation over 100 000 times across 30 days, and the earth-fixed
# position at a UTC time, against python3-sgp4's SatrecArray.sgp4 on the same
# times (bench/sgp4_python_bench.py).
orbit() {
  "$bench/orbit-bench" --benchmark_min_time=0.5 --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=json 2>/dev/null | python3 -c '
import json, sys
runs = {b["name"]: b for b in json.load(sys.stdin)["benchmarks"] if b.get("aggregate_name") == "median"}
ns = lambda name: runs[name + "_median"]["real_time"] * {"ns": 1, "us": 1e3, "ms": 1e6}[runs[name + "_median"]["time_unit"]]
propagate, fixed, prepare = ns("Propagate"), ns("EarthFixed"), ns("Prepare")
print(f"SGP4, a geostationary satellite: {propagate:.0f} ns a propagation (100 000 times over 30 days), "
      f"{fixed:.0f} ns with the earth-fixed turn, {prepare:.0f} ns to prepare")
'
  /usr/bin/python3 bench/sgp4_python_bench.py
}
# The bridge page at a 10 Hz receiver (bench/bridgepage_bench.py): the
# program's processor time with the page on and nobody reading, against 30
# pages open, and from a fix sent to its state read on an event stream.
page() {
  python3 bench/bridgepage_bench.py "$PWD/build-bench/shell/inmarsat-b" "${BENCH_PAGE_SECONDS:-20}"
}
startup() {
  QT_QPA_PLATFORM=offscreen compare offscreen
  Xvfb :93 -screen 0 1280x1024x24 >/dev/null 2>&1 &
  local xvfb=$!
  trap "kill $xvfb 2>/dev/null" EXIT
  sleep 1
  DISPLAY=:93 QT_QPA_PLATFORM=xcb compare "Xvfb (xcb)"
  # The same under a window manager, as a user's desktop maps the windows.
  HOME=$(mktemp -d) DISPLAY=:93 openbox --sm-disable >/dev/null 2>&1 &
  local wm=$!
  sleep 1
  DISPLAY=:93 QT_QPA_PLATFORM=xcb compare "Xvfb and openbox"
  kill $wm
  kill $xvfb
}

case "${1:-}" in
  startup) startup; exit ;;
  nmea) nmea; exit ;;
  orbit) orbit; exit ;;
  map) worldmap; exit ;;
  sky) skyview; exit ;;
  voyage) voyage; exit ;;
  tracking) tracking; exit ;;
  route) route; exit ;;
  page) page; exit ;;
esac

startup

"$bench/core-bench" --benchmark_min_time=0.2 2>/dev/null
nmea
worldmap
skyview
voyage
tracking
route
orbit
page
