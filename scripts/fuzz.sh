#!/usr/bin/env bash
# Builds the fuzz targets of the calculator, the NMEA reader, the pointing
# texts and the route reader (clang, libFuzzer, AddressSanitizer, UBSan) and
# runs each for a bounded time from a
# copy of its seed corpus in fuzz/corpus/, so that nothing in the repository
# changes.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]    (default: 45 s for each target)
#
# The targets are built with the fuzz preset (build-fuzz/);
# INMARSAT_FUZZ_KEEP=DIR keeps the grown corpora and any crash there.
# A failing target prints its report and the input that failed, as a file
# name and in Base64, so that it can be replayed with the target alone.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

seconds=${1:-45}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_text_to_number fuzz_calcvalue fuzz_entry fuzz_nmea_reader fuzz_pointing_parsers fuzz_route_reader
  fuzz_orbit_elements fuzz_bridgepage_request)
build=$root/build-fuzz

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

if [ -n "${INMARSAT_FUZZ_KEEP:-}" ]; then
  work=$INMARSAT_FUZZ_KEEP
  mkdir -p "$work"
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi

# Texts of many thousand digits reach the edge of the extended range; NMEA
# data long enough for lines over 1 KiB; requests past the bridge page's 8 KiB
# limit on a request's head, at every length from the start.
declare -A extra=([fuzz_text_to_number]="-max_len=8192" [fuzz_nmea_reader]="-max_len=4096" [fuzz_route_reader]="-max_len=16384" [fuzz_orbit_elements]="-max_len=16384"
  [fuzz_bridgepage_request]="-max_len=12000 -len_control=0")

failed=0
for target in "${targets[@]}"; do
  corpus=$work/$target
  mkdir -p "$corpus"
  cp -n "$root/fuzz/corpus/$target/"* "$corpus/"
  seeds=$(ls "$corpus" | wc -l)
  echo "== $target: ${seconds} s from $seeds inputs"
  # shellcheck disable=SC2086
  if (cd "$work" && "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$work/$target-" ${extra[$target]:-} "$corpus" >"$work/$target.log" 2>&1); then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target.log")
    coverage=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$work/$target.log" | tail -1)
    echo "   $runs runs, $coverage, corpus $(ls "$corpus" | wc -l) inputs"
  else
    tail -n 80 "$work/$target.log"
    for input in "$work/$target-"*; do
      [ -f "$input" ] && echo "   the input, in Base64: $(base64 -w 0 "$input")"
    done
    echo "   $target FAILED"
    failed=$((failed + 1))
  fi
done
[ "$failed" -eq 0 ]
