#!/usr/bin/env python3
"""NMEA 0183 logs with correct checksums, for the tests and the benchmark.

    nmea-logs.py logs DIR          the test logs DIR/NAME.nmea, each with
                                   DIR/NAME.expected (JSON: the fixes a reader
                                   must report and its sentence counts)
    nmea-logs.py pointing DIR      logs for judging the antenna's installation
                                   (a turn, a roll at a zone's edge, two
                                   satellites nearly as high), each .expected
                                   naming its zones and satellite list
    nmea-logs.py voyage SENTENCES  a one-hour voyage with a receiver's usual
                                   sentence mix, repeated to SENTENCES
                                   sentences, on standard output

Positions are kept in ten-thousandths of a minute, as the sentences carry
them, so that the expected degrees and the calculator's words (rounded to a
tenth of a minute) follow exactly from the text that was sent.
"""
import collections
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wmm  # noqa: E402 (beside this script)

UNITS_PER_DEGREE = 600000  # ten-thousandths of a minute
HEADING_VALID_S = 3
LATE_WINDOW_S = 60  # how far behind the newest fix time a time is late


def sentence(body, start="$"):
    checksum = 0
    for c in body.encode("ascii"):
        checksum ^= c
    return f"{start}{body}*{checksum:02X}\r\n"


def no_tie(units):
    """Moves a position off an exact half tenth of a minute, where rounding
    could go either way."""
    return units + 1 if abs(units) % 1000 == 500 else units


def coordinate_field(units, latitude):
    hemisphere = ("N" if units >= 0 else "S") if latitude else ("E" if units >= 0 else "W")
    units = abs(units)
    degrees, rest = divmod(units, UNITS_PER_DEGREE)
    minutes, fraction = divmod(rest, 10000)
    width = 2 if latitude else 3
    return f"{degrees:0{width}d}{minutes:02d}.{fraction:04d}", hemisphere


def words(units, latitude, separator=","):
    """What a user would type into the calculator for this coordinate."""
    tenths = (abs(units) + 500) // 1000  # never a tie, see no_tie
    degrees, minute_tenths = divmod(tenths, 600)
    hemisphere = ("S" if units < 0 else "N") if latitude else ("W" if units < 0 else "E")
    if tenths == 0:
        hemisphere = "N" if latitude else "E"
    width = 2 if latitude else 3
    return [f"{degrees:0{width}d}", f"{minute_tenths // 10:02d}{separator}{minute_tenths % 10}", hemisphere]


def clock(seconds, decimals=2):
    seconds %= 86400
    h, rest = divmod(seconds, 3600)
    m, s = divmod(rest, 60)
    text = f"{h:02d}{m:02d}{s:02d}"
    return text + ("." + "0" * decimals if decimals else "")


def date_text(day):
    """ddmmyy of a day counted from 1 January 2026."""
    months = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
    month = 0
    while day >= months[month % 12]:
        day -= months[month % 12]
        month += 1
    return f"{day + 1:02d}{month % 12 + 1:02d}{26 + month // 12:02d}"


Now = collections.namedtuple("Now", "t la ns lo ew date lat lon")


class Ship:
    """A ship under way: one position each second."""

    def __init__(self, latitude, longitude, course, knots, start_seconds, day=100):
        self.lat = latitude * UNITS_PER_DEGREE
        self.lon = longitude * UNITS_PER_DEGREE
        self.course = course
        self.knots = knots
        self.seconds = start_seconds
        self.day = day

    def step(self, turn=0.0):
        self.course = (self.course + turn) % 360
        miles = self.knots / 3600
        self.lat += miles * math.cos(math.radians(self.course)) * 10000
        cos_lat = max(0.05, math.cos(math.radians(self.lat / UNITS_PER_DEGREE)))
        self.lon += miles * math.sin(math.radians(self.course)) * 10000 / cos_lat
        if self.lon > 180 * UNITS_PER_DEGREE:
            self.lon -= 360 * UNITS_PER_DEGREE
        elif self.lon < -180 * UNITS_PER_DEGREE:
            self.lon += 360 * UNITS_PER_DEGREE
        self.seconds += 1
        if self.seconds % 86400 == 0:
            self.day += 1

    def position(self):
        return no_tie(round(self.lat)), no_tie(round(self.lon))

    def now(self, decimals):
        """This second's fields: t (the time), la, ns, lo, ew (the
        position), date, and lat, lon in ten-thousandths of a minute."""
        lat, lon = self.position()
        la, ns = coordinate_field(lat, True)
        lo, ew = coordinate_field(lon, False)
        return Now(clock(self.seconds, decimals), la, ns, lo, ew, date_text(self.day), lat, lon)


