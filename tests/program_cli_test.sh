#!/bin/sh
# The program's command line as a user meets it: --help and --version answer
# and end, in the language asked for or else the one kept in the settings
# file; what it does not know is refused with the usage and status 2, before
# any window opens.
# Usage: program_cli_test.sh INMARSAT-B VERSION
set -u
program=$1
version=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -m 700 "$dir/runtime"
export XDG_CONFIG_HOME="$dir" XDG_RUNTIME_DIR="$dir/runtime" QT_QPA_PLATFORM=offscreen LC_ALL=pl_PL.UTF-8
failed=0

# expect STATUS STDOUT-START STDERR-START -- ARGUMENTS
expect() {
  status=$1 out=$2 err=$3
  shift 4
  timeout 20 "$program" "$@" >"$dir/out" 2>"$dir/err"
  got=$?
  if [ "$got" != "$status" ] || ! head -c ${#out} "$dir/out" | grep -qxF -- "$out" 2>/dev/null && [ -n "$out" ] ||
     [ -n "$err" ] && ! head -n1 "$dir/err" | grep -qF -- "$err"; then
    echo "FAIL: inmarsat-b $*: status $got (expected $status)"
    echo "--- out:"; cat "$dir/out"; echo "--- err:"; cat "$dir/err"
    failed=$((failed + 1))
  fi
  if [ -z "$out" ] && [ -s "$dir/out" ]; then
    echo "FAIL: inmarsat-b $*: printed on its output"; failed=$((failed + 1))
  fi
  if [ -z "$err" ] && [ -s "$dir/err" ]; then
    echo "FAIL: inmarsat-b $*: printed on its error output"; cat "$dir/err"; failed=$((failed + 1))
  fi
}

expect 0 "Użycie: inmarsat-b [OPCJE] [PLIK-TRASY]" "" -- --help
expect 0 "Użycie: inmarsat-b [OPCJE] [PLIK-TRASY]" "" -- -h
expect 0 "Usage: inmarsat-b [OPTIONS] [ROUTE-FILE]" "" -- --language en --help
expect 0 "Usage: inmarsat-b [OPTIONS] [ROUTE-FILE]" "" -- --help --language=en
expect 0 "inmarsat-b $version" "" -- --version
expect 2 "" "Nieznana opcja „--bogus”." -- --bogus
expect 2 "" "Unknown option “-x”." -- -x --language en
expect 2 "" "--language: Nieznany język „de”: pl albo en." -- --language de
expect 2 "" "--language: Po --language brak języka: pl albo en." -- --language
expect 2 "" "Za dużo plików: „a.rtz” i „b.rtz”" -- a.rtz b.rtz
expect 2 "" "Plik trasy podano dwa razy: w --route i jako „b.rtz”." -- --route a.rtz b.rtz
expect 2 "" "--nmea: " -- --nmea nothing:at:all
expect 2 "" "--web: „80a” nie jest numerem portu (1–65535)" -- --web 80a
expect 2 "" "--web: “bridge” is not an IPv4 address of this computer" -- --language en --web=bridge:8080

# The language kept in the settings file, when the command line names none;
# a --language named there wins.
mkdir -p "$dir/inmarsat-b"
printf '[program]\nlanguage=en\n' >"$dir/inmarsat-b/inmarsat-b.conf"
expect 0 "Usage: inmarsat-b [OPTIONS] [ROUTE-FILE]" "" -- --help
expect 2 "" "Unknown option “--bogus”." -- --bogus
expect 0 "Użycie: inmarsat-b [OPCJE] [PLIK-TRASY]" "" -- --language pl --help
printf '[program]\nlanguage=pl\n' >"$dir/inmarsat-b/inmarsat-b.conf"
expect 0 "Użycie: inmarsat-b [OPCJE] [PLIK-TRASY]" "" -- --help
expect 0 "Usage: inmarsat-b [OPTIONS] [ROUTE-FILE]" "" -- --language=en --help
rm -r "$dir/inmarsat-b"
# The usage follows a refusal.
"$program" --bogus 2>&1 >/dev/null | grep -q -- "--language pl|en" ||
  { echo "FAIL: no usage after a refusal"; failed=$((failed + 1)); }

# The program starts without the network and serial port libraries: it loads
# them, as its connections module, when a network source connects (Linux).
if command -v readelf >/dev/null && [ -f "$(dirname "$program")/inmarsat-b-connections.so" ]; then
  if readelf -d "$program" | grep -q 'NEEDED.*\(Qt6Network\|Qt6SerialPort\)'; then
    echo "FAIL: the program needs Qt Network or Qt Serial Port as it starts"; failed=$((failed + 1))
  fi
  port=$((20000 + $$ % 20000))
  socat -u "TCP-LISTEN:$port,bind=127.0.0.1,reuseaddr" "OPEN:$dir/connected,creat" &
  server=$!
  sleep 0.3
  timeout 5 "$program" --nmea "tcp:127.0.0.1:$port" >/dev/null 2>&1
  kill "$server" 2>/dev/null
  [ -e "$dir/connected" ] || { echo "FAIL: the program did not connect to tcp:127.0.0.1:$port"; failed=$((failed + 1)); }
fi

# Nor the bridge page's server: its module loads when the page is served,
# here for the run with --web, and the page answers.
if [ -f "$(dirname "$program")/inmarsat-b-bridgepage.so" ]; then
  port=$((20000 + ($$ + 1) % 20000))
  timeout 5 "$program" --web "127.0.0.1:$port" >/dev/null 2>&1 &
  running=$!
  python3 - "$port" <<'PY' || { echo "FAIL: no bridge page at 127.0.0.1:$port with --web"; failed=$((failed + 1)); }
import json, sys, time, urllib.request
for _ in range(40):
    try:
        with urllib.request.urlopen(f"http://127.0.0.1:{sys.argv[1]}/state.json", timeout=1) as r:
            sys.exit(0 if "satellites" in json.load(r) else 1)
    except OSError:
        time.sleep(0.1)
sys.exit(1)
PY
  kill "$running" 2>/dev/null
fi

[ "$failed" -eq 0 ] && echo "program command line: all passed"
exit "$failed"
