#!/usr/bin/env bash
# Makes assets/coastline-110m.bin, the land and coastlines that the program
# builds in, from Natural Earth's 1:110m land (public domain) as the npm
# package world-atlas carries it (TopoJSON). The package is installed at a
# pinned version into a temporary folder outside the checkout, its file is
# checked against a pinned SHA-256, and scripts/coastline.mjs converts it.
#
# Running it again reproduces the asset byte for byte; `--check` converts
# into a temporary file and compares it with the committed one instead.
#
# Only this script needs Node.js and npm; the build does not.
set -euo pipefail
cd "$(dirname "$0")/.."

version=2.0.2
sha256=ead5f68119c49a9250902e7da303bcb209341bbb8fefe7369a439b48b704658a
asset=assets/coastline-110m.bin

command -v npm >/dev/null || scripts/install-deps.sh nodejs npm

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
npm install --prefix "$work" --no-save --no-audit --no-fund --ignore-scripts --loglevel=error \
  "world-atlas@$version" >/dev/null
source_file=$work/node_modules/world-atlas/land-110m.json
echo "$sha256  $source_file" | sha256sum --check --quiet

if [ "${1:-}" = --check ]; then
  node scripts/coastline.mjs "$source_file" "$work/coastline.bin"
  cmp "$work/coastline.bin" "$asset"
  echo "$asset is what the script makes"
else
  node scripts/coastline.mjs "$source_file" "$asset"
fi
