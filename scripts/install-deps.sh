#!/usr/bin/env bash
# Installs, through apt-get, the Debian 12 packages that building, testing and
# running the program need and that the machine does not have yet.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev
  clang-14 libclang-rt-14-dev llvm-14
  desktop-file-utils appstream dpkg-dev file
  g++-mingw-w64-x86-64-posix wine wine64
  fonts-liberation2 fonts-comic-neue
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