def gap(earlier, later):
    """How far `later` lies after `earlier`, in seconds across midnight:
    (-12 h, 12 h]."""
    g = (later - earlier) % 86400
    return g - 86400 if g > 43200 else g


def true_from_magnetic(magnetic, deviation, variation):
    """A magnetic compass's heading made true, to a millionth of a degree."""
    degrees = (magnetic + deviation + variation) % 360
    degrees = round(degrees * 1e6) / 1e6
    return 0.0 if degrees >= 360 else degrees


class Log:
    """Sentences and the fixes that a reader must report for them.

    The log keeps the reader's rules: the sentences of one UTC time make an
    epoch, the first position in it gives the fix, a time up to a minute
    behind the newest fix time is late, and a heading belongs to the newest
    time and stays valid for 3 s (HDT and THS before HDG)."""

    def __init__(self):
        self.lines = []
        self.fixes = []
        self.sentences = 0
        self.bad_checksum = 0
        self.malformed = 0
        self.missing_checksum = 0
        self.late = 0
        self.headings = {}       # "true" or "magnetic": (heading as the tool prints it, seconds it belongs to)
        self.epoch = None        # the fix of the open epoch
        self.newest_fix = None   # seconds of the newest time that gave a position
        self.variation = None    # of the newest RMC with a position
        self.newest_date = None  # the newest date any sentence gave, "ddmmyy"
        self.newest_place = None # the newest position, degrees

    def add(self, text, counted=True):
        self.lines.append(text)
        if counted:
            self.sentences += 1

    def bad(self, body, start="$"):
        good = sentence(body, start)
        wrong = int(good[-4:-2], 16) ^ 0x5A
        self.add(f"{good[:-4]}{wrong:02X}\r\n")
        self.bad_checksum += 1

    def broken(self, text, sentences=1):
        self.add(text)
        self.sentences += sentences - 1
        self.malformed += sentences

    def missing(self, text):
        """A line without a checksum, which the reader drops by default."""
        self.add(text)
        self.missing_checksum += 1

    def timed(self, time_text, seconds, date=None):
        """A good sentence with a time: False when it is late (and so
        counted); otherwise it joins the open epoch or opens a new one."""
        if self.epoch and self.epoch["seconds"] == seconds:
            return True
        if self.newest_fix is not None and 0 <= gap(seconds, self.newest_fix) <= LATE_WINDOW_S:
            self.late += 1
            return False
        self.open_epoch(time_text, seconds, date)
        return True

    def open_epoch(self, time_text, seconds, date=None):
        """A new UTC time; `date` when its first sentence carries one."""
        self.close_epoch()
        self.epoch = {"time_text": time_text, "seconds": seconds, "date": date, "fix": None}
        if date:
            self.newest_date = date
        for kept in self.headings.values():
            if kept[1] is None:
                kept[1] = seconds

    def dated(self, date):
        self.epoch["date"] = date
        self.newest_date = date

    def position(self, source, time_text, lat, lon, estimated=False):
        self.newest_fix = self.epoch["seconds"]
        self.newest_place = (lat / UNITS_PER_DEGREE, lon / UNITS_PER_DEGREE)
        if self.epoch["fix"] is None:
            self.epoch["fix"] = {"time": time_text, "source": source, "lat": lat, "lon": lon, "estimated": estimated}

    def now(self):
        """The time a heading read now belongs to."""
        if not self.epoch:
            return None
        if self.newest_fix is not None and gap(self.epoch["seconds"], self.newest_fix) > 0:
            return self.newest_fix
        return self.epoch["seconds"]

    def valid(self, kind, at):
        kept = self.headings.get(kind)
        return kept is not None and kept[1] is not None and -LATE_WINDOW_S <= gap(kept[1], at) <= HEADING_VALID_S

    def true_heading(self, degrees_text, source):
        self.headings["true"] = [{"degrees": float(degrees_text), "source": source}, self.now()]

    def rmc_variation(self, variation):
        """The variation of an RMC with a position, None when blank."""
        self.variation = variation

    def magnetic_heading(self, magnetic, deviation=0.0, variation=None):
        """HDG: a true heading with the variation from the sentence, else
        from the newest RMC, else the magnetic model's declination at the
        newest position on the newest date, to a tenth."""
        source = "HDG"
        if variation is None and self.variation is not None:
            variation, source = self.variation, "RMC"
        if variation is None and self.newest_place and self.newest_date:
            d = self.newest_date
            year = int(d[4:6]) + (1900 if int(d[4:6]) >= 80 else 2000)
            seconds = self.epoch["seconds"] if self.epoch else 0
            degrees = wmm.declination(*self.newest_place, wmm.decimal_year(year, int(d[2:4]), int(d[0:2]), seconds))
            variation = math.copysign(math.floor(abs(degrees) * 10 + 0.5) / 10, degrees)  # half away from zero
            source = "WMM2025"
        if variation is not None:
            heading = {"degrees": true_from_magnetic(magnetic, deviation, variation), "source": "HDG",
                       "variation": variation, "variation_source": source}
            self.headings["magnetic"] = [heading, self.now()]

    def close_epoch(self):
        if not self.epoch or not self.epoch["fix"]:
            self.epoch = None
            return
        fix = self.epoch["fix"]
        heading = None
        for kind in ("true", "magnetic"):
            if self.valid(kind, self.epoch["seconds"]):
                heading = self.headings[kind][0]
                break
        out = {"time": fix["time"], "date": self.epoch["date"],
               "latitude": round(fix["lat"] / UNITS_PER_DEGREE, 7),
               "longitude": round(fix["lon"] / UNITS_PER_DEGREE, 7),
               "source": fix["source"]}
        if fix["estimated"]:
            out["mode"] = "estimated"
        out["heading"] = heading
        out["words"] = words(fix["lat"], True) + words(fix["lon"], False)
        self.fixes.append(out)
        self.epoch = None

    def write(self, directory, name, **checks):
        """NAME.nmea and NAME.expected; `checks` go into the latter, for the
        tests that hold a log against another."""
        self.close_epoch()
        with open(os.path.join(directory, name + ".nmea"), "w", newline="", encoding="latin-1") as f:
            f.write("".join(self.lines))
        with open(os.path.join(directory, name + ".expected"), "w") as f:
            json.dump({"fixes": self.fixes, "sentences": self.sentences,
                       "bad_checksum": self.bad_checksum, "malformed": self.malformed,
                       "missing_checksum": self.missing_checksum, "late": self.late, **checks}, f, indent=1)


