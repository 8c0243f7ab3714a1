#!/usr/bin/env bash
# Checks the Windows installer (scripts/package-msi.sh):
#   its tables, read with msiinfo: the product's identity and upgrade code,
#   the installed-programs entry's icon and help link, a per-machine 64-bit
#   install, the files (those of the program's zip, less its README, and the
#   tool), a key path for every component, the Start-menu shortcut, the route
#   types' registry rows and the conditions on the default program, no
#   custom action, and only ASCII in every table;
#   then, under Wine, in a fresh Wine prefix of its own: a silent install
#   into Program Files, the files, their licences, the shortcut, .rtz opened
#   by the program while a .gpx claimed by another program stays that
#   program's (and lists this one under "Open with"), a route file opened
#   through the association showing the voyage plan ("Plan podróży") under
#   openbox on a virtual display, the tool run from where it was installed; a
#   newer version installed over it (one entry in the installed programs, the
#   newer version); and a silent uninstall that leaves nothing of the product
#   in Program Files, the Start menu or the registry, and the user's settings
#   file where it was.
#
#   scripts/msi-check.sh [ZIP-DIR]
#
# ZIP-DIR (build-windows/ by default) holds the zips' folders and the .msi.
# The newer version is made here from the same files, its patch number one
# up. The last line is "windows msi: N passed, 0 failed".
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
zips=$(realpath "${1:-build-windows}")
msi=$(ls "$zips"/inmarsat-b-*-win64.msi 2>/dev/null | head -n1)
program_dir=$(ls -d "$zips"/inmarsat-b-*-win64 2>/dev/null | head -n1)
[ -n "$msi" ] && [ -n "$program_dir" ] || { echo "msi-check: no .msi and program folder in $zips" >&2; exit 1; }
version=$(basename "$msi" | sed 's/^inmarsat-b-\(.*\)-win64\.msi$/\1/')
newer=${version%.*}.$((${version##*.} + 1))

work=$(mktemp -d)
export WINEDEBUG=-all WINEPREFIX=$work/prefix
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM QT_QPA_FONTDIR
display=:$((90 + RANDOM % 100))
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

passed=0 failed=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then
    echo "ok: $1"
    passed=$((passed + 1))
  else
    echo "FAILED: $1"
    failed=$((failed + 1))
  fi
}

# ---- The tables ------------------------------------------------------------
table() { (cd "$work" && msiinfo export "$msi" "$1" 2>/dev/null) | tail -n +4 | tr -d '\r'; }  # binary columns go to files there
property() { table Property | awk -F'\t' -v p="$1" '$1 == p { print $2 }'; }
same() { [ "$1" = "$2" ] || { echo "  <$1>, <$2> expected"; return 1; }; }

identity() {
  same "$(property ProductName)" "INMARSAT B" && same "$(property ProductVersion)" "$version" &&
    same "$(property Manufacturer)" "INMARSAT B developers" &&
    same "$(property UpgradeCode)" "{$(sed -n 's/^upgrade_code=//p' scripts/package-msi.sh)}"
}
check "ProductName, ProductVersion $version, Manufacturer, the fixed UpgradeCode" identity
per_machine_64() {
  same "$(property ALLUSERS)" 1 && msiinfo suminfo "$msi" | grep -q '^Template: x64;' &&
    table Directory | grep -qP '^INSTALLDIR\tProgramFiles64Folder\tINMARSAT B$' &&
    ! table Component | awk -F'\t' 'int($4 / 256) % 2 == 0 { bad = 1 } END { exit !bad }'
}
check "per machine (ALLUSERS 1), 64-bit, into Program Files\\INMARSAT B" per_machine_64
arp() {
  local icon
  icon=$(property ARPPRODUCTICON)
  [ -n "$icon" ] && table Icon | cut -f1 | grep -qx "$icon" && [ -n "$(property ARPHELPLINK)" ]
}
check "installed-programs entry: ARPPRODUCTICON names an icon, ARPHELPLINK given" arp
upgrades() {
  local code
  code=$(property UpgradeCode)
  table Upgrade | awk -F'\t' -v c="$code" -v v="$version" \
    '$1 == c && $2 == "" && $3 == v && $5 == 513 && $7 == "WIX_UPGRADE_DETECTED" { found = 1 } END { exit !found }' &&
    table InstallExecuteSequence | grep -q '^RemoveExistingProducts'
}
check "a newer version, or a rebuild of this one, replaces it (Upgrade rows, RemoveExistingProducts)" upgrades

# The files: the program's zip less its README, and the tool.
msi_files() {  # path of each File row: its directory's name chain and its name
  local dirs
  dirs=$(table Directory)
  table File | while IFS=$'\t' read -r _ component name _; do
    local dir path=${name#*|}
    dir=$(table Component | awk -F'\t' -v c="$component" '$1 == c { print $3 }')
    while [ "$dir" != INSTALLDIR ]; do
      path=$(awk -F'\t' -v d="$dir" '$1 == d { print $3 }' <<<"$dirs")/$path
      dir=$(awk -F'\t' -v d="$dir" '$1 == d { print $2 }' <<<"$dirs")
    done
    echo "$path"
  done | sort
}
expected_files() {
  { (cd "$program_dir" && find . -type f ! -path ./README.txt | sed 's|^\./||'); echo inmarsat-lookangle.exe; } | sort
}
check "the files are the program's zip (less its README) and the tool" \
  diff <(msi_files) <(expected_files)
key_paths() {
  # Every component has a key path; a file's component has that file.
  ! table Component | awk -F'\t' '$6 == "" { bad = 1 } END { exit !bad }' &&
    join -t$'\t' <(table File | cut -f1,2 | sort) <(table Component | awk -F'\t' '{ print $6 "\t" $1 }' | sort) |
      awk -F'\t' '$2 != $3 { bad = 1 } END { exit bad }' &&
    [ "$(table File | wc -l)" -eq "$(join -t$'\t' <(table File | cut -f1 | sort) <(table Component | cut -f6 | sort) | wc -l)" ]
}
check "every component has a key path; each file is its component's" key_paths
shortcut() {
  table Shortcut | awk -F'\t' -v icon="$(property ARPPRODUCTICON)" -v exe="$(table File | awk -F'\t' '$3 ~ /inmarsat-b\.exe$/ { print $2 }')" \
    '$2 == "ProgramMenuFolder" && $3 == "INMARSAT B" && $4 == exe && $9 == icon { n++ } END { exit n != 1 }'
}
check "one Start-menu shortcut \"INMARSAT B\" to the program, with its icon" shortcut
registry_row() {  # registry_row KEY NAME VALUE: one row under HKLM (root 2)
  table Registry | awk -F'\t' -v k="Software\\Classes\\$1" -v n="$2" -v v="$3" \
    '$2 == 2 && $3 == k && $4 == n && $5 == v { found = 1 } END { exit !found }'
}
file_types() {
  registry_row 'INMARSATB.Route\shell\open\command' "" '"[INSTALLDIR]inmarsat-b.exe" --route "%1"' &&
    registry_row '.rtz\OpenWithProgids' INMARSATB.Route "" && registry_row '.gpx\OpenWithProgids' INMARSATB.Route "" &&
    registry_row .rtz "" INMARSATB.Route && registry_row .gpx "" INMARSATB.Route &&
    table Component | grep -qP '^RtzDefaultProgram\t.*\tNOT RTZDEFAULT OR RTZDEFAULT = "INMARSATB.Route"\t' &&
    table Component | grep -qP '^GpxDefaultProgram\t.*\tNOT GPXDEFAULT OR GPXDEFAULT = "INMARSATB.Route"\t' &&
    table RegLocator | grep -qP '^RtzDefault\t0\t\.rtz\t\t' && table RegLocator | grep -qP '^GpxDefault\t0\t\.gpx\t\t' &&
    table AppSearch | grep -qP '^RTZDEFAULT\tRtzDefault$'
}
check ".rtz and .gpx: the ProgID's command, OpenWithProgids, the default only where none is" file_types
check "no custom action" test -z "$(table CustomAction)"
ascii_tables() {
  local name bad=0
  for name in $(msiinfo tables "$msi"); do
    (cd "$work" && msiinfo export "$msi" "$name" 2>/dev/null) | LC_ALL=C grep -q '[^[:print:][:space:]]' && { echo "  $name"; bad=1; }
  done
  return $bad
}
check "every table's names and texts are ASCII" ascii_tables

# ---- Under Wine ------------------------------------------------------------
started=$(date +%s)
wineboot -i >/dev/null 2>&1
wineserver -w
echo "(a fresh Wine prefix: $(($(date +%s) - started)) s)"
installed="$WINEPREFIX/drive_c/Program Files/INMARSAT B"
query() { wine reg query "$@" 2>/dev/null | tr -d '\r'; }
default_of() { query "$1" /ve | sed -n 's/^ *(Default) *REG_SZ *//p'; }

# Another program has claimed .gpx before the install.
wine reg add 'HKCR\.gpx' /ve /d ChartPlotter.gpx /f >/dev/null 2>&1
msiexec() { wine msiexec "$@" /qn /l*v "$work/msiexec.log" >/dev/null 2>&1; }
check "silent install: msiexec /i $(basename "$msi") /qn" msiexec /i "$msi"
check "the files are in Program Files\\INMARSAT B" \
  diff <(cd "$installed" && find . -type f | sed 's|^\./||' | sort) <(expected_files)
licensed() {
  "$repo/scripts/licenses-check.py" "$installed" | grep -v '^licences: '
  [ "${PIPESTATUS[0]}" -eq 0 ]
}
check "every installed file has its licences in THIRD-PARTY-NOTICES.txt" licensed
start_menu=$(sed -n 's/^Property(S): ProgramMenuFolder = //p' "$work/msiexec.log" | tr -d '\r' | head -n1)
start_menu_unix=$(winepath -u "$start_menu" 2>/dev/null)
check "the Start-menu shortcut exists (${start_menu}INMARSAT B.lnk)" test -f "${start_menu_unix%/}/INMARSAT B.lnk"
rtz_opens_program() {
  [ "$(default_of 'HKCR\.rtz')" = INMARSATB.Route ] &&
    [ "$(default_of 'HKCR\INMARSATB.Route\shell\open\command')" = '"C:\Program Files\INMARSAT B\inmarsat-b.exe" --route "%1"' ]
}
check "HKCR\\.rtz leads to the installed program" rtz_opens_program
gpx_stays() {
  [ "$(default_of 'HKCR\.gpx')" = ChartPlotter.gpx ] && query 'HKCR\.gpx\OpenWithProgids' | grep -q 'INMARSATB.Route'
}
check "a .gpx claimed by another program stays its, with this one under Open with" gpx_stays
tool_runs() {
  [ "$(wine "C:\\Program Files\\INMARSAT B\\inmarsat-lookangle.exe" --version 2>/dev/null </dev/null | tr -d '\r')" = "inmarsat-lookangle $version" ]
}
check "the installed tool runs: inmarsat-lookangle --version" tool_runs

shows_voyage_plan() {
  python3 "$repo/scripts/route-files.py" "$work/routes" >/dev/null
  Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  DISPLAY=$display openbox >/dev/null 2>&1 &
  local openbox=$!
  # Opened as Explorer opens a file: through its association.
  (cd "$work" && DISPLAY=$display LC_ALL=pl_PL.UTF-8 timeout 120 wine start /unix "$work/routes/channel-singapore.rtz" \
     </dev/null >/dev/null 2>&1) &
  local opened=$! window="" tries=0
  while [ -z "$window" ] && [ "$tries" -lt 180 ]; do
    sleep 0.5
    window=$(DISPLAY=$display xdotool search --onlyvisible --name '^Plan podr' 2>/dev/null | head -n1) || true
    tries=$((tries + 1))
  done
  wineserver -k 2>/dev/null || true
  wait "$opened" 2>/dev/null || true
  kill "$openbox" "$xvfb" 2>/dev/null || true
  wait "$openbox" "$xvfb" 2>/dev/null || true
  xvfb=""
  [ -n "$window" ]
}
check "a route file opened through the association shows \"Plan podróży\" (openbox)" shows_voyage_plan

# ---- A newer version over it -------------------------------------------------
mkdir -p "$work/newer"
scripts/package-msi.sh "$zips" "$newer" "$work/newer" >/dev/null 2>&1
check "silent install of $newer over $version" msiexec /i "$work/newer/inmarsat-b-$newer-win64.msi"
entries() {  # the DisplayVersion of each installed-programs entry named INMARSAT B
  query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s |
    awk '/^HKEY/ { name = ""; ver = "" } /DisplayName +REG_SZ +INMARSAT B$/ { name = 1 }
         /DisplayVersion +REG_SZ/ { ver = $3 } name && ver { print ver; name = "" }'
}
check "one installed-programs entry, version $newer" same "$(entries)" "$newer"
upgraded_in_place() {
  diff <(cd "$installed" && find . -type f | sed 's|^\./||' | sort) <(expected_files) && rtz_opens_program
}
check "after the upgrade: the same files, and .rtz still leads to the program" upgraded_in_place

# ---- Uninstall -------------------------------------------------------------
appdata=$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')")
settings=$appdata/inmarsat-b/inmarsat-b.conf
mkdir -p "$(dirname "$settings")"
printf 'source=tcp:127.0.0.1:10110\n' >"$settings"
check "silent uninstall: msiexec /x ... /qn" msiexec /x "$work/newer/inmarsat-b-$newer-win64.msi"
check "nothing left in Program Files" test ! -e "$installed"
check "no shortcut left" test ! -e "${start_menu_unix%/}/INMARSAT B.lnk"
registry_clean() {
  ! query 'HKCR\INMARSATB.Route' | grep -q . && ! query 'HKCR\Applications\inmarsat-b.exe' | grep -q . &&
    [ -z "$(default_of 'HKCR\.rtz')" ] && ! query 'HKCR\.rtz\OpenWithProgids' | grep -q INMARSATB &&
    [ "$(default_of 'HKCR\.gpx')" = ChartPlotter.gpx ] && ! query 'HKCR\.gpx\OpenWithProgids' | grep -q INMARSATB &&
    [ -z "$(entries)" ]
}
check "nothing of it left in the registry; the other program's .gpx kept" registry_clean
check "the user's settings file kept" grep -qx 'source=tcp:127.0.0.1:10110' "$settings"

echo "windows msi: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
