#!/usr/bin/env bash
# The command-line companion as scripts use it: figures, exit codes, streams.
set -u
tool="$1"
system="${3:-Linux}"  # the system the tool is built for
failures=0

check() {  # check NAME EXPECTED_STATUS EXPECTED_STDOUT EXPECTED_STDERR_PATTERN -- ARGS...
  local name="$1" status="$2" out="$3" err="$4"
  shift 5
  local got_out got_err got_status
  got_out=$("$tool" "$@" 2>/tmp/lookangle-err.$$)
  got_status=$?
  got_err=$(cat /tmp/lookangle-err.$$)
  rm -f /tmp/lookangle-err.$$
  if [ "$got_status" != "$status" ] || [ "$got_out" != "$out" ] || ! [[ "$got_err" =~ $err ]]; then
    echo "FAIL $name: status $got_status, stdout <$got_out>, stderr <$got_err>"
    failures=$((failures + 1))
  fi
}

check "reference position" 0 \
  '{"latitude":{"degrees":"54","minutes":"30","line":"54 st. 30 min. North"},"longitude":{"degrees":"18","minutes":"40","line":"18 st. 40 min. East"},"satellites":[{"name":"AOR-E","available":true,"elevation":21,"azimuth":214,"warning":false},{"name":"AOR-W","available":true,"elevation":5,"azimuth":235,"warning":true},{"name":"IOR","available":true,"elevation":15,"azimuth":137,"warning":false},{"name":"POR","available":false}]}' \
  '^$' -- --json --separator , 54 30 N 18 40 E

check "both eastern POR windows" 0 \
  '{"latitude":{"degrees":"1","minutes":"00","line":"1 st. 00 min. North"},"longitude":{"degrees":"178","minutes":"00","line":"178 st. 00 min. East"},"satellites":[{"name":"POR","available":true,"elevation":89,"azimuth":179,"warning":false}]}' \
  '^$' -- --json --separator=, --satellite por 1 00 n 178 00 e

check "replacements and a full stop" 0 \
  '{"latitude":{"degrees":"80","minutes":"59.9","line":"80 st. 59.9 min. South"},"longitude":{"degrees":"180","minutes":"60","line":"180 st. 60 min. West"},"satellites":[{"name":"IOR","available":false}]}' \
  '^$' -- --json --separator . --satellite IOR 95 60.5 S 181 60 W

check "no window for the longitude" 0 \
  '{"latitude":{"degrees":"54","minutes":"30","line":"54 st. 30 min. North"},"longitude":{"degrees":"16","minutes":"00","line":"16 st. 00 min. West"},"satellites":[{"name":"IOR","available":true,"elevation":null,"azimuth":null,"warning":true}]}' \
  '^$' -- --json --separator , --satellite IOR 54 30 N 16 00 W

check "plain text" 0 \
  "$(printf 'Szerokość: 10 st. 00 min. South\nDługość:   30 st. 00 min. West\nAOR-E  elewacja 72 st.  azymut 58 st.')" \
  '^$' -- --separator , --satellite AOR-E 10 00 S 30 00 W

check "negative degrees after --" 0 \
  '{"latitude":{"degrees":"-5","minutes":"0","line":"-5 st. 0 min. North"},"longitude":{"degrees":"-5","minutes":"0","line":"-5 st. 0 min. West"},"satellites":[{"name":"AOR-E","available":false},{"name":"AOR-W","available":false},{"name":"IOR","available":false},{"name":"POR","available":false}]}' \
  '^$' -- --json --separator , -- -5 0 N -5 0 W