def gsv(talker, count=3):
    sats = [(3, 3, 111, 0), (4, 15, 270, 0), (6, 1, 10, 0), (13, 6, 292, 0), (14, 25, 170, 38),
            (16, 57, 63, 45), (22, 40, 210, 41), (24, 10, 330, 33), (27, 27, 138, 42), (29, 33, 51, 44),
            (31, 45, 250, 40)]
    out = []
    for i in range(count):
        part = sats[i * 4:(i + 1) * 4]
        fields = ",".join(f"{n:02d},{el:02d},{az:03d},{snr:02d}" for n, el, az, snr in part)
        out.append(sentence(f"{talker}GSV,{count},{i + 1},{len(sats)},{fields}"))
    return out


def full_receiver_epoch(log, ship, *, fixed=True, heading=True, zda_first=False, hdg=False):
    """A GPS receiver with a gyrocompass: what one second of a bridge's
    multiplexer sends."""
    t, la, ns, lo, ew, date, lat, lon = ship.now(2)
    log.open_epoch(t, ship.seconds % 86400, date)
    if zda_first:
        d = date
        log.add(sentence(f"GPZDA,{t},{d[0:2]},{d[2:4]},20{d[4:6]},00,00"))
    if fixed:
        log.add(sentence(f"GPRMC,{t},A,{la},{ns},{lo},{ew},{ship.knots:.1f},{ship.course:.1f},{date},5.1,E,A"))
        log.position("RMC", t, lat, lon)
        log.rmc_variation(5.1)
        log.add(sentence(f"GPVTG,{ship.course:.1f},T,{(ship.course - 5.1) % 360:.1f},M,{ship.knots:.1f},N,"
                         f"{ship.knots * 1.852:.1f},K,A"))
        log.add(sentence(f"GPGGA,{t},{la},{ns},{lo},{ew},1,09,0.9,12.3,M,31.2,M,,"))
        log.add(sentence("GPGSA,A,3,14,16,22,24,27,29,31,,,,,,1.6,0.9,1.3"))
    else:
        log.add(sentence(f"GPRMC,{t},V,,,,,,,{date},,,N"))
        log.add(sentence("GPVTG,,T,,M,,N,,K,N"))
        log.add(sentence(f"GPGGA,{t},,,,,0,00,99.99,,,,,,"))
        log.add(sentence("GPGSA,A,1,,,,,,,,,,,,,99.99,99.99,99.99"))
    for line in gsv("GP"):
        log.add(line)
    log.add(sentence(f"GPGLL,{la},{ns},{lo},{ew},{t},A,A" if fixed else f"GPGLL,,,,,{t},V,N"))
    if heading:
        for jitter in (0.0, 0.3):
            text = f"{(ship.course + jitter) % 360:.1f}"
            log.add(sentence(f"HEHDT,{text},T"))
            log.true_heading(text, "HDT")
    if hdg:
        magnetic = f"{(ship.course - 4) % 360:.1f}"
        log.add(sentence(f"HCHDG,{magnetic},0.0,E,5.1,E"))
        log.magnetic_heading(float(magnetic), 0.0, 5.1)
    if not zda_first and ship.seconds % 10 == 0:
        d = date
        log.add(sentence(f"GPZDA,{t},{d[0:2]},{d[2:4]},20{d[4:6]},00,00"))


