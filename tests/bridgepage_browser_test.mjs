// The bridge page in a real browser (Debian's chromium through puppeteer-core)
// against the real program: `inmarsat-b --web 127.0.0.1:PORT --nmea udp:...`,
// fed NMEA sentences over UDP by the test, so that the ship's data changes,
// stops and comes back at will.
//
// Environment: INMARSAT_B the program, INMARSAT_CHROMIUM the browser,
// INMARSAT_PUPPETEER the folder that scripts/install-deps.sh installs
// puppeteer-core into. Run with `node --test`.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import dgram from "node:dgram";
import fs from "node:fs";
import http from "node:http";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";

const program = process.env.INMARSAT_B;
const chromium = process.env.INMARSAT_CHROMIUM;
const puppeteerFolder = process.env.INMARSAT_PUPPETEER;
for (const [name, file] of [["INMARSAT_B", program], ["INMARSAT_CHROMIUM", chromium],
  ["INMARSAT_PUPPETEER", puppeteerFolder && path.join(puppeteerFolder, "node_modules", "puppeteer-core")]])
  if (!file || !fs.existsSync(file))
    throw new Error(`${name}: ${file || "not set"} is missing (scripts/install-deps.sh installs chromium and puppeteer-core)`);
const puppeteer = createRequire(path.join(puppeteerFolder, "node_modules", "/"))("puppeteer-core");

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function until(what, check, timeoutMs = 8000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

// GET /state.json on a connection of its own, closed after it: the
// program takes only a few connections from one address, and the
// browser's are counted with these.
function getState(url) {
  return new Promise((resolve, reject) => {
    const request = http.get(url + "state.json", { agent: false, headers: { Connection: "close" } }, (answer) => {
      let body = "";
      answer.setEncoding("utf8");
      answer.on("data", (chunk) => (body += chunk));
      answer.on("end", () => {
        if (answer.statusCode !== 200) return reject(new Error(`state.json: ${answer.statusCode}`));
        try {
          resolve(JSON.parse(body));
        } catch (error) {
          reject(error);
        }
      });
    });
    request.on("error", reject);
    request.setTimeout(3000, () => request.destroy(new Error("state.json: no answer")));
  });
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// ------------------------------------------------------------ NMEA over UDP

function sentence(body) {
  let sum = 0;
  for (const c of Buffer.from(body, "latin1")) sum ^= c;
  return `$${body}*${sum.toString(16).toUpperCase().padStart(2, "0")}\r\n`;
}

function nmeaAngle(value, degreeDigits) {
  const a = Math.abs(value);
  const d = Math.floor(a);
  return String(d).padStart(degreeDigits, "0") + ((a - d) * 60).toFixed(3).padStart(6, "0");
}

// One epoch now: RMC, then a gyro's HDT.
function epoch({ latitude, longitude, heading }) {
  const t = new Date();
  const two = (n) => String(n).padStart(2, "0");
  const time = `${two(t.getUTCHours())}${two(t.getUTCMinutes())}${two(t.getUTCSeconds())}.00`;
  const date = `${two(t.getUTCDate())}${two(t.getUTCMonth() + 1)}${two(t.getUTCFullYear() % 100)}`;
  return sentence(`GPRMC,${time},A,${nmeaAngle(latitude, 2)},${latitude < 0 ? "S" : "N"},` +
      `${nmeaAngle(longitude, 3)},${longitude < 0 ? "W" : "E"},12.5,86.0,${date},,,A`) +
    sentence(`HEHDT,${heading.toFixed(1)},T`);
}

// Sends the ship's data twice a second until stopped; `ship` may change.
class Feeder {
  constructor(port, ship) {
    this.port = port;
    this.ship = { ...ship };
    this.socket = dgram.createSocket("udp4");
    this.timer = null;
  }
  start() {
    if (this.timer) return;
    const send = () => this.socket.send(epoch(this.ship), this.port, "127.0.0.1");
    send();
    this.timer = setInterval(send, 500);
  }
  stop() {
    clearInterval(this.timer);
    this.timer = null;
  }
  close() {
    this.stop();
    this.socket.close();
  }
}

const gdansk = { latitude: 54.5085, longitude: 18.6705, heading: 0 };

// ------------------------------------------------------------ the program

// Every program started, ended when the tests end however they went.
const running = new Set();
process.on("exit", () => {
  for (const child of running) child.kill("SIGKILL");
});

// The program on its own ports and settings folder, fed by a Feeder.
class Program {
  static async start({ language = "pl", ship = gdansk, route = null } = {}) {
    const self = new Program();
    self.folder = fs.mkdtempSync(path.join(os.tmpdir(), "bridgepage-test-"));
    fs.mkdirSync(path.join(self.folder, "runtime"), { mode: 0o700 });
    fs.mkdirSync(path.join(self.folder, "inmarsat-b"));
    fs.writeFileSync(path.join(self.folder, "inmarsat-b", "inmarsat-b.conf"),
      "[pointing]\nmask=5\nzone=300-330@15:Komin\n");
    self.port = await freePort();
    self.udpPort = await freePort();
    self.language = language;
    self.route = null;
    if (route) {
      // The route files that scripts/route-files.py writes.
      execFileSync("python3", [fileURLToPath(new URL("../scripts/route-files.py", import.meta.url)), self.folder]);
      self.route = path.join(self.folder, route);
    }
    self.feeder = new Feeder(self.udpPort, ship);
    try {
      await self.run();
    } catch (error) {
      await self.stop();
      throw error;
    }
    self.feeder.start();
    return self;
  }
  get url() {
    return `http://127.0.0.1:${this.port}/`;
  }
  async run() {
    this.output = "";
    this.child = spawn(program, ["--web", `127.0.0.1:${this.port}`, "--nmea", `udp:127.0.0.1:${this.udpPort}`,
      "--language", this.language, ...(this.route ? ["--route", this.route] : [])], {
      env: { ...process.env, QT_QPA_PLATFORM: "offscreen", LC_ALL: "pl_PL.UTF-8", XDG_CONFIG_HOME: this.folder,
        XDG_RUNTIME_DIR: path.join(this.folder, "runtime") },
      stdio: ["ignore", "pipe", "pipe"],
    });
    running.add(this.child);
    this.child.on("exit", () => running.delete(this.child));
    this.child.stdout.on("data", (d) => (this.output += d));
    this.child.stderr.on("data", (d) => (this.output += d));
    this.exited = new Promise((resolve) => this.child.on("exit", resolve));
    await until(`the program's page on port ${this.port}`, async () => {
      if (this.child.exitCode !== null) throw new Error(`the program ended: ${this.output}`);
      try {
        return Boolean(await getState(this.url));
      } catch {
        return false;
      }
    }, 30000);
  }
  async state() {
    return getState(this.url);
  }
  async kill() {
    this.child.kill("SIGKILL");
    await this.exited;
  }
  async stop() {
    this.feeder.close();
    if (this.child && this.child.exitCode === null && this.child.signalCode === null) {
      this.child.kill("SIGTERM");
      await Promise.race([this.exited, sleep(3000)]);
      if (this.child.exitCode === null && this.child.signalCode === null) this.child.kill("SIGKILL");
    }
    fs.rmSync(this.folder, { recursive: true, force: true });
  }
}

// ------------------------------------------------------------ the browser

let browser;

before(async () => {
  browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [],
  });
});

