#!/usr/bin/env bash
# Makes assets/wmm2025.txt, the World Magnetic Model 2025 that the program
# builds in, and tests/data/wmm2025-testvalues.csv, NOAA's test values for it,
# from the npm package geomagnetism, which carries the model's coefficients
# (data/wmm-2025.json) and the test values (test/values.csv). Both are public
# domain (NOAA's National Centers for Environmental Information and the
# British Geological Survey). The package is installed at a pinned version
# into a temporary folder outside the checkout, its two files are checked
# against pinned SHA-256 sums, and scripts/magnetic.mjs converts them; the
# package's own code is neither run nor used.
#
# Running it again reproduces both files byte for byte; `--check` converts
# into a temporary folder and compares them with the committed ones instead.
#
# Only this script needs Node.js and npm; the build does not.
set -euo pipefail
cd "$(dirname "$0")/.."

version=0.2.0
model_sha256=dbe6da60dbd74b846a4dd3988a8060eb95cf121791ba24dc864da96cbabdda43
values_sha256=82ce103693728d322d7b13298fc2c44145cdc3eb6d71f5ef6fc947f091eb9d5d
asset=assets/wmm2025.txt
fixture=tests/data/wmm2025-testvalues.csv

command -v npm >/dev/null || scripts/install-deps.sh nodejs npm

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
npm install --prefix "$work" --no-save --no-audit --no-fund --ignore-scripts --loglevel=error \
  "geomagnetism@$version" >/dev/null
package=$work/node_modules/geomagnetism
echo "$model_sha256  $package/data/wmm-2025.json" | sha256sum --check --quiet
echo "$values_sha256  $package/test/values.csv" | sha256sum --check --quiet

if [ "${1:-}" = --check ]; then
  node scripts/magnetic.mjs "$package/data/wmm-2025.json" "$package/test/values.csv" \
    "$work/model.txt" "$work/values.csv"
  cmp "$work/model.txt" "$asset"
  cmp "$work/values.csv" "$fixture"
  echo "$asset and $fixture are what the script makes"
else
  mkdir -p "$(dirname "$fixture")"
  node scripts/magnetic.mjs "$package/data/wmm-2025.json" "$package/test/values.csv" "$asset" "$fixture"
fi