def gp_full_log():
    """The Baltic, talkers GP, HE and HC: a no-fix stretch, a gyrocompass
    that falls silent for five seconds, ZDA first in some epochs."""
    log = Log()
    ship = Ship(54.5 + 0.0123, 18.6667, 10.0, 12.0, 12 * 3600 + 35 * 60)
    for i in range(40):
        full_receiver_epoch(log, ship, fixed=not 10 <= i < 14, heading=not 20 <= i < 25,
                            zda_first=i % 7 == 3, hdg=i % 5 == 0)
        ship.step(turn=0.4)
    return log


def gn_pacific_log():
    """A multi-system receiver (GN, GP, GL talkers) with a THS heading,
    across the date line, the equator and midnight."""
    log = Log()
    ship = Ship(0.1 / 60, 179.0 + 59.9 / 60, 135.0, 20.0, 23 * 3600 + 59 * 60 + 40, day=200)
    for i in range(40):
        t, la, ns, lo, ew, date, lat, lon = ship.now(3)
        log.open_epoch(t, ship.seconds % 86400, date)
        mode = "NNN" if 15 <= i < 18 else "ADN"
        if mode == "NNN":
            log.add(sentence(f"GNGNS,{t},,,,,{mode},00,,,,,,V"))
        else:
            log.add(sentence(f"GNGNS,{t},{la},{ns},{lo},{ew},{mode},14,0.7,8.0,22.1,,,S"))
            log.position("GNS", t, lat, lon)
        log.add(sentence("GNGSA,A,3,14,16,22,24,27,,,,,,,,1.2,0.7,1.0,1"))
        log.add(sentence("GNGSA,A,3,65,71,72,,,,,,,,,,1.2,0.7,1.0,2"))
        for line in gsv("GP", 2) + gsv("GL", 1):
            log.add(line)
        if mode == "NNN":
            log.add(sentence(f"GNRMC,{t},V,,,,,,,{date},,,N,V"))
        else:
            log.add(sentence(f"GNRMC,{t},A,{la},{ns},{lo},{ew},{ship.knots:.1f},{ship.course:.1f},{date},,,D,S"))
        thsmode = "V" if 28 <= i < 33 else ("E" if i % 4 == 0 else "A")
        text = f"{ship.course:.2f}"
        log.add(sentence(f"HETHS,{text},{thsmode}"))
        if thsmode != "V":
            log.true_heading(text, "THS")
        ship.step(turn=-0.25)
    return log


def gll_log():
    """GLL only, talker GL, times with three decimals, ZDA before each
    epoch's position; no heading. The North Atlantic, west of Greenwich."""
    log = Log()
    ship = Ship(47.0 + 33.3 / 60, -(8.0 + 1.05 / 60), 250.0, 15.0, 6 * 3600)
    for i in range(30):
        t, la, ns, lo, ew, date, lat, lon = ship.now(3)
        log.open_epoch(t, ship.seconds, date)
        log.add(sentence(f"GLZDA,{t},{date[0:2]},{date[2:4]},20{date[4:6]},,"))
        if i % 9 == 8:
            log.add(sentence(f"GLGLL,,,,,{t},V,N"))
        else:
            log.add(sentence(f"GLGLL,{la},{ns},{lo},{ew},{t},A,A"))
            log.position("GLL", t, lat, lon)
        ship.step()
    return log


def rmc_only_log():
    """RMC alone, once a second, the South Atlantic: south and west."""
    log = Log()
    ship = Ship(-(34.0 + 55.55 / 60), -(17.0 + 59.97 / 60), 300.0, 14.0, 18 * 3600)
    for _ in range(30):
        t, la, ns, lo, ew, date, lat, lon = ship.now(0)
        log.open_epoch(t, ship.seconds, date)
        log.add(sentence(f"GPRMC,{t},A,{la},{ns},{lo},{ew},{ship.knots:05.1f},{ship.course:05.1f},{date},,"))
        log.position("RMC", t, lat, lon)
        ship.step(turn=1.0)
    return log


def gga_only_log():
    """GGA alone (no date), the Indian Ocean, with the DGPS and dead
    reckoning (estimated) qualities."""
    log = Log()
    ship = Ship(-(5.0 + 59.99 / 60), 72.0 + 30.0 / 60, 45.0, 11.0, 3 * 3600)
    for i in range(30):
        t, la, ns, lo, ew, date, lat, lon = ship.now(2)
        log.open_epoch(t, ship.seconds, None)
        quality = [1, 2, 6][i % 3]
        log.add(sentence(f"GPGGA,{t},{la},{ns},{lo},{ew},{quality},08,1.1,3.2,M,-95.0,M,,"))
        log.position("GGA", t, lat, lon, estimated=quality == 6)
        ship.step()
    return log