after(async () => {
  await browser?.close();
});

// A page in a browser context of its own (its own storage and connections,
// all closed by page.done()).
async function newPage() {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.done = () => context.close();
  return page;
}

// The page loaded, with everything that goes wrong in it counted: console
// errors, errors thrown, failed requests and error answers.
async function openPage(url, { width = 360, height = 740, scheme = null } = {}) {
  const page = await newPage();
  await page.setViewport({ width, height });
  page.problems = [];
  // With the address it came from: a resource that failed names none in its text.
  page.on("console", (m) => m.type() === "error" &&
    page.problems.push(`console: ${m.text()}${m.location()?.url ? ` (${m.location().url})` : ""}`));
  page.on("pageerror", (e) => page.problems.push(`error: ${e.message}`));
  page.on("requestfailed", (r) => page.problems.push(`failed: ${r.url()} ${r.failure()?.errorText}`));
  page.on("response", (r) => r.status() >= 400 && page.problems.push(`answer ${r.status()}: ${r.url()}`));
  if (scheme !== null)
    await page.evaluateOnNewDocument((s) => localStorage.setItem("inmarsat-b.scheme", s), scheme);
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(() => document.querySelectorAll("#satellites tr").length > 0, { timeout: 8000 });
  return page;
}

const text = (page, selector) => page.$eval(selector, (e) => e.textContent.trim());
const bannerText = (page) => page.$eval("#banner", (e) => (e.hidden ? "" : e.textContent));

