// Turns Natural Earth's 1:110m land, as TopoJSON, into the compact asset that
// the program builds in (assets/coastline-110m.bin). Run through
// scripts/coastline.sh, which fetches the pinned source first:
//
//   node scripts/coastline.mjs land-110m.json assets/coastline-110m.bin
//
// The output depends on nothing but the input: running it again on the same
// file writes the same bytes (integer arithmetic, fixed order, no dates).
//
// What it writes, little-endian throughout:
//
//   "WMAP"                     magic
//   u16 version                1
//   u16 units per degree       100: every coordinate is a whole 1/100°
//   u32 ring count             land areas, closed, for filling (even-odd)
//   u32 coast count            coastlines, open polylines, for stroking
//   u32 point count            of all rings and coastlines together
//   then each ring, then each coastline:
//     varint n                 its number of points
//     n × (zigzag varint Δlon, zigzag varint Δlat)
//                              from the line's previous point; the first
//                              point of a line from (0, 0)
//   u32 FNV-1a                 of every byte before it
//
// Longitudes lie in −180..180 and latitudes in −90..90. The land is cut at
// the antimeridian, so that no ring and no coastline has a segment across
// it: a ring that reaches 180° is closed along that meridian, a coastline
// ends there and goes on from −180°. The edges along the antimeridian and
// the closure of the ring around the South Pole belong to the rings only:
// they are no coast. A ring is stored without repeating its first point.

import { readFileSync, writeFileSync } from "node:fs";

const UNITS = 100;        // per degree
const HALF = 180 * UNITS; // the antimeridian
const TURN = 360 * UNITS;

function fail(message) {
  console.error(`coastline.mjs: ${message}`);
  process.exit(1);
}

if (process.argv.length !== 4)
  fail("usage: node coastline.mjs land-110m.json output.bin");
const topology = JSON.parse(readFileSync(process.argv[2], "utf8"));
if (topology.type !== "Topology" || !topology.transform || !topology.objects.land)
  fail("not a quantised TopoJSON topology with a land object");

// --- TopoJSON: arcs are delta-encoded quantised positions -------------------

const [scaleX, scaleY] = topology.transform.scale;
const [translateX, translateY] = topology.transform.translate;
const arcs = topology.arcs.map((arc) => {
  let x = 0, y = 0;
  return arc.map(([dx, dy]) => {
    x += dx;
    y += dy;
    // Whole hundredths of a degree.
    return [Math.round((translateX + x * scaleX) * UNITS), Math.round((translateY + y * scaleY) * UNITS)];
  });
});

// A ring from its arc indices: ~i is arc i backwards; consecutive arcs share
// their joining point.
function ringOf(indices) {
  const points = [];
  for (const index of indices) {
    const arc = index >= 0 ? arcs[index] : arcs[~index].slice().reverse();
    points.push(...(points.length ? arc.slice(1) : arc));
  }
  return points;
}

function polygonsOf(geometry) {
  switch (geometry.type) {
    case "GeometryCollection": return geometry.geometries.flatMap(polygonsOf);
    case "MultiPolygon": return geometry.arcs;
    case "Polygon": return [geometry.arcs];
    default: fail(`unexpected geometry ${geometry.type}`);
  }
}
const sourceRings = polygonsOf(topology.objects.land).flat().map(ringOf);

// --- Longitudes made continuous along each ring --------------------------------

// Each point is moved by whole turns to within half a turn of the one
// before, so that the ring's longitudes run on without jumps (a point at
// −180° after one at 179° becomes 180°). A ring around a pole then ends a
// whole turn from where it started.
function unwrapped(points) {
  const result = [points[0].slice()];
  for (let i = 1; i < points.length; ++i) {
    const previous = result[i - 1][0];
    let x = points[i][0];
    while (x - previous > HALF) x -= TURN;
    while (previous - x > HALF) x += TURN;
    result.push([x, points[i][1]]);
  }
  return result;
}

function withoutRepeats(points) {
  return points.filter((p, i) => i === 0 || p[0] !== points[i - 1][0] || p[1] !== points[i - 1][1]);
}

const onAntimeridian = (x) => ((x % TURN) + TURN) % TURN === HALF;

// --- Rings, cut at the antimeridian, for filling -------------------------------

// The crossing of segment p→q with the meridian x, rounded to whole units.
function crossing(p, q, x) {
  if (p[0] === x) return [x, p[1]];
  return [x, Math.round(p[1] + ((q[1] - p[1]) * (x - p[0])) / (q[0] - p[0]))];
}

// Sutherland–Hodgman against one half-plane: keep(x) tells which side stays.
function clipped(ring, boundary, keep) {
  const result = [];
  for (let i = 0; i < ring.length; ++i) {
    const p = ring[i], q = ring[(i + 1) % ring.length];
    const pIn = keep(p[0]), qIn = keep(q[0]);
    if (pIn) result.push(p);
    if (pIn !== qIn && p[0] !== boundary && q[0] !== boundary) result.push(crossing(p, q, boundary));
  }
  return result;
}