check "exact angles and bearings from the bow" 0 \
  "$(printf '%s\n' 'Szerokość: 54 st. 30 min. North' 'Długość:   18 st. 40 min. East' \
    'AOR-E  elewacja 21 st.  azymut 214 st.  od dziobu 124,0 st.  dokładnie 20,6 st. / 219,8 st.  od dziobu 129,8 st.  nad horyzontem' \
    'AOR-W  elewacja 5 st.  azymut 235 st.  od dziobu 145,0 st.  dokładnie 1,3 st. / 255,8 st.  od dziobu 165,8 st.  nad horyzontem  Za mały kąt elewacji. Proponuję wybrać innego satelitę !!!' \
    'IOR    elewacja 15 st.  azymut 137 st.  od dziobu 47,0 st.  dokładnie 15,5 st. / 128,3 st.  od dziobu 38,3 st.  nad horyzontem' \
    'POR    niedostępny  pod horyzontem')" \
  '^$' -- --separator , --exact --heading 90 54 30 N 18 40 E

check "exact angles and bearings in JSON, heading with a comma" 0 \
  '{"latitude":{"degrees":"54","minutes":"30","line":"54 st. 30 min. North"},"longitude":{"degrees":"18","minutes":"40","line":"18 st. 40 min. East"},"satellites":[{"name":"AOR-E","available":true,"elevation":21,"azimuth":214,"warning":false,"relative_bearing":123.5,"exact":{"elevation":20.6,"azimuth":219.8,"relative_bearing":129.3},"above_horizon":true},{"name":"POR","available":false,"above_horizon":false}]}' \
  '^$' -- --json --separator , --exact --heading 90,5 --satellite AOR-E --satellite POR 54 30 N 18 40 E

check "enabled but below the horizon, no window" 0 \
  '{"latitude":{"degrees":"54","minutes":"30","line":"54 st. 30 min. North"},"longitude":{"degrees":"16","minutes":"00","line":"16 st. 00 min. West"},"satellites":[{"name":"IOR","available":true,"elevation":null,"azimuth":null,"warning":true,"exact":{"elevation":-3.2,"azimuth":97.7},"above_horizon":false}]}' \
  '^$' -- --json --separator . --exact --satellite IOR 54 30 N 16 00 W

check "bearing without exact angles" 0 \
  '{"latitude":{"degrees":"54","minutes":"30","line":"54 st. 30 min. North"},"longitude":{"degrees":"16","minutes":"00","line":"16 st. 00 min. West"},"satellites":[{"name":"AOR-E","available":true,"elevation":31,"azimuth":179,"warning":false,"relative_bearing":189.0},{"name":"IOR","available":true,"elevation":null,"azimuth":null,"warning":true,"relative_bearing":null}]}' \
  '^$' -- --json --separator , --heading=350 --satellite IOR --satellite AOR-E 54 30 N 16 00 W

check "exact angles from the replaced position" 0 \
  '{"latitude":{"degrees":"80","minutes":"59,9","line":"80 st. 59,9 min. South"},"longitude":{"degrees":"180","minutes":"60","line":"180 st. 60 min. West"},"satellites":[{"name":"IOR","available":false,"above_horizon":false},{"name":"POR","available":true,"elevation":null,"azimuth":null,"warning":true,"exact":{"elevation":0.3,"azimuth":359.0},"above_horizon":true}]}' \
  '^$' -- --json --separator , --exact --satellite IOR --satellite POR 95 60,5 S 181 60 W

for heading in 361 -0,5 abc 90.5 ''; do
  check "bad heading <$heading>" 2 '' '^inmarsat-lookangle: kurs musi być liczbą od 0 do 360' \
    -- --separator , --heading "$heading" 54 30 N 18 40 E
done

check "unreadable word" 1 '' '^inmarsat-lookangle: Wystąpił błąd podczas wprowadzania pozycji !!! \(30\.5\)$' \
  -- --separator , 54 30.5 N 18 40 E
check "word too long" 1 '' 'Wystąpił błąd podczas wprowadzania pozycji !!! \(054\)$' \
  -- --separator , 054 30 N 18 40 E