// Each satellite's place on the screen: its angle clockwise from the top.
const screenAngles = (page) => page.$$eval(".sky-svg .sat", (groups) => Object.fromEntries(groups.map((g) => {
  const [x, y] = g.getAttribute("transform").match(/-?[\d.]+/g).map(Number);
  return [g.dataset.name, ((Math.atan2(x, -y) * 180) / Math.PI + 360) % 360];
})));

const angleBetween = (a, b) => Math.abs((((a - b) % 360) + 540) % 360 - 180);

// The table as [name, elevation text] pairs.
const tableRows = (page) => page.$$eval("#satellites tr", (rows) =>
  rows.map((r) => [r.querySelector("th").firstChild.textContent.trim(), r.querySelectorAll("td")[0].textContent]));

const polishDegrees = (value) => (Math.round(value * 10) / 10).toFixed(1).replace(".", ",").replace(/^-0,0$/, "0,0") + "°";

// ------------------------------------------------------------ the cases

// The cases with programs of their own run side by side; those sharing
// one program, one after another.
describe("the bridge page", { concurrency: true }, () => {
  describe("against a program fed live data", { concurrency: 1 }, () => {
    let prog;
    before(async () => {
      prog = await Program.start();
      await until("a fresh fix and heading", async () => {
        const state = await prog.state();
        return state.fix?.fresh && state.heading?.fresh;
      });
    });
    after(async () => prog?.stop());

    test("loads with no error and no failed request, and shows the satellite to use", async () => {
      const page = await openPage(prog.url);
      const state = await prog.state();
      const favicon = await page.evaluate(async () => {
        const icon = document.querySelector("link[rel=icon]");
        const answer = await fetch(icon.href);
        return [answer.status, answer.headers.get("content-type")];
      });
      assert.deepEqual(favicon, [200, "image/svg+xml"]);
      assert.ok(state.recommendation.satellite, "off Gdańsk a satellite is to be used");
      assert.equal(await text(page, "#use-name"), state.recommendation.satellite);
      assert.equal(await text(page, "#use-text"), state.recommendation.text);
      assert.equal(await page.$eval("html", (e) => e.lang), "pl");
      // The sky view: a dot for each satellite, the one to use ringed, its name beside it, the bow up.
      const sky = await page.$eval(".sky-svg", (svg) => ({
        dots: svg.querySelectorAll(".dot").length,
        ringed: [...svg.querySelectorAll(".to-use")].map((r) => r.parentNode.dataset.name),
        names: [...svg.querySelectorAll(".sat-label")].map((t) => t.textContent),
        bow: svg.querySelector(".bow-label")?.textContent,
        rings: svg.querySelectorAll(".ring").length,
        mask: svg.querySelectorAll(".mask-ring").length,
        zones: svg.querySelectorAll(".zone").length,
      }));
      assert.equal(sky.zones, 1);
      assert.equal(state.zones.length, 1);
      assert.equal(sky.dots, state.satellites.length);
      assert.deepEqual(sky.ringed, [state.recommendation.satellite]);
      assert.deepEqual(sky.names.sort(), state.satellites.map((s) => s.name).sort());
      assert.equal(sky.bow, "DZIÓB");
      assert.deepEqual([sky.rings, sky.mask], [3, 1]);
      // Its text twin says the same in words.
      const words = await page.$eval("#sky-words", (e) => e.textContent);
      assert.match(words, /dziób u góry/);
      for (const s of state.satellites) assert.ok(words.includes(`${s.name}: elewacja ${polishDegrees(s.elevation)}`), words);
      // The table, the position and its age.
      assert.deepEqual(await tableRows(page), state.satellites.map((s) => [s.name, polishDegrees(s.elevation)]));
      assert.equal(await text(page, "#position"), state.fix.text.replace(/\s+/g, " "));
      assert.match(await text(page, "#position-age"), /^\d+ s temu$/);
      assert.equal(await bannerText(page), "");
      assert.deepEqual(page.problems, []);
      await page.done();
    });

    test("follows the ship: a new heading turns the sky view, a new position changes the elevations", async () => {
      const page = await openPage(prog.url);
      const heading = (await prog.state()).heading.true;
      const before = await screenAngles(page);
      assert.ok(Object.keys(before).length >= 3);
      prog.feeder.ship.heading = 90;
      // Bow up: the sky turns the other way round by as much as the ship did.
      const turned = (now) => Object.keys(before).every((name) =>
        angleBetween(now[name], before[name] - (90 - heading)) < 1.5);
      await until("the sky view turned", async () => turned(await screenAngles(page)));
      assert.equal(await text(page, "#heading"), "90,0°");

      const rowsBefore = await tableRows(page);
      prog.feeder.ship.latitude = -20;
      prog.feeder.ship.longitude = 60;
      await until("elevations for the new position", async () => {
        const state = await prog.state();
        return state.fix?.latitude < -19 && JSON.stringify(await tableRows(page)) ===
          JSON.stringify(state.satellites.map((s) => [s.name, polishDegrees(s.elevation)]));
      });
      assert.notDeepEqual(await tableRows(page), rowsBefore);
      assert.deepEqual(page.problems, []);
      await page.done();
    });

    test("night: dark and red, nothing bright, no blue, no white", async () => {
      const page = await openPage(prog.url, { width: 1280, height: 800, scheme: "night" });
      assert.equal(await page.$eval("html", (e) => e.dataset.scheme), "night");
      const shot = await page.screenshot({ encoding: "binary", type: "png" });
      // Every pixel of the shot, decoded by the browser itself.
      const worst = await page.evaluate(async (bytes) => {
        const bitmap = await createImageBitmap(new Blob([new Uint8Array(bytes)], { type: "image/png" }));
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext("2d");
        context.drawImage(bitmap, 0, 0);
        const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
        const worst = { red: 0, green: 0, blue: 0 };
        for (let i = 0; i < data.length; i += 4) {
          worst.red = Math.max(worst.red, data[i]);
          worst.green = Math.max(worst.green, data[i + 1]);
          worst.blue = Math.max(worst.blue, data[i + 2]);
        }
        return worst;
      }, [...shot]);
      assert.ok(worst.red <= 220, `too bright: ${JSON.stringify(worst)}`);
      assert.ok(worst.green <= 80 && worst.blue <= 48, `not red alone: ${JSON.stringify(worst)}`);
      assert.deepEqual(page.problems, []);
      await page.done();
    });

    test("the scheme: Auto follows the program's mode, the user's choice wins and is kept", async () => {
      const state = await prog.state();
      // The program gives a mode only from Signal K: here the stream is
      // answered with the program's own state and a mode, once.
      const page = await newPage();
      let mode = "night";
      await page.setRequestInterception(true);
      page.on("request", (request) => {
        if (!request.url().endsWith("/events")) return request.continue();
        request.respond({
          status: 200, contentType: "text/event-stream",
          body: `retry: 60000\nevent: state\ndata: ${JSON.stringify({ ...state, mode })}\n\n`,
        });
      });
      const scheme = () => page.$eval("html", (e) => e.dataset.scheme);
      await page.goto(prog.url);
      await until("the night scheme from the mode", async () => (await scheme()) === "night");
      // Chosen on the page: kept, and ahead of the mode, from the first paint on.
      await page.click("input[value=dusk]");
      assert.equal(await scheme(), "dusk");
      mode = "day";
      await page.reload();
      assert.equal(await page.evaluate(() => document.documentElement.dataset.scheme), "dusk");
      await sleep(300);
      assert.equal(await scheme(), "dusk");
      assert.equal(await page.$eval("input[value=dusk]", (e) => e.checked), true);
      // Back to Auto: the mode again, and the last mode known before the first state.
      await page.click("input[value=auto]");
      assert.equal(await scheme(), "day");
      mode = "night";
      await page.reload();
      await until("the night scheme again", async () => (await scheme()) === "night");
      mode = null;
      await page.reload();
      await until("day without a mode", async () => (await scheme()) === "day");
      await page.done();
    });
  });

  test("says the data is stale when the sentences stop, and live when they resume", async () => {
    const prog = await Program.start();
    try {
      const page = await openPage(prog.url);
      await until("a fresh fix", async () => (await prog.state()).fix?.fresh);
      assert.equal(await bannerText(page), "");
      prog.feeder.stop();
      let shown = "";
      const banner = await until("the stale banner", async () => {
        shown = await bannerText(page);
        return /^Dane nieaktualne: pozycja sprzed \d+ s$/.test(shown) && shown;
      }, 15000).catch(async (error) => {
        const fix = JSON.stringify((await prog.state().catch(() => ({}))).fix);
        throw new Error(`${error.message}; the banner: "${shown}"; the program's fix: ${fix}`);
      });
      assert.ok(Number(banner.match(/(\d+) s$/)[1]) >= 10, banner);
      assert.equal(await page.$eval("body", (b) => b.classList.contains("stale")), true);
      assert.ok(Number(await page.$eval("#use-name", (e) => getComputedStyle(e).opacity)) < 0.6);
      // The age keeps counting.
      const age = async () => Number((await text(page, "#position-age")).match(/^(\d+)/)[1]);
      const first = await age();
      await until("the age counting on", async () => (await age()) >= first + 1, 3000);
      prog.feeder.start();
      await until("live again", async () => (await bannerText(page)) === "");
      assert.equal(await page.$eval("body", (b) => b.classList.contains("stale")), false);
      assert.deepEqual(page.problems, []);
      await page.done();
    } finally {
      await prog.stop();
    }
  });

  test("says that the program is hung or gone, and comes back by itself when it is started again", async () => {
    const prog = await Program.start();
    try {
      const page = await openPage(prog.url);
      // Hung: the stream stays open but says nothing; 5 s of quiet is no connection.
      prog.child.kill("SIGSTOP");
      const stopped = Date.now();
      await until("no connection to a hung program", async () =>
        (await bannerText(page)).startsWith("Brak połączenia z programem"), 8000);
      // A beat comes every 2 s: not before 3 s of the stop, and by 5 s past the last beat.
      const quiet = Date.now() - stopped;
      assert.ok(quiet >= 2500 && quiet < 7000, `${quiet} ms`);
      prog.child.kill("SIGCONT");
      await until("the program heard again", async () => (await bannerText(page)) === "", 5000);
      await prog.kill();
      const gone = Date.now();
      await until("the no-connection banner", async () =>
        /^Brak połączenia z programem — dane sprzed \d+ s$/.test(await bannerText(page)), 2000);
      assert.ok(Date.now() - gone < 2000);
      assert.equal(await page.$eval("body", (b) => b.classList.contains("offline")), true);
      const age = async () => Number((await bannerText(page)).match(/(\d+) s$/)[1]);
      const first = await age();
      await until("the banner's age counting on", async () => (await age()) >= first + 1, 3000);
      // Started again on the same port, with the ship turned: the page takes the new state by itself.
      prog.feeder.ship.heading = 200;
      await prog.run();
      await until("connected again", async () => (await bannerText(page)) === "" &&
        (await text(page, "#heading")) === "200,0°", 10000);
      assert.equal(await page.$eval("body", (b) => b.classList.contains("offline")), false);
      // The dropped stream is the only thing that failed.
      assert.deepEqual(page.problems.filter((p) => !/\/events\b/.test(p)), []);
      await page.done();
    } finally {
      await prog.stop();
    }
  });

  test("speaks English when the program does, and shows the voyage plan's next hand-over", async () => {
    const prog = await Program.start({ language: "en", route: "channel-singapore.rtz" });
    try {
      await until("a fresh heading", async () => (await prog.state()).heading?.fresh);
      const page = await openPage(prog.url, { width: 1280, height: 800 });
      const state = await prog.state();
      assert.equal(state.language, "en");
      assert.equal(await page.$eval("html", (e) => e.lang), "en");
      assert.equal(await text(page, ".use-label"), "Satellite to use");
      assert.equal(await page.title(), "INMARSAT B — bridge");
      assert.deepEqual(await page.$$eval("thead th", (t) => t.map((e) => e.textContent)),
        ["Satellite", "Elevation", "From the bow", "State"]);
      assert.match(await text(page, "#position-age"), /^\d+ s ago$/);
      // Figures keep the regional separator in English too, as in the program.
      assert.equal(state.separator, ",");
      assert.deepEqual((await tableRows(page)).map((row) => row[1]), state.satellites.map((s) => polishDegrees(s.elevation)));
      assert.equal(await text(page, ".sky-svg .bow-label"), "BOW");
      assert.match(await page.$eval("#sky-words", (e) => e.textContent), /Sky view: bow up/);
      // The route's first hand-over, months ahead; no stretch without a satellite on it.
      const handover = state.voyage.handover;
      assert.equal(await text(page, "#handover-row dt"), "Next hand-over");
      assert.match(await text(page, "#handover .when"),
        new RegExp(`^in \\d+ d( \\d+ h)?: ${handover.from} → ${handover.to}$`));
      assert.match(await text(page, "#handover .where"), /^\d\d\.\d\d\. \d\d:\d\d UTC, /);
      assert.ok((await text(page, "#handover .where")).endsWith(handover.where));
      assert.equal(state.voyage.gap, null);
      assert.equal(await page.$eval("#gap-row", (e) => e.hidden), true);
      assert.deepEqual(page.problems, []);
      await page.done();
    } finally {
      await prog.stop();
    }
  });
});
