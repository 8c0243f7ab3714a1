#!/usr/bin/env bash
# Builds the Debian package from a built tree and checks it: both programs
# run from it, the desktop files validate, the dependencies were computed.
#
#   scripts/package-check.sh [BUILD_DIR]   (default: the package preset, built here)
#
# The package is checked unpacked in a temporary folder. Where CI is set, or
# INMARSAT_INSTALL_PACKAGE=1 asks for it, it is installed with apt-get as a
# user would, checked there and removed again; otherwise the machine is left
# as it was.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-}
if [ -z "$build" ]; then
  build=build-package
  cmake --preset package >/dev/null
  cmake --build --preset package
fi
build=$(cd "$build" && pwd)
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/*.deb)

if [ -n "${CI:-}" ] || [ "${INMARSAT_INSTALL_PACKAGE:-0}" = 1 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb" >/dev/null
  trap 'DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq inmarsat-b >/dev/null' EXIT
  root=""
  where="Installed package"
else
  root=$(mktemp -d)
  trap 'rm -rf "$root"' EXIT
  dpkg-deb -x "$deb" "$root"
  where="Unpacked package"
fi

failures=0
checks=0
check() {  # check NAME COMMAND...
  checks=$((checks + 1))
  if "${@:2}" >/dev/null 2>&1; then echo "  ok   $1"; else echo "  FAIL $1"; failures=$((failures + 1)); fi
}
starts() {  # still running after two seconds: it started and waits for the user
  local status=0
  timeout 2 env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$(mktemp -d)" "$1" || status=$?
  [ "$status" -eq 124 ]
}
echo "$where $(basename "$deb"):"
check "inmarsat-lookangle --version" test "$("$root"/usr/bin/inmarsat-lookangle --version)" = "inmarsat-lookangle $(sed -n 's/^project(inmarsat-b VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
check "inmarsat-b starts" starts "$root/usr/bin/$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$root"/usr/share/applications/org.shipradio.InmarsatB.desktop)"
connects() {  # the program, run from the package, connects to a TCP source: its connections module loads
  local port=$((20000 + $$ % 20000)) folder; folder=$(mktemp -d)
  socat -u "TCP-LISTEN:$port,bind=127.0.0.1,reuseaddr" "OPEN:$folder/connected,creat" &
  local server=$!
  sleep 0.3
  timeout 5 env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$folder" XDG_CONFIG_HOME="$folder" \
    "$1" --nmea "tcp:127.0.0.1:$port" || true
  kill "$server" 2>/dev/null || true
  [ -e "$folder/connected" ]
}
check "inmarsat-b connects to the navigation data (its connections module)" connects "$root/usr/bin/inmarsat-b"
check "desktop entry" desktop-file-validate "$root"/usr/share/applications/org.shipradio.InmarsatB.desktop
check "AppStream metainfo" appstreamcli validate --no-net "$root"/usr/share/metainfo/org.shipradio.InmarsatB.metainfo.xml
check "RTZ file type" grep -q 'type="application/x-rtz+xml"' "$root"/usr/share/mime/packages/org.shipradio.InmarsatB.xml
check "icon" test -f "$root"/usr/share/icons/hicolor/48x48/apps/org.shipradio.InmarsatB.png
for page in inmarsat-b inmarsat-lookangle; do
  check "manual page $page(1), compressed" sh -c "gzip -dc '$root/usr/share/man/man1/$page.1.gz' | grep -q '^\.TH'"
done
check "copyright file" grep -q '^License: ' "$root"/usr/share/doc/inmarsat-b/copyright
check "licences of all parts" sh -c "gzip -dc '$root/usr/share/doc/inmarsat-b/THIRD-PARTY-NOTICES.txt.gz' | grep -q '^\[license:LGPL-3.0-only\]'"
check "dependencies computed" sh -c "dpkg-deb -f '$deb' Depends | grep -q libqt6widgets6"
# lintian's errors; its warnings and notes are left to judgement.
lintian_log=$(mktemp)
if lintian --fail-on error "$deb" >"$lintian_log" 2>&1; then lintian_ok=1; else lintian_ok=0; fi
check "lintian reports no error" test "$lintian_ok" = 1
grep '^E:' "$lintian_log" || true
rm -f "$lintian_log"
echo "package: $((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