def faults_log():
    """A receiver on a bad line: bad checksums, garbage, binary bytes, a
    sentence cut off by the next, an overlong line, a line without a
    checksum, no-fix epochs, HDG, and lines ended by LF or CR alone."""
    log = Log()
    ship = Ship(36.0 + 7.77 / 60, -(5.0 + 21.21 / 60), 90.0, 9.0, 21 * 3600)
    for i in range(30):
        t, la, ns, lo, ew, date, lat, lon = ship.now(2)
        log.open_epoch(t, ship.seconds)
        rmc = f"GPRMC,{t},A,{la},{ns},{lo},{ew},9.0,90.0,{date},,"
        gga = f"GPGGA,{t},{la},{ns},{lo},{ew},1,07,1.2,5.0,M,50.0,M,,"
        kind = i % 6
        if kind == 0:  # the RMC's checksum is wrong: GGA gives the fix
            log.bad(rmc)
            log.add(sentence(gga))
            log.position("GGA", t, lat, lon)
        elif kind == 1:  # both are wrong: no fix in this epoch
            log.bad(rmc)
            log.bad(gga)
            log.add("\x00\x01\xff\xfegarbage between sentences\r\n", counted=False)
        elif kind == 2:  # cut off by the next sentence, then a binary byte
            log.broken(sentence(rmc)[:30])
            log.add(sentence(gga))
            log.position("GGA", t, lat, lon)
            log.broken(f"$GPGSV,1,1,00,\x07*00\r\n")
        elif kind == 3:  # no fix, an overlong line
            log.add(sentence(f"GPRMC,{t},V,,,,,,,{date},,,N"))
            log.dated(date)
            log.add(sentence(f"GPGGA,{t},,,,,0,00,99.99,,,,,,"))
            log.broken("$GPTXT," + "X" * 1100 + "\r\n")
        elif kind == 4:  # LF alone, a GGA without checksum, a magnetic heading only
            log.add(sentence(rmc)[:-2] + "\n")
            log.position("RMC", t, lat, lon)
            log.dated(date)
            log.missing(sentence(gga)[:-5] + "\r\n")
            log.add(sentence(f"HCHDG,{ship.course:.1f},,,1.0,W")[:-2] + "\r")
            log.magnetic_heading(float(f"{ship.course:.1f}"), 0.0, -1.0)
        else:  # empty fields where a fix needs them, then a good GLL and HDT
            log.broken(sentence(f"GPRMC,{t},A,,,,,,,{date},,"))
            log.add(sentence(f"GPGLL,{la},{ns},{lo},{ew},{t},A,A"))
            log.position("GLL", t, lat, lon)
            log.add(sentence(f"IIHDT,{ship.course:.1f},T"))
            log.true_heading(f"{ship.course:.1f}", "HDT")
            log.bad(f"HEHDT,{(ship.course + 90) % 360:.1f},T")
        ship.step()
    return log


# The bridge of a ship off Skagen: a receiver (RMC, GGA, GLL, VTG, GSA) and
# a gyrocompass, clean and in damaged copies, which must give no fix that the
# clean log does not give.

def bridge_sentences(ship):
    """One second: (body, effect) pairs, where effect(log) tells the log
    what the sentence gives once it is read."""
    t, la, ns, lo, ew, date, lat, lon = ship.now(2)
    seconds = ship.seconds % 86400

    def timed(*then):
        def effect(log):
            if log.timed(t, seconds):
                for step in then:
                    step(log)
        return effect

    heading = f"{ship.course:.1f}"
    return [
        (f"GPRMC,{t},A,{la},{ns},{lo},{ew},{ship.knots:.1f},{ship.course:.1f},{date},3.2,E,A",
         timed(lambda log: log.position("RMC", t, lat, lon), lambda log: log.dated(date),
               lambda log: log.rmc_variation(3.2))),
        (f"GPVTG,{ship.course:.1f},T,{(ship.course - 3.2) % 360:.1f},M,{ship.knots:.1f},N,{ship.knots * 1.852:.1f},K,A",
         None),
        (f"GPGGA,{t},{la},{ns},{lo},{ew},2,10,0.8,21.0,M,40.1,M,3.0,0120", timed(lambda log: log.position("GGA", t, lat, lon))),
        ("GPGSA,A,3,02,05,12,15,18,24,25,29,,,,,1.4,0.8,1.1", None),
        (f"HEHDT,{heading},T", lambda log: log.true_heading(heading, "HDT")),
        (f"GPGLL,{la},{ns},{lo},{ew},{t},A,D", timed(lambda log: log.position("GLL", t, lat, lon))),
    ]


