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

if [ "$failures" -eq 0 ]; then echo "inmarsat-lookangle: all checks passed"; fi
exit $((failures > 0))
