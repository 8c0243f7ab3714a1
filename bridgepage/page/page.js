// The bridge page: the satellite to use, the sky view, the satellites, the
// position and the voyage plan's next events, followed live from the
// program through /events (server-sent events).
"use strict";

// The colour scheme first, before anything is painted: the user's choice
// kept in this browser, or with "auto" the program's last known mode.
const schemeKey = "inmarsat-b.scheme";
const modeKey = "inmarsat-b.mode";
const languageKey = "inmarsat-b.language";
const schemes = ["day", "dusk", "night"];

function stored(key) {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;  // storage switched off: nothing kept
  }
}

function store(key, value) {
  try {
    localStorage.setItem(key, value);
  } catch {
    // storage switched off: the choice holds until the page is left
  }
}

function chosenScheme() {
  const choice = stored(schemeKey);
  return schemes.includes(choice) ? choice : "auto";
}

function applyScheme(mode) {
  const choice = chosenScheme();
  const scheme = choice !== "auto" ? choice : schemes.includes(mode) ? mode : "day";
  const root = document.documentElement;
  for (const s of schemes) root.classList.toggle("scheme-" + s, s === scheme);
  root.dataset.scheme = scheme;
}

applyScheme(stored(modeKey));
if (stored(languageKey) === "en") document.documentElement.lang = "en";

// The page's own words, Polish first.
const texts = {
  title: { pl: "INMARSAT B — mostek", en: "INMARSAT B — bridge" },
  scheme: { pl: "Kolory", en: "Colours" },
  auto: { pl: "Auto", en: "Auto" },
  day: { pl: "Dzień", en: "Day" },
  dusk: { pl: "Zmierzch", en: "Dusk" },
  night: { pl: "Noc", en: "Night" },
  satelliteToUse: { pl: "Satelita do użycia", en: "Satellite to use" },
  none: { pl: "brak", en: "none" },
  connecting: { pl: "Łączenie z programem…", en: "Connecting to the program…" },
  usable: { pl: "dostępny", en: "usable" },
  blocked: { pl: "zasłonięty", en: "blocked" },
  belowMask: { pl: "poniżej maski", en: "below the mask" },
  belowHorizon: { pl: "pod horyzontem", en: "below the horizon" },
  position: { pl: "Pozycja", en: "Position" },
  noPosition: { pl: "brak pozycji", en: "no position" },
  heading: { pl: "Kurs", en: "Heading" },
  noHeading: { pl: "brak kursu", en: "no heading" },
  staleHeading: { pl: "%1 (nieaktualny)", en: "%1 (stale)" },
  handover: { pl: "Następna zmiana satelity", en: "Next hand-over" },
  gap: { pl: "Następna przerwa bez satelity", en: "Next stretch with no satellite" },
  handoverWhen: { pl: "%1: %2 → %3", en: "%1: %2 → %3" },
  handoverWhere: { pl: "%1, %2", en: "%1, %2" },
  gapWhen: { pl: "%1, na %2", en: "%1, for %2" },
  gapWhere: { pl: "%1, %2: %3", en: "%1, %2: %3" },
  satellite: { pl: "Satelita", en: "Satellite" },
  elevation: { pl: "Elewacja", en: "Elevation" },
  fromBow: { pl: "Od dziobu", en: "From the bow" },
  azimuth: { pl: "Azymut", en: "Azimuth" },
  state: { pl: "Stan", en: "State" },
  toUse: { pl: "do użycia", en: "to use" },
  ago: { pl: "%1 temu", en: "%1 ago" },
  inTime: { pl: "za %1", en: "in %1" },
  now: { pl: "teraz", en: "now" },
  noConnection: {
    pl: "Brak połączenia z programem — dane sprzed %1",
    en: "No connection to the program — data from %1 ago",
  },
  noConnectionYet: { pl: "Brak połączenia z programem", en: "No connection to the program" },
  stalePosition: {
    pl: "Dane nieaktualne: pozycja sprzed %1",
    en: "Stale data: the position is %1 old",
  },
  bow: { pl: "DZIÓB", en: "BOW" },
  north: { pl: "N", en: "N" },
  mask: { pl: "maska %1", en: "mask %1" },
  skyBowUp: { pl: "Widok nieba: dziób u góry, kurs %1.", en: "Sky view: bow up, heading %1." },
  skyNorthUp: {
    pl: "Widok nieba: północ u góry, brak kursu: strefy zasłonięte nie są pokazywane.",
    en: "Sky view: north up, no heading: the blockage zones are not shown.",
  },
  skyMask: { pl: "Maska elewacji %1.", en: "Elevation mask %1." },
  skyZone: {
    pl: "Strefa „%1” od %2 do %3 od dziobu, poniżej elewacji %4.",
    en: "Zone “%1” from %2 to %3 from the bow, below elevation %4.",
  },
  skySatellite: { pl: "%1: elewacja %2, azymut %3", en: "%1: elevation %2, azimuth %3" },
  skyFromBow: { pl: ", od dziobu %1", en: ", %1 from the bow" },
  skyToUse: { pl: "; satelita do użycia", en: "; satellite to use" },
};