def bridge_log(damage=None, seed=0):
    """The bridge's log; damage(log, rng, body) may write a damaged line in
    the place of a sentence (and return True), or add others before it."""
    rng = random.Random(seed)
    log = Log()
    ship = Ship(57.0 + 43.21 / 60, 10.0 + 41.37 / 60, 75.0, 13.0, 23 * 3600 + 59 * 60 + 40)
    for _ in range(40):
        for body, effect in bridge_sentences(ship):
            if damage and damage(log, rng, body):
                continue
            log.add(sentence(body))
            if effect:
                effect(log)
        ship.step(turn=0.3)
    return log


def digit_lost(log, rng, body):
    """A third of the lines without their checksum and with one digit lost,
    as from an old device on a noisy line."""
    if rng.random() >= 0.33:
        return False
    digits = [i for i, c in enumerate(body) if c.isdigit()]
    at = rng.choice(digits)
    log.missing(f"${body[:at]}{body[at + 1:]}\r\n")
    return True


def flipped_bytes(log, rng, body):
    """A third of the lines with one bit of one byte flipped: a wrong
    checksum, or a binary byte."""
    if rng.random() >= 0.33:
        return False
    line = sentence(body)
    while True:
        at = rng.randrange(1, len(body) + 1)
        flipped = chr(ord(line[at]) ^ (1 << rng.randrange(8)))
        if flipped not in "$!*\r\n":
            break
    text = line[:at] + flipped + line[at + 1:]
    if " " <= flipped <= "~":
        log.add(text)
        log.bad_checksum += 1
    else:
        log.broken(text)
    return True


def wild(rng):
    """A position anywhere on the globe, as NMEA fields."""
    la, ns = coordinate_field(rng.randrange(-89 * UNITS_PER_DEGREE, 89 * UNITS_PER_DEGREE), True)
    lo, ew = coordinate_field(rng.randrange(-179 * UNITS_PER_DEGREE, 179 * UNITS_PER_DEGREE), False)
    return f"{la},{ns},{lo},{ew}"


def unreal_positions(log, rng, body):
    """Wild positions: before the receiver's RMC, a second receiver without
    a fix (mode N) at the same time; before its GGA, in the middle of the
    epoch, a simulator (mode S, GGA quality 8) at times of its own."""
    fields = body.split(",")
    if fields[0] == "GPRMC":
        t, date = fields[1], fields[9]
        for text in (f"GNRMC,{t},A,{wild(rng)},0.0,0.0,{date},,,N", f"GNGLL,{wild(rng)},{t},A,N",
                     f"GNGNS,{t},{wild(rng)},NN,00,,,,,,"):
            log.add(sentence(text))
            if log.timed(t, int(t[0:2]) * 3600 + int(t[2:4]) * 60 + float(t[4:])) and text.startswith("GNRMC"):
                log.dated(date)
    elif fields[0] == "GPGGA":
        simulated = clock(rng.randrange(86400))
        date = date_text(rng.randrange(3650))
        for text in (f"GPRMC,{simulated},A,{wild(rng)},10.0,90.0,{date},,,S",
                     f"GPGGA,{simulated},{wild(rng)},8,12,1.0,0.0,M,0.0,M,,",
                     f"GPGNS,{simulated},{wild(rng)},SS,12,1.0,0.0,0.0,,,"):
            log.add(sentence(text))
    return False


def without_checksums(log, rng, body):
    """A device that sends no checksums at all."""
    log.missing(f"${body}\r\n")
    return True


# Two receivers and a gyrocompass on one multiplexer: the receivers' seconds
# interleave (GP on the second, GN half a second later), and each line is
# delayed by up to 0.7 s, so that the lines of the three arrive out of order
# and a receiver's sentences often come after a newer fix of the other.

