#!/usr/bin/env bash
# Builds the Debian package, installs it with apt-get as a user would, checks
# that both programs run from it and that the desktop files validate, then
# removes it again.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh desktop-file-utils appstream dpkg-dev file
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DINMARSAT_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build-package
rm -f build-package/*.deb
(cd build-package && cpack -G DEB >/dev/null)
deb=$(ls "$PWD"/build-package/*.deb)

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb" >/dev/null
trap 'DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq inmarsat-b >/dev/null' EXIT

failures=0
check() {  # check NAME COMMAND...
  if "${@:2}" >/dev/null 2>&1; then echo "  ok   $1"; else echo "  FAIL $1"; failures=$((failures + 1)); fi
}
starts() {  # still running after two seconds: it started and waits for the user
  local status=0
  timeout 2 env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$(mktemp -d)" "$1" || status=$?
  [ "$status" -eq 124 ]
}
echo "Installed package $(basename "$deb"):"
check "inmarsat-lookangle --version" test "$(/usr/bin/inmarsat-lookangle --version)" = "inmarsat-lookangle $(sed -n 's/^project(inmarsat-b VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
check "inmarsat-b starts" starts "$(sed -n 's/^Exec=//p' /usr/share/applications/org.shipradio.InmarsatB.desktop)"
check "desktop entry" desktop-file-validate /usr/share/applications/org.shipradio.InmarsatB.desktop
check "AppStream metainfo" appstreamcli validate --no-net /usr/share/metainfo/org.shipradio.InmarsatB.metainfo.xml
check "icon" test -f /usr/share/icons/hicolor/48x48/apps/org.shipradio.InmarsatB.png
check "manual page" test -f /usr/share/man/man1/inmarsat-lookangle.1
check "dependencies computed" sh -c "dpkg-deb -f '$deb' Depends | grep -q libqt6widgets6"
echo "package: $((7 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