let language = document.documentElement.lang === "en" ? "en" : "pl";

function say(key, ...values) {
  const phrase = texts[key][language];
  return phrase.replace(/%(\d)/g, (_, n) => String(values[Number(n) - 1]));
}

// ------------------------------------------------------------- numbers, times

// To a tenth, with the regional decimal separator the program uses in
// either language.
function degrees(value) {
  const rounded = Math.round(value * 10) / 10 || 0;  // no "-0,0"
  const separator = typeof state?.separator === "string" && state.separator ? state.separator : ".";
  return rounded.toFixed(1).replace(".", separator) + "°";
}

// A length of time: "37 s", "4 min", "1 h 20 min", "2 d 3 h".
function duration(seconds) {
  const s = Math.max(0, Math.round(seconds));
  if (s < 90) return s + " s";
  const minutes = Math.round(s / 60);
  if (minutes < 60) return minutes + " min";
  const hours = Math.floor(minutes / 60);
  if (hours < 48) return minutes % 60 ? `${hours} h ${minutes % 60} min` : `${hours} h`;
  const days = Math.floor(hours / 24);
  return hours % 24 ? `${days} d ${hours % 24} h` : `${days} d`;
}

function utcTime(unixSeconds) {
  const date = new Date(unixSeconds * 1000);
  const two = (n) => String(n).padStart(2, "0");
  const time = `${two(date.getUTCHours())}:${two(date.getUTCMinutes())} UTC`;
  const today = new Date();
  if (date.getUTCFullYear() === today.getUTCFullYear() && date.getUTCMonth() === today.getUTCMonth() &&
      date.getUTCDate() === today.getUTCDate())
    return time;
  return `${two(date.getUTCDate())}.${two(date.getUTCMonth() + 1)}. ${time}`;
}

// ----------------------------------------------------------------- the state

let state = null;         // the program's last state
let receivedAt = 0;       // when it came, this browser's milliseconds (performance.now)
let heardAt = 0;          // when the program last said anything (state or beat)
let connected = false;    // false from a dropped stream until the next state
const quietLimit = 5000;  // this long without a word: no connection

function secondsSince(at) {
  return (performance.now() - at) / 1000;
}

// ----------------------------------------------------------------- drawing

const svgNs = "http://www.w3.org/2000/svg";