check "option-like word" 2 '' '^inmarsat-lookangle: .*-5' -- 54 30 N -5 0 E
check "too few words" 2 '' 'Użycie' -- 54 30 N 18 40
check "a seventh word" 2 '' '^inmarsat-lookangle: potrzeba sześciu słów pozycji' -- --separator , 54 30 N 18 40 E 7
check "unknown option" 2 '' '^inmarsat-lookangle: nieznana opcja: --bogus'$'\n''Użycie' -- --bogus 54 30 N 18 40 E
for heading in 0 360; do
  check "heading $heading, the ends of the range" 0 \
    "$(printf '%s\n' 'Szerokość: 54 st. 30 min. North' 'Długość:   18 st. 40 min. East' \
      'IOR    elewacja 15 st.  azymut 137 st.  od dziobu 137,0 st.')" \
    '^$' -- --separator , --heading "$heading" --satellite IOR 54 30 N 18 40 E
done
control=$(printf '\001')
check "a control character as separator, escaped in JSON" 0 \
  '{"latitude":{"degrees":"54","minutes":"30\u00015","line":"54 st. 30\u00015 min. North"},"longitude":{"degrees":"18","minutes":"40","line":"18 st. 40 min. East"},"satellites":[{"name":"IOR","available":true,"elevation":15,"azimuth":137,"warning":false}]}' \
  '^$' -- --separator "$control" --json --satellite IOR 54 "30${control}5" N 18 40 E
check "bad hemisphere" 2 '' 'W lub E' -- 54 30 N 18 40 N
check "unknown satellite" 2 '' 'GPS' -- --satellite GPS 54 30 N 18 40 E
check "long separator" 2 '' 'separator' -- --separator ,, 54 30 N 18 40 E
invalid=($'\xc0\xae' $'\xed\xa0\x80' '')
# Windows hands the arguments over as UTF-16, which cannot hold a stray byte
# (Wine turns one into U+FFFD, a character); there the tool refuses a lone
# surrogate instead.
[ "$system" = Linux ] && invalid+=($'\xff' $'\xc3')
for separator in "${invalid[@]}"; do
  check "separator that is no UTF-8 character <$separator>" 2 '' 'separator musi być jednym znakiem' \
    -- --separator "$separator" --json 54 "30${separator}5" N 18 40 E
done

# Any separator that is one character gives JSON that a JSON reader takes.
for separator in $'\xc2\xb7' $'\xd9\xab' '"' '\'; do
  out=$("$tool" --json --separator "$separator" 54 "30${separator}5" N 18 40 E)
  if ! printf '%s' "$out" | python3 -c 'import json, sys; json.loads(sys.stdin.buffer.read().decode("utf-8"))'; then
    echo "FAIL separator <$separator>: invalid JSON <$out>"
    failures=$((failures + 1))
  fi
done
check "version" 0 "inmarsat-lookangle $2" '^$' -- --version