def multiplexed_log(receivers, jitter, seed=0):
    rng = random.Random(seed)
    ship = Ship(43.0 + 17.5 / 60, 5.0 + 21.9 / 60, 160.0, 16.0, 11 * 3600 + 5 * 60)
    lines = []  # (arrival, order, body, effect)
    start = ship.seconds
    for _ in range(30):
        t0 = ship.seconds
        lat, lon = ship.position()
        for talker, offset in (("GP", 0.0), ("GN", 0.5)):
            if talker not in receivers:
                continue
            seconds = t0 + offset
            t = clock(int(seconds))[:-3] + f".{int(round((seconds % 1) * 100)):02d}"
            # The second receiver's antenna stands 20 m aft.
            blat = lat - (2 if talker == "GN" else 0)
            la, ns = coordinate_field(no_tie(blat), True)
            lo, ew = coordinate_field(no_tie(lon), False)
            date = date_text(ship.day)
            daytime = seconds % 86400

            def timed(*then, t=t, daytime=daytime):
                def effect(log):
                    if log.timed(t, daytime):
                        for step in then:
                            step(log)
                return effect

            sentences = [
                (f"{talker}RMC,{t},A,{la},{ns},{lo},{ew},{ship.knots:.1f},{ship.course:.1f},{date},,,A",
                 timed(lambda log, t=t, blat=blat, lon=lon: log.position("RMC", t, no_tie(blat), no_tie(lon)),
                       lambda log, date=date: log.dated(date))),
                (f"{talker}GGA,{t},{la},{ns},{lo},{ew},1,11,0.7,3.0,M,49.0,M,,",
                 timed(lambda log, t=t, blat=blat, lon=lon: log.position("GGA", t, no_tie(blat), no_tie(lon)))),
                (f"{talker}GSA,A,3,01,03,06,11,14,17,19,22,,,,,1.3,0.7,1.1", None),
            ]
            for j, (body, effect) in enumerate(sentences):
                sent = seconds + 0.04 * j
                lines.append((sent + rng.uniform(0, jitter), sent, body, effect))
        ship.step(turn=0.2)
    # The gyrocompass, five times a second, from just before the first fix.
    for k in range(-1, 30 * 5):
        sent = start + 0.2 * k + 0.01
        heading = f"{(160.0 + 0.2 * 0.2 * k) % 360:.1f}"
        lines.append((sent + rng.uniform(0, jitter), sent, f"HEHDT,{heading},T",
                      lambda log, heading=heading: log.true_heading(heading, "HDT")))
    log = Log()
    for _, _, body, effect in sorted(lines, key=lambda line: (line[0], line[1])):
        log.add(sentence(body))
        if effect:
            effect(log)
    return log


# A magnetic compass: HDG, made true by its deviation and the variation, from
# HDG itself, the receiver's RMC, or else the magnetic model.

def compass_log(hdg_variation, rmc_variation, gyro=range(0)):
    log = Log()
    ship = Ship(59.0 + 20.4 / 60, 23.0 + 5.6 / 60, 240.0, 9.0, 15 * 3600)
    for i in range(25):
        t, la, ns, lo, ew, date, lat, lon = ship.now(0)
        log.open_epoch(t, ship.seconds, date)
        if rmc_variation is None:
            variation = ","
        else:
            variation = f"{abs(rmc_variation):.1f},{'W' if rmc_variation < 0 else 'E'}"
        log.add(sentence(f"GPRMC,{t},A,{la},{ns},{lo},{ew},{ship.knots:.1f},{ship.course:.1f},{date},{variation},A"))
        log.position("RMC", t, lat, lon)
        log.rmc_variation(rmc_variation)
        magnetic = f"{(ship.course - 6.5) % 360:.1f}"
        if hdg_variation is None:
            log.add(sentence(f"HCHDG,{magnetic},1.5,W,,"))
            log.magnetic_heading(float(magnetic), -1.5)
        else:
            log.add(sentence(f"HCHDG,{magnetic},1.5,W,{abs(hdg_variation):.1f},{'W' if hdg_variation < 0 else 'E'}"))
            log.magnetic_heading(float(magnetic), -1.5, hdg_variation)
        if i in gyro:
            heading = f"{ship.course:.1f}"
            log.add(sentence(f"HEHDT,{heading},T"))
            log.true_heading(heading, "HDT")
        ship.step(turn=-1.5)
    return log


# The antenna's installation judged along the data: a ship turning on the
# spot, one rolling at the edge of a blockage zone, and two satellites of a
# list of our own standing nearly as high. Each .expected file also says
# which zones, mask and list the test judges the log with.

def turning_log(heading_at, seconds, latitude=54.5, longitude=18.7):
    """A ship lying at one place while its heading follows heading_at(t):
    an RMC each second, then ten HDT a second, one every 100 ms."""
    log = Log()
    ship = Ship(latitude, longitude, 0.0, 0.0, 10 * 3600)
    for i in range(seconds):
        t, la, ns, lo, ew, date, lat, lon = ship.now(2)
        log.open_epoch(t, ship.seconds, date)
        log.add(sentence(f"GPRMC,{t},A,{la},{ns},{lo},{ew},0.0,0.0,{date},,,A"))
        log.position("RMC", t, lat, lon)
        for tenth in range(10):
            text = f"{heading_at(i + tenth / 10) % 360:.1f}"
            log.add(sentence(f"HEHDT,{text},T"))
            log.true_heading(text, "HDT")
        ship.step()
    return log


