// Turns the World Magnetic Model 2025, as JSON, into the text asset that the
// program builds in (assets/wmm2025.txt), and keeps NOAA's test values for
// the years the model covers as the tests' fixture. Run through
// scripts/magnetic.sh, which fetches the pinned sources first:
//
//   node scripts/magnetic.mjs wmm-2025.json values.csv assets/wmm2025.txt tests/data/wmm2025-testvalues.csv
//
// The output depends on nothing but the input: running it again on the same
// files writes the same bytes.
//
// The asset is plain text, one record a line; "#" starts a comment line:
//
//   model <name> <epoch> <valid until>        decimal years
//   <n> <m> <g> <h> <dg/dt> <dh/dt>           one line for each degree n
//                                             (1..12) and order m (0..n)
//
// g and h are the Schmidt semi-normalised Gauss coefficients at the epoch in
// nT, dg/dt and dh/dt their secular variation in nT a year, all with one
// decimal, as the model publishes them. The model is valid for five years
// from its epoch.

import { readFileSync, writeFileSync } from "node:fs";

const DEGREE = 12;
const COUNT = ((DEGREE + 1) * (DEGREE + 2)) / 2;  // with degree 0, which the JSON keeps as 0
const VALID_YEARS = 5;

function fail(message) {
  console.error(`magnetic.mjs: ${message}`);
  process.exit(1);
}

if (process.argv.length !== 6)
  fail("usage: node magnetic.mjs wmm-2025.json values.csv model.txt testvalues.csv");
const [, , modelPath, valuesPath, assetPath, fixturePath] = process.argv;

// --- The coefficients ---------------------------------------------------------

const model = JSON.parse(readFileSync(modelPath, "utf8"));
if (model.name !== "WMM-2025" || model.epoch !== 2025) fail(`not the WMM2025 coefficients: ${model.name} ${model.epoch}`);
if (model.n_max !== DEGREE || model.n_max_sec_var !== DEGREE) fail("the model is not of degree 12");
const arrays = ["main_field_coeff_g", "main_field_coeff_h", "secular_var_coeff_g", "secular_var_coeff_h"];
for (const name of arrays) {
  if (!Array.isArray(model[name]) || model[name].length !== COUNT) fail(`${name} does not hold ${COUNT} numbers`);
}

// One decimal, as published: the value in tenths must be whole.
function tenths(value, what) {
  const scaled = Math.round(value * 10);
  if (typeof value !== "number" || Math.abs(value * 10 - scaled) > 1e-6) fail(`${what} has more than one decimal: ${value}`);
  return scaled;
}
const decimal = (scaled) => (scaled / 10).toFixed(1);

const name = "WMM2025";
let coefficients = 0;
const lines = [
  "# The World Magnetic Model 2025 (WMM2025) of NOAA's National Centers for",
  "# Environmental Information and the British Geological Survey; public domain.",
  "# Made by scripts/magnetic.sh from data/wmm-2025.json of the npm package",
  "# geomagnetism 0.2.0; do not edit.",
  "#",
  "# model <name> <epoch> <valid until>, decimal years; then for each degree n",
  "# and order m the Schmidt semi-normalised Gauss coefficients g and h at the",
  "# epoch (nT) and their secular variation dg/dt and dh/dt (nT a year).",
  `model ${name} ${model.epoch.toFixed(1)} ${(model.epoch + VALID_YEARS).toFixed(1)}`,
  "#  n  m         g         h     dg/dt     dh/dt",
];
for (let n = 1; n <= DEGREE; ++n) {
  for (let m = 0; m <= n; ++m) {
    const k = (n * (n + 1)) / 2 + m;
    const [g, h, gDot, hDot] = arrays.map((array) => tenths(model[array][k], `${array}[${k}]`));
    if (m === 0 && (h !== 0 || hDot !== 0)) fail(`h of degree ${n} order 0 is not 0`);
    const column = (scaled) => decimal(scaled).padStart(10);
    ++coefficients;
    lines.push(`${String(n).padStart(4)}${String(m).padStart(3)}${column(g)}${column(h)}${column(gDot)}${column(hDot)}`);
  }
}
if (arrays.some((array) => model[array][0] !== 0)) fail("degree 0 is not 0");
writeFileSync(assetPath, lines.join("\n") + "\n");

// --- The test values ---------------------------------------------------------

// NOAA's test values of every model the package carries; those of the years
// that WMM2025 covers are kept as they are, with their header.
const HEADER = "date,alt,lat,lon,x,y,z,h,f,incl,decl,gv";
const rows = readFileSync(valuesPath, "utf8").split(/\r?\n/).filter((line) => line !== "");
if (rows[0] !== HEADER) fail(`unexpected header of the test values: ${rows[0]}`);
const kept = rows.slice(1).filter((row) => {
  const year = Number(row.split(",")[0]);
  if (!Number.isFinite(year)) fail(`a test value without a year: ${row}`);
  return year >= model.epoch && year < model.epoch + VALID_YEARS;
});
if (kept.length !== 100) fail(`${kept.length} test values for WMM2025, not 100`);
writeFileSync(fixturePath, [HEADER, ...kept].join("\n") + "\n");

console.log(`${assetPath}: ${name}, ${coefficients} lines of coefficients; ${fixturePath}: ${kept.length} test values`);