# Without --separator, the system's regional separator, as the windows take it.
for regional in "pl_PL.UTF-8 ," "C.UTF-8 ."; do
  locale=${regional% *} point=${regional#* }
  LC_ALL=$locale check "regional separator of $locale" 0 \
    "$(printf '%s\n' 'Szerokość: 54 st. 30 min. North' 'Długość:   18 st. 40 min. East' \
      "IOR    elewacja 15 st.  azymut 137 st.  od dziobu 46${point}5 st.")" \
    '^$' -- --heading "90${point}5" --satellite IOR 54 30 N 18 40 E
done
# A locale that Linux does not have gives the C library's full stop. (Windows
# settings always name a locale the system has.)
if [ "$system" = Linux ]; then
  {  # (bash itself warns that it cannot use the locale)
    LC_ALL=pl_PL.UTF-8@missing check "regional separator of a missing locale" 2 '' 'kurs musi być liczbą' \
      -- --heading 90,5 54 30 N 18 40 E
  } 2>/dev/null
fi

# The antenna's installation: blockage zones, the mask and a satellite list,
# judged on the true angles. From the reference position AOR-E stands at
# 20.6° and 219.8°, IOR at 15.5° and 128.3°, AOR-W at 1.3°, POR below the
# horizon.
check "zones and a mask in JSON" 0 \
  '{"latitude":{"degrees":"54","minutes":"30","line":"54 st. 30 min. North"},"longitude":{"degrees":"18","minutes":"40","line":"18 st. 40 min. East"},"satellites":[{"name":"AOR-E","available":true,"elevation":21,"azimuth":214,"warning":false,"relative_bearing":124.0,"exact":{"elevation":20.6,"azimuth":219.8,"relative_bearing":129.8},"above_horizon":true,"usable":false,"blocked_by":"Komin","below_mask":false},{"name":"AOR-W","available":true,"elevation":5,"azimuth":235,"warning":true,"relative_bearing":145.0,"exact":{"elevation":1.3,"azimuth":255.8,"relative_bearing":165.8},"above_horizon":true,"usable":false,"blocked_by":null,"below_mask":true},{"name":"IOR","available":true,"elevation":15,"azimuth":137,"warning":false,"relative_bearing":47.0,"exact":{"elevation":15.5,"azimuth":128.3,"relative_bearing":38.3},"above_horizon":true,"usable":true,"blocked_by":null,"below_mask":false},{"name":"POR","available":false,"exact":{"elevation":-39.6,"azimuth":24.8,"relative_bearing":294.8},"above_horizon":false,"usable":false,"blocked_by":null,"below_mask":true}],"recommended":"IOR","recommended_reason":null}' \
  '^$' -- --json --separator , --heading 90 --zone 120-140@30:Komin --mask 7.5 54 30 N 18 40 E

# The edges, all on the side of use: a zone's sector holds both its edges,
# a satellite at the zone's elevation or at the mask is not held back.
aor_e='AOR-E  elewacja 21 st.  azymut 214 st.  od dziobu 214,0 st.  dokładnie 20,6 st. / 219,8 st.  od dziobu 219,8 st.'
for case in "200-230@20.6|do użycia|Satelita do użycia: AOR-E" \
            "200-230@20.7|w strefie „strefa 1”|Satelita do użycia: IOR" \
            "219.8-230|w strefie „strefa 1”|Satelita do użycia: IOR" \
            "219.9-230|do użycia|Satelita do użycia: AOR-E" \
            "100-219.8|w strefie „strefa 1”|Brak satelity do użycia: AOR-E w strefie „strefa 1”, AOR-W poniżej maski 5°, IOR w strefie „strefa 1”, POR pod horyzontem"; do
  IFS='|' read -r zone verdict recommended <<<"$case"
  check "zone $zone" 0 "$(printf '%s\n' 'Szerokość: 54 st. 30 min. North' 'Długość:   18 st. 40 min. East' \
    "$aor_e  $verdict" "$recommended")" '^$' -- --separator , --heading 0 --satellite AOR-E --zone "$zone" 54 30 N 18 40 E
done
for case in "20.6|do użycia|Satelita do użycia: AOR-E" \
            "20.7|poniżej maski 20,7°|Brak satelity do użycia: AOR-E poniżej maski 20,7°, AOR-W poniżej maski 20,7°, IOR poniżej maski 20,7°, POR pod horyzontem"; do
  IFS='|' read -r mask verdict recommended <<<"$case"
  check "mask $mask" 0 "$(printf '%s\n' 'Szerokość: 54 st. 30 min. North' 'Długość:   18 st. 40 min. East' \
    "AOR-E  elewacja 21 st.  azymut 214 st.  dokładnie 20,6 st. / 219,8 st.  $verdict" "$recommended")" \
    '^$' -- --separator , --satellite AOR-E --mask "$mask" 54 30 N 18 40 E
done
check "zones without a heading: by elevation alone" 0 \
  "$(printf '%s\n' 'Szerokość: 54 st. 30 min. North' 'Długość:   18 st. 40 min. East' \
    'IOR    elewacja 15 st.  azymut 137 st.  dokładnie 15,5 st. / 128,3 st.  do użycia' \
    'Satelita do użycia: AOR-E (tylko według elewacji: bez kursu statku strefy blokady nie są oceniane)')" \
  '^$' -- --separator , --satellite IOR --zone 0-359.9 54 30 N 18 40 E

list=$(mktemp)
trap 'rm -f "$list"' EXIT
printf '# Our own list\r\n\r\nIOR 64.5\r\n  Alphasat -25 since 2013\r\n' >"$list"
check "a satellite list: a region with the calculator's figures, another without" 0 \
  '{"latitude":{"degrees":"54","minutes":"30","line":"54 st. 30 min. North"},"longitude":{"degrees":"18","minutes":"40","line":"18 st. 40 min. East"},"satellites":[{"name":"IOR","available":true,"elevation":15,"azimuth":137,"warning":false,"exact":{"elevation":15.5,"azimuth":128.3},"above_horizon":true,"usable":true,"blocked_by":null,"below_mask":false},{"name":"Alphasat","available":false,"exact":{"elevation":16.5,"azimuth":229.6},"above_horizon":true,"usable":true,"blocked_by":null,"below_mask":false}],"recommended":"Alphasat","recommended_reason":null}' \
  '^$' -- --json --satellite-list "$list" 54 30 N 18 40 E
check "a satellite of the list as text" 0 \
  "$(printf '%s\n' 'Szerokość: 54 st. 30 min. North' 'Długość:   18 st. 40 min. East' \
    'Alphasat  poza kalkulatorem  dokładnie 16,5 st. / 229,6 st.  do użycia' 'Satelita do użycia: Alphasat')" \
  '^$' -- --separator , --satellite-list "$list" --satellite alphasat 54 30 N 18 40 E

# Wrong usage (2) and a list that cannot be read (1), in words.
zones=(); for z in 1 2 3 4 5 6 7 8 9; do zones+=(--zone "$z-$((z + 1))"); done
for case in "--zone|10-10|początek i koniec sektora są równe" \
            "--zone|350-10@95:Maszt|elewacja 95 leży poza zakresem" \
            "--zone|350,5-10|nie jest liczbą stopni" \
            "--zone|350-10:|brak nazwy strefy" \
            "--mask|7,5|z kropką przed ułamkiem" \
            "--mask|31|od 0 do 30 stopni" \
            "--satellite-list||brak nazwy pliku"; do
  IFS='|' read -r option value words <<<"$case"
  check "$option <$value>" 2 '' "^inmarsat-lookangle: .*$words.*"$'\n''Użycie' -- "$option" "$value" 54 30 N 18 40 E
done
check "nine zones" 2 '' 'najwyżej 8' -- "${zones[@]}" 54 30 N 18 40 E
check "a satellite not on the list" 2 '' '^inmarsat-lookangle: nieznany satelita: POR' \
  -- --satellite-list "$list" --satellite POR 54 30 N 18 40 E
printf 'IOR 64.5\n\n178 POR\n' >"$list"
check "a list line without a name" 1 '' "^inmarsat-lookangle: Lista satelitów $list, wiersz 3: Wiersz zaczyna się od liczby" \
  -- --satellite-list "$list" 54 30 N 18 40 E
printf 'IOR 64.5\nior 65\n' >"$list"
check "a satellite twice" 1 '' "^inmarsat-lookangle: Lista satelitów $list, wiersz 2: Satelita „ior” jest już na liście" \
  -- --satellite-list "$list" 54 30 N 18 40 E
printf '# nothing\n' >"$list"
check "a list without a satellite" 1 '' "^inmarsat-lookangle: Lista satelitów $list: Na liście nie ma żadnego satelity" \
  -- --satellite-list "$list" 54 30 N 18 40 E
check "a list that does not exist" 1 '' '^inmarsat-lookangle: nie można otworzyć pliku listy satelitów' \
  -- --satellite-list "$list.none" 54 30 N 18 40 E

if [ "$failures" -eq 0 ]; then echo "inmarsat-lookangle: all checks passed"; fi
exit $((failures > 0))