def turn_log():
    """A turn through 420 degrees at a degree a second off Gdańsk, so that
    AOR-E (about 20.6° high) and IOR (15.5°) cross every edge of three
    zones, one of them through the bow; AOR-W stays under the mask and POR
    below the horizon. The headings fall on tenths such that AOR-E's
    bearings from the bow come out whole and IOR's at .4, right on the
    zones' edges."""
    return turning_log(lambda t: 10 + t, 420)


def rolling_log():
    """Two minutes of a ship yawing ±2 degrees as she rolls, every 8 s,
    with AOR-E's bearing from the bow (about 200°) swinging across the
    edge of a zone that hides it."""
    return turning_log(lambda t: 19.8 + 2 * math.sin(2 * math.pi * t / 8), 120)


NEAR_EQUAL_START = 20.0   # the ship's longitude at the start
NEAR_EQUAL_RUN = 0.25     # degrees of longitude she makes eastward


def near_equal_log():
    """An hour and a half at 10 knots eastward near the equator, between two
    satellites of our own list 70 degrees away on either side of her
    midway longitude: the western one stands a few tenths higher at first,
    the eastern one at the end; RMC alone, no heading."""
    log = Log()
    ship = Ship(5.0, NEAR_EQUAL_START, 90.0, 10.0, 8 * 3600)
    for _ in range(90 * 60):
        t, la, ns, lo, ew, date, lat, lon = ship.now(0)
        log.open_epoch(t, ship.seconds, date)
        log.add(sentence(f"GPRMC,{t},A,{la},{ns},{lo},{ew},{ship.knots:.1f},{ship.course:.1f},{date},,,A"))
        log.position("RMC", t, lat, lon)
        ship.step()
    return log


def near_equal_list():
    middle = NEAR_EQUAL_START + NEAR_EQUAL_RUN / 2
    return (f"# Two satellites a few tenths apart in elevation\n\n"
            f"Sat-W {middle - 70:.4f}\nSat-E {middle + 70:.4f} nearly as high\n")


def pointing_logs(directory):
    os.makedirs(directory, exist_ok=True)
    turn_log().write(directory, "turn", pointing={"zones": ["350-20@30:Maszt", "100.4-150.4@18:Komin", "160-190:Antena"]})
    rolling_log().write(directory, "rolling", pointing={"zones": ["200-230:Antena"]})
    with open(os.path.join(directory, "near-equal.satellites"), "w", encoding="utf-8") as f:
        f.write(near_equal_list())
    near_equal_log().write(directory, "near-equal", pointing={"satellite_list": "near-equal.satellites"})


def voyage(count):
    """An hour of the full receiver's mix, repeated to `count` sentences."""
    log = Log()
    ship = Ship(54.5, 18.6667, 10.0, 14.0, 8 * 3600)
    for i in range(3600):
        full_receiver_epoch(log, ship, zda_first=False, hdg=i % 5 == 0)
        ship.step(turn=0.05 * math.sin(i / 300))
    out = sys.stdout
    written = 0
    while written < count:
        for line in log.lines[:count - written]:
            out.write(line)
        written += min(len(log.lines), count - written)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "logs":
        directory = sys.argv[2]
        os.makedirs(directory, exist_ok=True)
        logs = {"gp-full": gp_full_log, "gn-pacific": gn_pacific_log, "gl-gll": gll_log,
                "rmc-only": rmc_only_log, "gga-only": gga_only_log, "faults": faults_log,
                "compass-hdg-variation": lambda: compass_log(2.7, None, gyro=range(8, 14)),
                "compass-rmc-variation": lambda: compass_log(None, -3.4),
                "compass-no-variation": lambda: compass_log(None, None)}
        for name, make in logs.items():
            make().write(directory, name)
        # Damaged copies, each with the log whose fixes it must stay within.
        bridge_log().write(directory, "bridge")
        for name, damage in (("digit-lost", digit_lost), ("flipped-bytes", flipped_bytes),
                             ("unreal-positions", unreal_positions)):
            bridge_log(damage, seed=len(name)).write(directory, "bridge-" + name, within=["bridge"])
        bridge_log(without_checksums).write(directory, "bridge-no-checksums", without_checksums="bridge")
        multiplexed_log("GP", 0).write(directory, "mux-gp")
        multiplexed_log("GN", 0).write(directory, "mux-gn")
        multiplexed_log("GPGN", 0.7, seed=7).write(directory, "mux-interleaved", within=["mux-gp", "mux-gn"],
                                                   headings_kept=True)
    elif len(sys.argv) == 3 and sys.argv[1] == "pointing":
        pointing_logs(sys.argv[2])
    elif len(sys.argv) == 3 and sys.argv[1] == "voyage":
        voyage(int(sys.argv[2]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
