#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (MinGW-w64) from Debian's own source packages,
# with only what the program needs: Core, Gui, Widgets, Network and Test, the
# windows and offscreen platform plugins. (Serial lines are read with the Win32
# API on Windows: Qt Serial Port is not needed there.)
#
#   scripts/build-qt-mingw.sh            # build, or reuse an earlier build
#
# The result goes into $INMARSAT_QT_MINGW (default
# /var/cache/inmarsat-b/qt-6.4.2-mingw), outside the checkout. A stamp there
# holds a hash of this script, the toolchain file and the source package
# version; while they are unchanged, the script reuses the build and returns
# at once, and a build that stopped half-way goes on from where it stopped
# (its work folder is $INMARSAT_QT_MINGW.work). The source is the version of
# the machine's own Qt package, whose tools (moc, rcc, uic) the cross build
# uses, so the two always match. It is fetched with `apt-get source` through
# deb-src entries derived from the machine's apt sources, with apt's state kept
# in a private directory: the system's apt configuration is not changed.
#
# The build runs at the lowest priority; its log is $INMARSAT_QT_MINGW.log.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

prefix=${INMARSAT_QT_MINGW:-/var/cache/inmarsat-b/qt-6.4.2-mingw}
toolchain=$repo/cmake/mingw-w64-x86_64.cmake
jobs=${INMARSAT_QT_MINGW_JOBS:-$(nproc)}

# The source package, as the source version of the host's Qt package.
source=$(dpkg-query -W -f='${source:Package}=${source:Version}' qt6-base-dev-tools)
case "$source" in qt6-base=6.4.2*) ;; *)
  echo "build-qt-mingw: the host's Qt is $source, not 6.4.2" >&2; exit 1 ;;
esac

# One build at a time: a second run waits for the first, then reuses its work.
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9

stamp=$(cat "$0" "$toolchain" <(printf '%s\n' "$source") | sha256sum | cut -d' ' -f1)
work=$prefix.work
log=$prefix.log
if [ -f "$prefix/inmarsat-stamp" ] && [ "$(cat "$prefix/inmarsat-stamp")" = "$stamp" ]; then
  echo "Qt for MinGW: reusing $prefix"
  exit 0
fi
echo "Qt for MinGW: building into $prefix (log: $log)"
rm -rf "$prefix"
# A build that stopped half-way (interrupted, or the machine went down) goes
# on where it stopped, if this script and its inputs are unchanged.
if [ -f "$work/inmarsat-stamp" ] && [ "$(cat "$work/inmarsat-stamp")" = "$stamp" ]; then
  echo "Qt for MinGW: going on with the build in $work"
else
  rm -rf "$work"
fi
mkdir -p "$prefix" "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/sources.list.d"

# deb-src twins of the machine's deb entries, in both of apt's formats.
derive_sources() {
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$work/apt/sources.list"
  else
    : >"$work/apt/sources.list"
  fi
  local f
  for f in /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >"$work/apt/sources.list.d/$(basename "$f")"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed 's/^Types:.*\bdeb\b.*$/Types: deb-src/' "$f" >"$work/apt/sources.list.d/$(basename "$f")"
  done
}
derive_sources
apt_private=(
  -o "Dir::Etc::SourceList=$work/apt/sources.list"
  -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
  -o "Dir::State::Lists=$work/apt/lists"
  -o "Dir::Cache=$work/apt/cache"
  -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
  -o "APT::Sandbox::User=root"
)
fetched() { find "$work" -maxdepth 1 -type d -name "${1%%=*}-*" | head -n1; }
fetch() {  # source package=version; prints the unpacked directory
  if [ -z "$(fetched "$1")" ]; then
    [ -f "$work/apt/updated" ] || { apt-get "${apt_private[@]}" update >>"$log" 2>&1 && touch "$work/apt/updated"; }
    echo "== $(date -u '+%F %T') fetching $1" >>"$log"
    (cd "$work" && apt-get "${apt_private[@]}" source "$1") >>"$log" 2>&1 || return 1
  fi
  fetched "$1"
}

: >"$log"
echo "$stamp" >"$work/inmarsat-stamp"

# Later builds against this Qt use its qt.toolchain.cmake, which loads the
# toolchain file it was built with: keep a copy of that inside the prefix.
mkdir -p "$prefix/share/inmarsat-b"
cp "$toolchain" "$prefix/share/inmarsat-b/"
toolchain=$prefix/share/inmarsat-b/$(basename "$toolchain")

launcher=()
command -v ccache >/dev/null && launcher=(-DQT_USE_CCACHE=ON)

# What the program does not use is left out, to save build time: SQL,
# printing, D-Bus, Vulkan, XML, Concurrent, TLS with its Schannel backend, the
# Direct2D plugin and the DirectWrite 3 font database that comes with it
# (both used only on request at run time), image format plugins, and tablet
# support (whose Windows header the Debian sources leave out); HarfBuzz (the
# program's Polish texts need no shaping: Qt lays them out on its own), the
# graphics view, the MDI area, the wizard, the font and colour dialogs,
# writing Markdown and ODF text, HTTP with its disk cache, and DNS lookups.
# Reading Markdown stays in, with the md4c that comes with Qt's sources: the
# user's guide inside the program is Markdown. Qt is built
# for size (-Os), which also takes less time to compile. OpenGL stays in: the
# windows platform plugin of Qt 6.4.2 does not compile without it
# (qwindowswindow.cpp uses QOpenGLStaticContext unguarded).
configure_base=(
  -G Ninja -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_TOOLCHAIN_FILE="$toolchain"
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$(dpkg -L qt6-base-dev | sed -n 's|/Qt6HostInfo/Qt6HostInfoConfig.cmake$||p')"
  -DCMAKE_INSTALL_PREFIX="$prefix"
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
  "${launcher[@]}"
  -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_network=ON -DFEATURE_testlib=ON
  -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_dbus=OFF
  -DFEATURE_vulkan=OFF -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_ssl=OFF -DFEATURE_schannel=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
  -DFEATURE_imageformatplugin=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_zstd=OFF
  -DFEATURE_optimize_size=ON
  -DFEATURE_harfbuzz=OFF -DFEATURE_graphicsview=OFF
  -DFEATURE_mdiarea=OFF -DFEATURE_wizard=OFF -DFEATURE_fontdialog=OFF -DFEATURE_colordialog=OFF
  -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_system_textmarkdownreader=OFF
  -DFEATURE_http=OFF -DFEATURE_networkdiskcache=OFF -DFEATURE_dnslookup=OFF
)

build() {  # source dir, build dir, configure arguments...
  local src=$1 bld=$2; shift 2
  echo "== $(date -u '+%F %T') configuring $src"
  nice -n 19 cmake -S "$src" -B "$bld" "$@" &&
    echo "== $(date -u '+%F %T') building $src" &&
    nice -n 19 cmake --build "$bld" --parallel "$jobs" &&
    nice -n 19 cmake --install "$bld"
}

base=$(fetch "$source") || { echo "Qt for MinGW: cannot fetch $source, see $log" >&2; exit 1; }
build "$base" "$work/build-base" "${configure_base[@]}" >>"$log" 2>&1 ||
  { echo "Qt for MinGW: the build failed, see $log" >&2; exit 1; }
echo "$stamp" >"$prefix/inmarsat-stamp"
echo "== $(date -u '+%F %T') done" >>"$log"

rm -rf "$work"
echo "Qt for MinGW: built into $prefix"