function landRings(source) {
  const rings = [];
  for (const points of source) {
    let ring = unwrapped(points);
    const first = ring[0], last = ring[ring.length - 1];
    if (last[0] !== first[0]) {
      // Around a pole: close it along the pole's parallel.
      const pole = first[1] < 0 ? -90 * UNITS : 90 * UNITS;
      ring.push([last[0], pole], [first[0], pole]);
    } else {
      ring.pop();  // the repeated first point
    }
    ring = withoutRepeats(ring);
    const xs = ring.map((p) => p[0]);
    const west = Math.min(...xs), east = Math.max(...xs);
    // Every whole-turn shift of the ring that overlaps −180..180.
    for (let shift = -Math.floor((east + HALF) / TURN) * TURN; west + shift < HALF; shift += TURN) {
      if (east + shift <= -HALF) continue;
      let piece = ring.map(([x, y]) => [x + shift, y]);
      piece = clipped(piece, -HALF, (x) => x >= -HALF);
      piece = clipped(piece, HALF, (x) => x <= HALF);
      piece = withoutRepeats(piece);
      if (piece.length > 1 && piece[0][0] === piece[piece.length - 1][0] && piece[0][1] === piece[piece.length - 1][1])
        piece.pop();
      if (piece.length >= 3) rings.push(piece);
    }
  }
  return rings;
}

// --- Coastlines: the rings without their artificial edges, cut at 180° ---------

// An unwrapped polyline as pieces whose longitudes lie in −180..180: where a
// segment crosses the antimeridian, one piece ends on it and the next starts
// there on the other side.
function splitAtAntimeridian(line) {
  const pieces = [];
  let piece = [], copy = 0;  // the whole turns between the line's longitudes and the piece's
  const add = (point) => {
    const last = piece[piece.length - 1];
    if (!last || last[0] !== point[0] || last[1] !== point[1]) piece.push(point);
  };
  // A stretch of the line that lies within one copy of −180..180.
  const addStretch = (from, to) => {
    const stretchCopy = Math.round((from[0] + to[0]) / 2 / TURN);
    if (piece.length === 0 || stretchCopy !== copy) {
      if (piece.length >= 2) pieces.push(piece);
      piece = [];
      copy = stretchCopy;
      add([from[0] - copy * TURN, from[1]]);
    }
    add([to[0] - copy * TURN, to[1]]);
  };
  for (let i = 1; i < line.length; ++i) {
    const p = line[i - 1], q = line[i];
    // The first antimeridian east of the segment's west end, and whether the
    // segment crosses it.
    const west = Math.min(p[0], q[0]), east = Math.max(p[0], q[0]);
    const edge = HALF + TURN * (Math.floor((west - HALF) / TURN) + 1);
    if (edge < east) {
      const c = crossing(p, q, edge);
      addStretch(p, c);
      addStretch(c, q);
    } else {
      addStretch(p, q);
    }
  }
  if (piece.length >= 2) pieces.push(piece);
  return pieces;
}

function coastlines(source) {
  const coasts = [];
  for (const points of source) {
    const line = withoutRepeats(unwrapped(points));
    const closed = line[0][0] === line[line.length - 1][0] && line[0][1] === line[line.length - 1][1];
    // Cut out the edges that run along the antimeridian.
    const runs = [];
    let run = [line[0]];
    for (let i = 1; i < line.length; ++i) {
      if (onAntimeridian(line[i - 1][0]) && onAntimeridian(line[i][0])) {
        if (run.length >= 2) runs.push(run);
        run = [line[i]];
      } else {
        run.push(line[i]);
      }
    }
    if (run.length >= 2) runs.push(run);
    // A closed ring whose start was not at a cut: its last run goes on into
    // its first.
    if (closed && runs.length > 1 && runs[0][0] === line[0] && runs[runs.length - 1].at(-1) === line.at(-1)) {
      const last = runs.pop();
      const offset = runs[0][0][0] - last.at(-1)[0];
      runs[0] = last.map(([x, y]) => [x + offset, y]).concat(runs[0].slice(1));
    }
    for (const r of runs) coasts.push(...splitAtAntimeridian(r));
  }
  return coasts;
}

// --- The asset ----------------------------------------------------------------

const rings = landRings(sourceRings);
const coasts = coastlines(sourceRings);

for (const line of [...rings, ...coasts]) {
  for (const [x, y] of line) {
    if (x < -HALF || x > HALF || y < -90 * UNITS || y > 90 * UNITS) fail(`point ${x}, ${y} out of range`);
  }
}
for (const line of coasts) {
  for (let i = 1; i < line.length; ++i) {
    if (Math.abs(line[i][0] - line[i - 1][0]) > HALF) fail("a coastline still crosses the antimeridian");
  }
}

const bytes = [];
const u16 = (v) => bytes.push(v & 0xff, (v >>> 8) & 0xff);
const u32 = (v) => bytes.push(v & 0xff, (v >>> 8) & 0xff, (v >>> 16) & 0xff, (v >>> 24) & 0xff);
const varint = (v) => {
  while (v >= 0x80) {
    bytes.push((v & 0x7f) | 0x80);
    v >>>= 7;
  }
  bytes.push(v);
};
const zigzag = (v) => (v < 0 ? -2 * v - 1 : 2 * v);

bytes.push(..."WMAP".split("").map((c) => c.charCodeAt(0)));
u16(1);
u16(UNITS);
u32(rings.length);
u32(coasts.length);
u32([...rings, ...coasts].reduce((n, line) => n + line.length, 0));
for (const line of [...rings, ...coasts]) {
  varint(line.length);
  let px = 0, py = 0;
  for (const [x, y] of line) {
    varint(zigzag(x - px));
    varint(zigzag(y - py));
    px = x;
    py = y;
  }
}
let hash = 0x811c9dc5;
for (const b of bytes) hash = Math.imul(hash ^ b, 0x01000193) >>> 0;
u32(hash);

writeFileSync(process.argv[3], Buffer.from(bytes));
const count = (lines) => lines.reduce((n, line) => n + line.length, 0);
console.log(`${process.argv[3]}: ${rings.length} land rings (${count(rings)} points), ` +
            `${coasts.length} coastlines (${count(coasts)} points), ${bytes.length} bytes`);
