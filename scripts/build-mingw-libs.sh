#!/usr/bin/env bash
# Builds the C and C++ libraries that the route reader uses, expat and
# GeographicLib, for 64-bit Windows (MinGW-w64) as static libraries, from
# Debian's own source packages of the versions the machine has installed.
#
#   scripts/build-mingw-libs.sh           # build, or reuse an earlier build
#   scripts/build-mingw-libs.sh --where   # print the folder, build nothing
#
# The folder is $INMARSAT_MINGW_LIBS when set, else
# /var/cache/inmarsat-b/mingw-libs where that can be written, else
# ${XDG_CACHE_HOME:-~/.cache}/inmarsat-b/mingw-libs; the Windows presets find
# the libraries there (voyage/CMakeLists.txt asks this script with --where).
# A stamp holds a hash of this script, the toolchain file and the source
# versions: while they are unchanged the build is reused at once.
#
# The sources are fetched with `apt-get source` through deb-src twins of the
# machine's apt sources, with apt's state kept in a private folder, as
# scripts/build-qt-mingw.sh does: the system's apt configuration is not
# changed. It takes about a minute of two cores.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

where() {
  if [ -n "${INMARSAT_MINGW_LIBS:-}" ]; then
    echo "$INMARSAT_MINGW_LIBS"
  elif mkdir -p /var/cache/inmarsat-b 2>/dev/null && [ -w /var/cache/inmarsat-b ]; then
    echo /var/cache/inmarsat-b/mingw-libs
  else
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/inmarsat-b/mingw-libs"
  fi
}
prefix=$(where)
if [ "${1:-}" = "--where" ]; then
  echo "$prefix"
  exit 0
fi

toolchain=$repo/cmake/mingw-w64-x86_64.cmake
jobs=${INMARSAT_MINGW_LIBS_JOBS:-2}

# The source packages, as the source versions of the host's packages (the
# headers the Linux build compiles against).
src_of() { dpkg-query -W -f='${source:Package}=${source:Version}' "$1"; }
sources=("$(src_of libexpat1-dev)" "$(src_of libgeographiclib-dev)")

mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9

stamp=$(cat "$0" "$toolchain" <(printf '%s\n' "${sources[@]}") | sha256sum | cut -d' ' -f1)
if [ -f "$prefix/inmarsat-stamp" ] && [ "$(cat "$prefix/inmarsat-stamp")" = "$stamp" ]; then
  echo "expat and GeographicLib for MinGW: reusing $prefix"
  exit 0
fi
echo "expat and GeographicLib for MinGW: building into $prefix"
work=$prefix.work
log=$prefix.log
rm -rf "$prefix" "$work"
mkdir -p "$prefix" "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/sources.list.d"
: >"$log"
trap 'echo "expat and GeographicLib for MinGW: failed, see $log" >&2' ERR

# deb-src twins of the machine's deb entries, in both of apt's formats.
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$work/apt/sources.list"
else
  : >"$work/apt/sources.list"
fi
for f in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  case $f in
    *.list) sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" ;;
    *) sed 's/^Types:.*\bdeb\b.*$/Types: deb-src/' "$f" ;;
  esac >"$work/apt/sources.list.d/$(basename "$f")"
done
apt_private=(
  -o "Dir::Etc::SourceList=$work/apt/sources.list"
  -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
  -o "Dir::State::Lists=$work/apt/lists"
  -o "Dir::Cache=$work/apt/cache"
  -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
  -o "APT::Sandbox::User=root"
)
apt-get "${apt_private[@]}" update >>"$log" 2>&1
# The machine's version where the mirror still serves it, else the newest
# version of the same package that it serves whole.
fetch() {  # package=version
  local name=${1%%=*} version
  for version in "${1#*=}" $(apt-cache "${apt_private[@]}" showsrc "$name" 2>>"$log" |
                             sed -n 's/^Version: //p' | sort -V -r); do
    if (cd "$work" && apt-get "${apt_private[@]}" source "$name=$version") >>"$log" 2>&1; then
      echo "$name $version" >>"$work/versions"
      return 0
    fi
  done
  echo "expat and GeographicLib for MinGW: cannot fetch the sources of $name, see $log" >&2
  return 1
}
for source in "${sources[@]}"; do fetch "$source"; done
unpacked() { find "$work" -maxdepth 1 -type d -name "${1%%=*}-*" | head -n1; }

build() {  # source dir, build dir, target, configure arguments...
  local src=$1 bld=$2 target=$3; shift 3
  echo "== $(date -u '+%F %T') building $src" >>"$log"
  {
    cmake -S "$src" -B "$bld" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" "$@" &&
      cmake --build "$bld" --parallel "$jobs" --target "$target" &&
      cmake --install "$bld"
  } >>"$log" 2>&1
}

# Debian's security patches test "#if XML_DTD == 1", as its autotools build
# defines it; expat's CMake build defines it empty: give it the value.
sed -i 's/^#cmakedefine XML_DTD$/#cmakedefine XML_DTD 1/' "$(unpacked "${sources[0]}")/expat/expat_config.h.cmake"

# expat: the library alone, static (its users then need XML_STATIC, which its
# CMake package passes on).
build "$(unpacked "${sources[0]}")/expat" "$work/build-expat" expat \
  -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF \
  -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_PKGCONFIG=OFF

# GeographicLib: the static library with its headers, without its tools and
# documentation.
build "$(unpacked "${sources[1]}")" "$work/build-geographiclib" GeographicLib_STATIC \
  -DBUILD_SHARED_LIBS=OFF -DBUILD_BOTH_LIBS=OFF -DBUILD_DOCUMENTATION=OFF -DBUILD_MANPAGES=OFF \
  -DEXAMPLEDIR= -DMANDIR= -DDOCDIR= -DBINDIR= -DSBINDIR= -DPYTHONDIR= -DMATLABDIR= \
  -DCMAKE_DIR=lib/cmake/GeographicLib -DPKGDIR=

cp "$work/versions" "$prefix/inmarsat-versions"
echo "$stamp" >"$prefix/inmarsat-stamp"
rm -rf "$work"
echo "expat and GeographicLib for MinGW: built into $prefix"
