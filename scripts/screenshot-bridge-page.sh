#!/usr/bin/env bash
# Takes docs/screenshots/bridge-page-{day,dusk,night}-{phone,tablet}.png: the
# bridge page as Debian's chromium shows it on a phone (360×740, the whole
# page) and a tablet (1280×800, landscape), in each colour scheme, served by
# the program itself (--web) with the ship off Gdańsk fed over UDP: a gyro's
# heading, two blockage zones and the mask set. And the user's guide's
# picture of it in each language, docs/guide/{pl,en}/images/bridge-page.png:
# the tablet in day colours, 720 pixels wide.
# Needs: chromium (apt-get) and puppeteer-core (scripts/install-deps.sh).
# Usage: scripts/screenshot-bridge-page.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target inmarsat-b >/dev/null
program_file=$(realpath "$build/shell/inmarsat-b")
. scripts/cache-folder.sh
puppeteer=$(inmarsat_cache_folder)/puppeteer-core-24.43.1

scratch=$(mktemp -d)
trap 'kill ${program:-} ${feeder:-} 2>/dev/null; rm -rf "$scratch"' EXIT
mkdir -p "$scratch/inmarsat-b" "$scratch/runtime"
chmod 700 "$scratch/runtime"
cat >"$scratch/inmarsat-b/inmarsat-b.conf" <<'CONF'
[pointing]
mask=5
zone=100-125@35:Maszt
zone=300-330@15:Komin
CONF

port=$((20000 + $$ % 20000))
udp=$((port + 1))
# The ship: RMC and HDT twice a second, now.
python3 - "$udp" <<'PY' &
import socket, sys, time
def sentence(body):
    checksum = 0
    for c in body.encode():
        checksum ^= c
    return f"${body}*{checksum:02X}\r\n"
out = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
while True:
    now = time.gmtime()
    stamp, date = time.strftime("%H%M%S.00", now), time.strftime("%d%m%y", now)
    data = sentence(f"GPRMC,{stamp},A,5430.510,N,01840.230,E,12.5,86.0,{date},,,A") + sentence("HEHDT,96.0,T")
    out.sendto(data.encode(), ("127.0.0.1", int(sys.argv[1])))
    time.sleep(0.5)
PY
feeder=$!

serve() {  # serve LANGUAGE: the program serving the page in that language
  QT_QPA_PLATFORM=offscreen LC_ALL=pl_PL.UTF-8 XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch" \
    "$program_file" --language "$1" --web "127.0.0.1:$port" --nmea "udp:127.0.0.1:$udp" >"$scratch/program.log" 2>&1 &
  program=$!
  for _ in $(seq 50); do
    curl -sf "http://127.0.0.1:$port/state.json" | grep -q '"fresh":true' && break
    sleep 0.2
  done
}

mkdir -p docs/screenshots
cat >"$scratch/shoot.mjs" <<'JS'
import { createRequire } from "node:module";
const [puppeteerFolder, url, folder, only] = process.argv.slice(2);
const puppeteer = createRequire(puppeteerFolder + "/node_modules/")("puppeteer-core");
const browser = await puppeteer.launch({
  executablePath: "/usr/bin/chromium", headless: true,
  args: process.getuid() === 0 ? ["--no-sandbox"] : [],
});
// "guide": the day tablet alone, as bridge-page.png.
const schemes = only === "guide" ? ["day"] : ["day", "dusk", "night"];
const views = only === "guide" ? [["tablet", 1280, 800, 1]] : [["phone", 360, 740, 2], ["tablet", 1280, 800, 1]];
for (const scheme of schemes)
  for (const [view, width, height, scale] of views) {
    const page = await browser.newPage();
    await page.setViewport({ width, height, deviceScaleFactor: scale });
    await page.evaluateOnNewDocument((s) => localStorage.setItem("inmarsat-b.scheme", s), scheme);
    await page.goto(url);
    await page.waitForFunction(() => document.querySelectorAll("#satellites tr").length > 0);
    await new Promise((resolve) => setTimeout(resolve, 500));
    const name = only === "guide" ? "bridge-page" : `bridge-page-${scheme}-${view}`;
    await page.screenshot({ path: `${folder}/${name}.png`, fullPage: view === "phone" });
    await page.close();
  }
await browser.close();
JS
guide() {  # guide LANGUAGE: the guide's picture from the page served now
  node "$scratch/shoot.mjs" "$puppeteer" "http://127.0.0.1:$port/" "$scratch" guide
  convert "$scratch/bridge-page.png" -resize 720x -strip "docs/guide/$1/images/bridge-page.png"
}
serve pl
node "$scratch/shoot.mjs" "$puppeteer" "http://127.0.0.1:$port/" docs/screenshots
guide pl
kill "$program"; wait "$program" 2>/dev/null || true
serve en
guide en
ls docs/screenshots/bridge-page-*.png docs/guide/*/images/bridge-page.png