function svg(name, attributes = {}, parent = null) {
  const element = document.createElementNS(svgNs, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
  if (parent) parent.appendChild(element);
  return element;
}

function html(name, className = "", text = "") {
  const element = document.createElement(name);
  if (className) element.className = className;
  if (text) element.textContent = text;
  return element;
}

const R = 100;             // the horizon's radius in the view's units
const belowGap = 9;        // satellites below the horizon, this far outside it
const dot = 4.5;

function radiusFor(elevation) {
  return elevation < 0 ? R + belowGap : (R * (90 - Math.min(elevation, 90))) / 90;
}

// A point at a screen bearing (clockwise from the top) and a distance from the middle.
function at(bearing, distance) {
  const a = (bearing * Math.PI) / 180;
  return [distance * Math.sin(a), -distance * Math.cos(a)];
}

const round = (v) => Math.round(v * 100) / 100;
const pointText = ([x, y]) => `${round(x)} ${round(y)}`;

function clockwiseSpan(from, to) {
  const span = (((to - from) % 360) + 360) % 360;
  return span === 0 ? 360 : span;
}

// A blockage zone: the sector from the bow bearing `from` clockwise to `to`,
// from the horizon up to its elevation.
function zonePath(zone) {
  const span = clockwiseSpan(zone.from, zone.to);
  const inner = zone.elevation >= 90 ? 0 : radiusFor(zone.elevation);
  const arc = (radius, a, b, sweep) => {
    // in two halves, so that a whole circle is drawn too
    const middle = a + (sweep ? 1 : -1) * (span / 2);
    return `A ${radius} ${radius} 0 0 ${sweep ? 1 : 0} ${pointText(at(middle, radius))} ` +
      `A ${radius} ${radius} 0 0 ${sweep ? 1 : 0} ${pointText(at(b, radius))} `;
  };
  const to = zone.from + span;
  let d = `M ${pointText(at(zone.from, R))} ` + arc(R, zone.from, to, true);
  if (inner > 0) d += `L ${pointText(at(to, inner))} ` + arc(inner, to, zone.from, false);
  else d += "L 0 0 ";
  return d + "Z";
}

// A satellite's screen bearing, or null when it has no place in this view.
function screenBearing(s, view) {
  if (!view.bowUp) return s.azimuth;
  if (typeof s.bearing === "number") return s.bearing;
  return view.heading !== null ? s.azimuth - view.heading : null;
}

// A satellite's mark at the origin of its group: a filled dot (usable), a
// square (blocked), a triangle point down (below the mask), a hollow dot
// (below the horizon).
function markShape(stateName, parent) {
  const attributes = { class: "dot " + stateName };
  switch (stateName) {
    case "blocked":
      return svg("rect", { ...attributes, x: -dot, y: -dot, width: 2 * dot, height: 2 * dot }, parent);
    case "belowMask": {
      const h = dot * 1.25;
      return svg("polygon", { ...attributes, points: `${-h},${-h * 0.8} ${h},${-h * 0.8} 0,${h}` }, parent);
    }
    default:
      return svg("circle", { ...attributes, cx: 0, cy: 0, r: dot }, parent);
  }
}

// The labels' boxes already taken, so that names do not cover one another.
function labelPlacer() {
  const taken = [];
  const overlaps = (b) => taken.some((t) => b.x < t.x + t.w && t.x < b.x + b.w && b.y < t.y + t.h && t.y < b.y + b.h);
  const limit = R + belowGap + 12;
  return {
    take(box) { taken.push(box); },
    place(candidates) {
      const inside = candidates.filter((b) => b.x > -limit - 6 && b.x + b.w < limit + 6 && b.y > -limit - 6 && b.y + b.h < limit + 6);
      const box = inside.find((b) => !overlaps(b)) || inside[0] || candidates[0];
      taken.push(box);
      return box;
    },
  };
}

function textWidth(text, size) {
  return text.length * size * 0.7;
}

function drawSky(view) {
  const root = svg("svg", {
    viewBox: "-124 -124 248 248", role: "img", "aria-labelledby": "sky-words", class: "sky-svg",
  });
  svg("circle", { class: "sky-ground", cx: 0, cy: 0, r: R }, root);

  if (view.bowUp)
    for (const zone of view.zones) svg("path", { class: "zone", d: zonePath(zone) }, root);

  for (const bearing of [0, 90])
    svg("line", { class: "cross", x1: 0, y1: -R, x2: 0, y2: R, transform: `rotate(${bearing})` }, root);
  for (const elevation of [0, 30, 60])
    svg("circle", { class: elevation === 0 ? "ring horizon" : "ring", cx: 0, cy: 0, r: radiusFor(elevation) }, root);
  svg("circle", { class: "mask-ring", cx: 0, cy: 0, r: radiusFor(view.mask) }, root);

  const labels = labelPlacer();
  const smallText = (className, text, [x, y], size = 9) => {
    const element = svg("text", { class: className, x: round(x), y: round(y), "font-size": size }, root);
    element.textContent = text;
    labels.take({ x: x - textWidth(text, size) / 2, y: y - size * 0.6, w: textWidth(text, size), h: size * 1.2 });
    return element;
  };
  // The rings' and the mask's labels on a diagonal that no zone covers.
  const free = (bearing) => !view.bowUp || !view.zones.some((z) => clockwiseSpan(z.from, bearing) <= clockwiseSpan(z.from, z.to));
  const diagonal = [45, 315, 135, 225].find(free) ?? 45;
  for (const elevation of [30, 60]) smallText("ring-label", degrees(elevation).replace(/[,.]0°/, "°"), at(diagonal, radiusFor(elevation)));
  const maskDiagonal = [135, 225, 315, 45].find((b) => free(b) && b !== diagonal) ?? 135;
  smallText("mask-label", say("mask", degrees(view.mask)), at(maskDiagonal, radiusFor(view.mask) + 4));

  if (view.bowUp)
    for (const zone of view.zones) {
      const inner = zone.elevation >= 90 ? 0 : radiusFor(zone.elevation);
      const middle = zone.from + clockwiseSpan(zone.from, zone.to) / 2;
      smallText("zone-label", zone.name, at(middle, (inner + R) / 2), 8);
    }

  // The ship: bow up, the hull along the heading line; north up, a round mark.
  if (view.bowUp) {
    svg("line", { class: "heading-line", x1: 0, y1: 0, x2: 0, y2: -R }, root);
    svg("path", { class: "ship", d: "M 0 -13 C 5 -8 6 -3 6 2 L 5 12 L -5 12 L -6 2 C -6 -3 -5 -8 0 -13 Z" }, root);
    smallText("bow-label", say("bow"), [0, -R - 8], 11);
    if (view.heading !== null) {
      const north = -view.heading;
      svg("line", { class: "north-tick", x1: 0, y1: -R + 6, x2: 0, y2: -R - 4, transform: `rotate(${round(north)})` }, root);
      let [x, y] = at(north, R + 12);
      if (Math.abs(x) < 24 && y < -R + 4) x = x >= 0 ? 28 : -28;  // off the bow's mark
      smallText("north-label", say("north"), [x, y], 11);
    }
  } else {
    svg("circle", { class: "ship", cx: 0, cy: 0, r: 5 }, root);
    smallText("north-label", say("north"), [0, -R - 8], 11);
    smallText("no-heading-label", say("noHeading"), [0, R + 18], 10);
  }

  // The day's paths, thin, above the horizon only, turned as the dots are.
  for (const s of view.satellites) {
    if (!Array.isArray(s.path) || s.path.length < 2 || (view.bowUp && view.heading === null)) continue;
    let line = [];
    const flush = () => {
      if (line.length > 1) svg("polyline", { class: "path " + s.state, points: line.join(" ") }, root);
      line = [];
    };
    for (const p of s.path) {
      if (p.elevation < 0) {
        flush();
        continue;
      }
      const bearing = view.bowUp ? p.azimuth - view.heading : p.azimuth;
      line.push(at(bearing, radiusFor(p.elevation)).map(round).join(","));
    }
    flush();
  }

  // The dots, the one to use ringed, each with its name.
  const placed = [];
  for (const s of view.satellites) {
    const bearing = screenBearing(s, view);
    if (bearing === null) continue;
    const point = at(bearing, radiusFor(s.elevation));
    const group = svg("g", { class: "sat", "data-name": s.name, transform: `translate(${pointText(point)})` }, root);
    if (s.recommended) svg("circle", { class: "to-use", cx: 0, cy: 0, r: dot + 4.5 }, group);
    markShape(s.state, group);
    labels.take({ x: point[0] - dot, y: point[1] - dot, w: 2 * dot, h: 2 * dot });
    placed.push([s, point]);
  }
  for (const [s, [x, y]] of placed) {
    const size = s.recommended ? 15 : 11.5;
    const w = textWidth(s.name, size), h = size * 1.1, off = dot + (s.recommended ? 7 : 3);
    const towardsRight = x <= 0;
    const right = { x: x + off, y: y - h / 2, w, h }, left = { x: x - off - w, y: y - h / 2, w, h };
    const above = { x: x - w / 2, y: y - off - h, w, h }, below = { x: x - w / 2, y: y + off, w, h };
    const box = labels.place(towardsRight ? [right, left, above, below] : [left, right, above, below]);
    const label = svg("text", {
      class: "sat-label " + s.state + (s.recommended ? " to-use-label" : ""),
      x: round(box.x + box.w / 2), y: round(box.y + h / 2), "font-size": size,
    }, root);
    label.textContent = s.name;
  }
  return root;
}

// The same picture in words, for a screen reader.
function skyWords(view) {
  const sentences = [];
  sentences.push(view.bowUp ? say("skyBowUp", view.heading !== null ? degrees(view.heading) : "—") : say("skyNorthUp"));
  sentences.push(say("skyMask", degrees(view.mask)));
  if (view.bowUp)
    for (const z of view.zones) sentences.push(say("skyZone", z.name, degrees(z.from), degrees(z.to), degrees(z.elevation)));
  for (const s of view.satellites) {
    let words = say("skySatellite", s.name, degrees(s.elevation), degrees(s.azimuth));
    if (typeof s.bearing === "number") words += say("skyFromBow", degrees(s.bearing));
    words += "; " + (s.stateText || say(s.state));
    if (s.recommended) words += say("skyToUse");
    sentences.push(words + ".");
  }
  return sentences;
}

// ----------------------------------------------------------------- showing

const byId = (id) => document.getElementById(id);

// Only what changed, so that a screen reader hears only news.
function setText(id, text) {
  const element = byId(id);
  if (element.textContent !== text) element.textContent = text;
}

function setLanguage(lang) {
  language = lang === "en" ? "en" : "pl";
  document.documentElement.lang = language;
  store(languageKey, language);
  for (const element of document.querySelectorAll("[data-text]")) element.textContent = say(element.dataset.text);
  document.title = say("title");
}

function showState() {
  const s = state;
  const heading = s.heading && typeof s.heading.true === "number" ? s.heading : null;
  const view = {
    bowUp: Boolean(s.bowUp),
    heading: heading ? heading.true : null,
    mask: typeof s.mask === "number" ? s.mask : 0,
    zones: Array.isArray(s.zones) ? s.zones : [],
    satellites: Array.isArray(s.satellites) ? s.satellites : [],
  };

  const recommendation = s.recommendation || {};
  setText("use-name", recommendation.satellite || say("none"));
  byId("use-name").classList.toggle("none", !recommendation.satellite);
  setText("use-text", recommendation.text || "");
  byId("use-text").removeAttribute("data-text");

  byId("sky").replaceChildren(drawSky(view));
  const words = byId("sky-words");
  words.replaceChildren(...skyWords(view).map((sentence) => html("p", "", sentence)));

  // Latitude and longitude each kept whole on its line.
  const position = s.fix ? s.fix.text.split(/\s{2,}/) : [say("noPosition")];
  if (byId("position").textContent !== position.join(" "))
    byId("position").replaceChildren(...position.flatMap((part, i) => [i ? " " : "", html("span", "coordinate", part)]));
  byId("heading").textContent = !heading ? say("noHeading")
    : heading.fresh === false ? say("staleHeading", degrees(heading.true)) : degrees(heading.true);

  byId("bearing-head").textContent = view.bowUp ? say("fromBow") : say("azimuth");
  byId("bearing-head").dataset.text = view.bowUp ? "fromBow" : "azimuth";
  const rows = view.satellites.map((sat) => {
    const row = html("tr", sat.recommended ? "to-use-row" : "");
    const name = html("th", "name", sat.name);
    name.scope = "row";
    if (sat.recommended) name.append(" ", html("span", "to-use-tag", say("toUse")));
    const bearing = view.bowUp && typeof sat.bearing === "number" ? sat.bearing : sat.azimuth;
    const stateCell = html("td", "state");
    stateCell.append(html("span", "mark " + sat.state), html("span", "", sat.stateText || say(sat.state)));
    row.append(name, html("td", "number", degrees(sat.elevation)), html("td", "number", degrees(bearing)), stateCell);
    return row;
  });
  byId("satellites").replaceChildren(...rows);
  byId("satellites").closest("section").hidden = rows.length === 0;  // no fix: no table

  showVoyage();
  showTimes();
}

// The voyage plan's next events, their "in how long" counted on from the state.
function showVoyage() {
  const voyage = state && state.voyage;
  const elapsed = secondsSince(receivedAt);
  const handover = voyage && voyage.handover;
  byId("handover-row").hidden = !handover;
  if (handover)
    byId("handover").replaceChildren(
      html("span", "when", say("handoverWhen", when(handover.inSeconds - elapsed), handover.from, handover.to)),
      html("span", "where", say("handoverWhere", utcTime(handover.time), handover.where)));
  const gap = voyage && voyage.gap;
  byId("gap-row").hidden = !gap;
  if (gap)
    byId("gap").replaceChildren(
      html("span", "when", say("gapWhen", when(gap.inSeconds - elapsed), duration(gap.durationSeconds))),
      html("span", "where", say("gapWhere", utcTime(gap.time), gap.where, gap.why)));
}

function when(seconds) {
  return seconds > 0.5 ? say("inTime", duration(seconds)) : say("now");
}

// What changes with time alone: the ages, the banner, the greying.
function showTimes() {
  const body = document.body;
  const quiet = !connected || (state !== null && performance.now() - heardAt > quietLimit);
  const banner = byId("banner");
  let message = "";
  let stale = false;
  if (state) {
    const elapsed = secondsSince(receivedAt);
    const fix = state.fix;
    byId("position-age").textContent = fix ? say("ago", duration(fix.ageSeconds + elapsed)) : "";
    stale = Boolean(fix && fix.fresh === false);
    if (quiet) message = say("noConnection", duration(secondsSince(heardAt)));
    else if (stale) message = say("stalePosition", duration(fix.ageSeconds + elapsed));
  } else if (lostBeforeState) {
    message = say("noConnectionYet");
  }
  banner.textContent = message;
  banner.hidden = !message;
  banner.classList.toggle("offline", quiet);
  body.classList.toggle("offline", Boolean(state) && quiet);
  body.classList.toggle("stale", stale);
}

// ----------------------------------------------------------------- the stream

let source = null;
let lostBeforeState = false;  // the stream failed before the first state came

function connect() {
  source = new EventSource("events");
  source.addEventListener("state", (event) => {
    let next;
    try {
      next = JSON.parse(event.data);
    } catch {
      return;  // a damaged message: the last good state stays, and ages
    }
    if (!next || typeof next !== "object") return;
    state = next;
    receivedAt = heardAt = performance.now();
    connected = true;
    if (next.language !== language) setLanguage(next.language);
    store(modeKey, schemes.includes(next.mode) ? next.mode : "");
    applyScheme(next.mode);
    showState();
  });
  source.addEventListener("beat", () => {
    heardAt = performance.now();
    if (state) connected = true;
    showTimes();
  });
  source.addEventListener("error", () => {
    // The program gone or the stream cut: said at once. The browser tries
    // again by itself unless it gave up on the stream.
    connected = false;
    lostBeforeState = state === null;
    showTimes();
    if (source.readyState === EventSource.CLOSED) setTimeout(reconnect, 2000);
  });
}

function reconnect() {
  if (source) source.close();
  connect();
}

function start() {
  setLanguage(language);
  const choice = chosenScheme();
  for (const input of document.querySelectorAll("input[name=scheme]")) {
    input.checked = input.value === choice;
    input.addEventListener("change", () => {
      store(schemeKey, input.value);
      applyScheme(state ? state.mode : stored(modeKey));
    });
  }
  connect();
  setInterval(() => {
    if (state) showVoyage();
    showTimes();
    // Quiet for twice the limit with the stream still open: a new stream.
    if (connected && state && performance.now() - heardAt > 2 * quietLimit) {
      connected = false;
      reconnect();
    }
  }, 250);
}

document.addEventListener("DOMContentLoaded", start);
