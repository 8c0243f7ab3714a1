#!/usr/bin/env bash
# Installs, through apt-get, the Debian 12 packages that building, testing and
# running the program need and that the machine does not have yet.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev libgl-dev
  qt6-l10n-tools qt6-translations-l10n
  libgtest-dev python3 python3-sgp4 python3-pefile socat
  libexpat1-dev libgeographiclib-dev
  clang-14 libclang-rt-14-dev llvm-14
  desktop-file-utils appstream dpkg-dev file lintian shared-mime-info xdg-utils libfile-mimeinfo-perl
  g++-mingw-w64-x86-64-posix wine wine64 wixl msitools
  fonts-liberation2 fonts-comic-neue
  locales
  xvfb openbox xdotool x11-utils
  chromium openssl
  "$@"
)

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
# npm for the test packages below: Debian's own where the machine has none.
command -v npm >/dev/null || packages+=(nodejs npm)

# The regional decimal separator comes from the C library, which knows a
# locale only once it is generated: the window tests run with Polish settings.
polish_locale() {
  locale -a 2>/dev/null | grep -qx 'pl_PL.utf8' && return
  echo "Generating the pl_PL.UTF-8 locale"
  $sudo sed -i 's/^# *\(pl_PL.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -qx 'pl_PL.UTF-8 UTF-8' /etc/locale.gen || echo 'pl_PL.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
polish_locale

# Packages from npm that the tests use, each at a fixed version, into the
# cache folder of scripts/cache-folder.sh (tests/CMakeLists.txt looks for the
# same folders); reused once a folder's stamp is there. Their packages'
# install scripts are not run: none is needed, and one of them would report
# the installation over the network.
#  - signalk-server: the link test runs a real Signal K server, which Debian
#    does not package (about 270 MB);
#  - puppeteer-core: the bridge page's tests drive Debian's chromium with it
#    (it downloads no browser of its own).
. "$(dirname "$0")/cache-folder.sh"
npm_package() {
  local name=$1 version=$2 check=$3 dir
  dir=$(inmarsat_cache_folder)/$name-$version
  [ -f "$dir/.complete" ] && return
  exec 8>"$dir.lock"
  flock 8
  if [ ! -f "$dir/.complete" ]; then
    echo "Installing $name $version for the tests into $dir"
    rm -rf "$dir.partial"
    npm install --prefix "$dir.partial" --cache "$dir.partial/.npm" --omit=dev --ignore-scripts \
      --no-audit --no-fund --no-update-notifier --loglevel=error "$name@$version" >/dev/null
    rm -rf "$dir.partial/.npm"
    [ -e "$dir.partial/$check" ]
    touch "$dir.partial/.complete"
    rm -rf "$dir"
    mv "$dir.partial" "$dir"
  fi
  exec 8>&-
}
npm_package signalk-server 2.23.0 node_modules/.bin/signalk-server
npm_package puppeteer-core 24.43.1 node_modules/puppeteer-core/package.json
