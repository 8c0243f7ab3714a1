#!/usr/bin/env bash
# Route files open the program on Linux: the desktop entry and the MIME
# package, installed into a throw-away XDG folder as a user's own, make an RTZ
# file application/x-rtz+xml and the program the default for RTZ and GPX,
# and opening a route file (xdg-open) starts the program with the file.
#   desktop_mime_test.sh PACKAGING-DIR
set -u
packaging=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_DATA_HOME=$work/data XDG_DATA_DIRS=/usr/share
export XDG_CONFIG_HOME=$work/config XDG_CONFIG_DIRS=$work/no-config
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
mkdir -p "$XDG_DATA_HOME/applications" "$XDG_DATA_HOME/mime/packages" "$XDG_CONFIG_HOME" "$work/bin" "$work/files"
cp "$packaging/org.shipradio.InmarsatB.desktop" "$XDG_DATA_HOME/applications/"
cp "$packaging/org.shipradio.InmarsatB.mime.xml" "$XDG_DATA_HOME/mime/packages/org.shipradio.InmarsatB.xml"
update-mime-database "$XDG_DATA_HOME/mime" >/dev/null 2>&1
update-desktop-database "$XDG_DATA_HOME/applications" >/dev/null 2>&1
# The program, as xdg-open finds it on the PATH: it writes down its arguments.
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s/opened"\n' "$work" >"$work/bin/inmarsat-b"
chmod +x "$work/bin/inmarsat-b"
export PATH=$work/bin:$PATH

passed=0 failed=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then passed=$((passed + 1)); else echo "FAIL: $1"; failed=$((failed + 1)); fi
}
rtz() {  # rtz VERSION-NAMESPACE: a small route
  printf '<?xml version="1.0" encoding="UTF-8"?>\n<route xmlns="http://www.cirm.org/RTZ/1/%s" version="1.%s">\n' "$1" "${1#1/}"
  printf '<routeInfo routeName="Gdynia - Kiel"/>\n<waypoints>\n'
  printf '<waypoint id="1"><position lat="54.53" lon="18.57"/></waypoint>\n'
  printf '<waypoint id="2"><position lat="54.37" lon="10.17"/></waypoint>\n</waypoints>\n</route>\n'
}
rtz 0 >"$work/files/plan-1.0.rtz"
rtz 2 >"$work/files/plan 1.2.rtz"
rtz 1 >"$work/files/route-without-extension"
printf '<?xml version="1.0"?>\n<gpx version="1.1" xmlns="http://www.topografix.com/GPX/1/1"><rte><rtept lat="1" lon="2"/></rte></gpx>\n' \
  >"$work/files/track.gpx"
printf '<?xml version="1.0"?>\n<route xmlns="urn:example:bus-lines"><stop/></route>\n' >"$work/files/other-route"

filetype() { xdg-mime query filetype "$work/files/$1" 2>/dev/null; }
# table: file, its type
while read -r file type; do
  got=$(filetype "$file")
  check "$file is $type, not ${got:-nothing}" test "$got" = "$type"
done <<'TABLE'
plan-1.0.rtz application/x-rtz+xml
route-without-extension application/x-rtz+xml
track.gpx application/gpx+xml
other-route application/xml
TABLE
got=$(filetype "plan 1.2.rtz")
check "a file name with a space: application/x-rtz+xml, not ${got:-nothing}" test "$got" = application/x-rtz+xml

for type in application/x-rtz+xml application/gpx+xml; do
  got=$(xdg-mime query default "$type" 2>/dev/null)
  check "the program opens $type by default, not ${got:-nothing}" test "$got" = org.shipradio.InmarsatB.desktop
done

# GLib's launchers pass a file only where Exec asks for it; xdg-open would
# add it anyway.
check "the desktop entry takes one file: Exec=inmarsat-b %f" \
  grep -qx 'Exec=inmarsat-b %f' "$XDG_DATA_HOME/applications/org.shipradio.InmarsatB.desktop"

# Opening a route file starts the program with that one file as its argument.
opened_with() {  # opened_with FILE: xdg-open FILE, then the program's arguments
  rm -f "$work/opened"
  # xdg-open opens files in programs only where there is a display: one is named.
  DISPLAY=:0 xdg-open "$work/files/$1" >/dev/null 2>&1
  for _ in $(seq 50); do [ -f "$work/opened" ] && break; sleep 0.1; done
  cat "$work/opened" 2>/dev/null
}
got=$(opened_with "plan 1.2.rtz")
check "xdg-open starts the program with the route file, not <$got>" test "$got" = "$work/files/plan 1.2.rtz"
got=$(opened_with track.gpx)
check "xdg-open starts the program with the GPX file, not <$got>" test "$got" = "$work/files/track.gpx"

echo "desktop entry: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
