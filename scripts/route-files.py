#!/usr/bin/env python3
"""Writes route files for the tests: RTZ 1.0, 1.1 and 1.2, a GPX route and a
GPX track, routes across 180 degrees and across the equator, the English
Channel to Singapore through Suez, a coastal passage that turns north, and
broken files. Beside them, routes.json tells what each one holds:

    {"routes": [{"file", "what", "waypoints": [[lat, lon], ...],
                 "legs": [geometry of the leg arriving at each waypoint],
                 "times": [{"eta", "etd", "speed"} as the file gives them],
                 "departure", "speed" (the user's, or null), "step",
                 "zones": [blockage zones as --zone takes them, for the look-ahead]}],
     "broken": [{"file", "what", "line", "words"}]}

    route-files.py FOLDER
"""
import json
import math
import os
import sys
from datetime import datetime, timedelta, timezone

RTZ_NS = "http://www.cirm.org/RTZ/1/{}"
GPX_NS = "http://www.topografix.com/GPX/1/1"


def iso(t):
    return t.strftime("%Y-%m-%dT%H:%M:%SZ")


def at(text):
    return datetime.strptime(text, "%Y-%m-%dT%H:%M:%SZ").replace(tzinfo=timezone.utc)


class Route:
    """A route as this script means it: waypoints, legs and times."""

    def __init__(self, name, what):
        self.name, self.what = name, what
        self.points = []  # (name, lat, lon, leg or None as written, times dict)

    def add(self, name, lat, lon, leg=None, **times):
        self.points.append((name, lat, lon, leg, times))
        return self

    def legs(self, default="Loxodrome"):
        return [leg or default for (_, _, _, leg, _) in self.points]


def rtz(route, version, default_leg=None, element="scheduleElement", manual=None, odd_case=False):
    """The route as RTZ; its times in a calculated schedule, `manual` (times
    per waypoint) in a manual one before it."""
    waypoint, position = ("WayPoint", "Position") if odd_case else ("waypoint", "position")
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             f'<route xmlns="{RTZ_NS.format(version.replace(".", "/"))}" version="{version}">',
             f'  <routeInfo routeName="{route.name}"/>',
             "  <waypoints>"]
    if default_leg:
        lines.append(f'    <defaultWaypoint radius="0.5"><leg geometryType="{default_leg}"/></defaultWaypoint>')
    for i, (name, lat, lon, leg, _) in enumerate(route.points):
        leg_xml = f'<leg geometryType="{leg}"/>' if leg else ""
        lines.append(f'    <{waypoint} id="{100 + i}" name="{name}"><{position} lat="{lat}" lon="{lon}"/>{leg_xml}</{waypoint}>')
    lines.append("  </waypoints>")

    def schedule_part(tag, times):
        part = [f"      <{tag}>"]
        for i, t in enumerate(times):
            attributes = "".join(f' {key}="{value}"' for key, value in t.items())
            if attributes:
                part.append(f'        <{element} waypointId="{100 + i}"{attributes}/>')
        part.append(f"      </{tag}>")
        return part

    times = [p[4] for p in route.points]
    if any(times):
        lines += ["  <schedules>", '    <schedule id="1" name="Plan">']
        if manual:
            lines += schedule_part("manual", manual)
        lines += schedule_part("calculated", times)
        lines += ["    </schedule>", "  </schedules>"]
    lines.append("</route>")
    return "\n".join(lines) + "\n"


def gpx(route, track=False):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             f'<gpx version="1.1" creator="route-files.py" xmlns="{GPX_NS}">']
    if track:
        lines += ["  <trk>", f"    <name>{route.name}</name>", "    <trkseg>"]
        for i, (name, lat, lon, _, times) in enumerate(route.points):
            if i == len(route.points) // 2:
                lines += ["    </trkseg>", "    <trkseg>"]
            lines.append(f'      <trkpt lat="{lat}" lon="{lon}"><time>{times["eta"]}</time></trkpt>')
        lines += ["    </trkseg>", "  </trk>"]
    else:
        lines += ["  <rte>", f"    <name>{route.name}</name>"]
        for name, lat, lon, _, _ in route.points:
            lines.append(f'    <rtept lat="{lat}" lon="{lon}"><name>{name}</name></rtept>')
        lines.append("  </rte>")
    lines.append("</gpx>")
    return "\n".join(lines) + "\n"


def haversine_nm(a, b):
    """A rough distance, only to choose times with room to spare."""
    (la1, lo1), (la2, lo2) = [(math.radians(p[0]), math.radians(p[1])) for p in (a, b)]
    h = math.sin((la2 - la1) / 2) ** 2 + math.cos(la1) * math.cos(la2) * math.sin((lo2 - lo1) / 2) ** 2
    return 2 * 3440.1 * math.asin(math.sqrt(h))


def routes():
    made = []

    def keep(route, file, text, legs, departure=None, speed=None, step=10, zones=()):
        made.append((file, text, {
            "file": file, "what": route.what, "name": route.name,
            "waypoints": [[lat, lon] for (_, lat, lon, _, _) in route.points],
            "legs": legs, "times": [t for (*_, t) in route.points],
            "departure": departure, "speed": speed, "step": step, "zones": list(zones)}))

    # RTZ 1.0, its schedule spelt sheduleElement, names in other letter cases;
    # a stop at Rønne from 18:00 to 20:00.
    r = Route("Gdańsk – Kilonia", "RTZ 1.0 with sheduleElement and a stop")
    r.add("Gdańsk", 54.4100, 18.6900, etd="2027-01-05T10:00:00Z")
    r.add("Hel", 54.6500, 18.9000, eta="2027-01-05T11:30:00Z")
    r.add("Rønne", 55.1000, 14.6500, eta="2027-01-05T18:00:00Z", etd="2027-01-05T20:00:00Z")
    r.add("Fehmarn", 54.5500, 11.3000, eta="2027-01-06T05:00:00Z")
    r.add("Kiel", 54.3600, 10.1500, eta="2027-01-06T08:00:00Z")
    keep(r, "rtz10-shedule.rtz", rtz(r, "1.0", element="sheduleElement", odd_case=True), r.legs())

    # RTZ 1.1, great circles across the North Atlantic; a manual schedule
    # with other times, which the calculated one takes precedence over.
    r = Route("Bishop Rock – Nowy Jork", "RTZ 1.1 with Orthodrome legs")
    r.add("Bishop Rock", 49.8700, -6.4500, etd="2027-03-01T06:00:00Z")
    r.add("Cape Race", 46.6000, -53.0000, "Orthodrome", eta="2027-03-06T12:00:00Z")
    r.add("Nantucket", 40.5000, -69.5000, "Orthodrome", eta="2027-03-08T00:00:00Z")
    r.add("Ambrose", 40.4500, -73.8000, eta="2027-03-08T14:00:00Z")
    manual = [{"etd": "2027-02-01T00:00:00Z"}, {}, {}, {"eta": "2027-02-10T00:00:00Z"}]
    keep(r, "rtz11-orthodrome.rtz", rtz(r, "1.1", manual=manual), r.legs())

    # RTZ 1.2 with a defaultWaypoint: great circles unless a waypoint says
    # otherwise; a departure and speeds, the times follow from them.
    r = Route("Lizbona – Azory – Bermudy", "RTZ 1.2 with defaultWaypoint, timed by speeds")
    r.add("Lizbona", 38.6500, -9.3000, etd="2027-04-10T08:00:00Z")
    r.add("Cabo da Roca", 38.7800, -9.6000, "Loxodrome", speed=8)
    r.add("Ponta Delgada", 37.7000, -25.6500, speed=16)
    r.add("Bermudy", 32.3000, -64.8000, speed=14.5)
    keep(r, "rtz12-default.rtz", rtz(r, "1.2", default_leg="Orthodrome"), r.legs("Orthodrome"))

    # GPX route: no times in the file, the user's departure and speed.
    r = Route("Zatoka Biskajska", "GPX route, timed by the user")
    r.add("Ushant", 48.4500, -5.3000).add("Finisterre", 43.1000, -9.6000).add("Lizbona", 38.6500, -9.3000)
    keep(r, "gpx-route.gpx", gpx(r), r.legs(), departure="2027-05-01T12:00:00Z", speed=12.5)

    # GPX track in two segments, with a wait at one place.
    r = Route("Ślad z Zatoki Gdańskiej", "GPX track with times")
    start = at("2027-06-01T04:00:00Z")
    fixes = [(54.40, 18.70, 0), (54.45, 18.75, 25), (54.50, 18.80, 50), (54.50, 18.80, 95),
             (54.58, 18.80, 125), (54.62, 18.90, 150)]
    for i, (lat, lon, minutes) in enumerate(fixes):
        r.add(f"{i + 1}", lat, lon, eta=iso(start + timedelta(minutes=minutes)))
    keep(r, "gpx-track.gpx", gpx(r, track=True), r.legs(), step=5)

    # Across 180 degrees, both ways of sailing.
    r = Route("Jokohama – Dutch Harbor", "across 180 degrees")
    r.add("Jokohama", 35.0000, 140.0000, etd="2027-07-01T00:00:00Z")
    r.add("A", 40.0000, 160.0000, "Orthodrome", eta="2027-07-03T12:00:00Z")
    r.add("B", 48.0000, -175.0000, "Orthodrome", eta="2027-07-06T12:00:00Z")
    r.add("C", 50.5000, 178.5000, "Loxodrome", eta="2027-07-07T08:00:00Z")
    r.add("Dutch Harbor", 53.9000, -166.5000, "Loxodrome", eta="2027-07-09T00:00:00Z")
    keep(r, "across-180.rtz", rtz(r, "1.1"), r.legs(), step=30)

    # Across the equator, southbound.
    r = Route("Singapur – Fremantle", "across the equator")
    r.add("Singapur", 1.2000, 103.8500, etd="2027-08-01T00:00:00Z")
    r.add("Cieśnina Sundajska", -6.0000, 105.7500, eta="2027-08-02T12:00:00Z")
    r.add("Fremantle", -32.0500, 115.7000, "Orthodrome", eta="2027-08-07T06:00:00Z")
    keep(r, "across-equator.rtz", rtz(r, "1.2"), r.legs(), step=20)

    # The English Channel to Singapore through Suez, from the Atlantic Ocean
    # Region into the Indian Ocean Region, at 14 knots with a day at Port
    # Said; the ocean legs are great circles.
    r = Route("Kanał La Manche – Singapur", "English Channel to Singapore through Suez")
    legs = [("Dover", 51.0000, 1.4500, None), ("Ushant", 48.5000, -5.6000, None),
            ("Finisterre", 43.2000, -9.8000, None), ("São Vicente", 36.9000, -9.2000, None),
            ("Gibraltar", 35.9500, -5.6000, None), ("Cape Bon", 37.3000, 11.2000, None),
            ("Port Said", 31.3500, 32.3500, "Orthodrome"), ("Suez", 29.9000, 32.5500, None),
            ("Bab el-Mandeb", 12.6000, 43.3000, None), ("Sokotra", 12.9000, 54.5000, None),
            ("Dondra Head", 5.8000, 80.6000, "Orthodrome"), ("Sumatra", 6.0000, 95.0000, "Orthodrome"),
            ("One Fathom Bank", 2.9000, 100.9000, None), ("Singapur", 1.2000, 103.8500, None)]
    departure = at("2027-09-01T06:00:00Z")
    run = 0
    for i, (name, lat, lon, leg) in enumerate(legs):
        if i == 0:
            r.add(name, lat, lon, leg, etd=iso(departure))
            continue
        run += haversine_nm(legs[i - 1][1:3], (lat, lon))
        if name == "Port Said":
            arrive = departure + timedelta(hours=math.ceil(run / 14 * 1.15))
            leave = arrive + timedelta(days=1)
            r.add(name, lat, lon, leg, eta=iso(arrive), etd=iso(leave))
            departure, run = leave, 0
        else:
            r.add(name, lat, lon, leg, speed=14)
    keep(r, "channel-singapore.rtz", rtz(r, "1.2"), r.legs())

    # A coastal passage that turns north for a stretch: the satellites to
    # the south are then astern, behind the funnel (the zone given with
    # --zone), and none can be used until she turns east.
    r = Route("Gdynia – Kłajpeda", "a stretch northbound, for a blocked sector")
    r.add("Gdynia", 54.5300, 18.5700, etd="2027-10-01T06:00:00Z")
    r.add("Rozewie", 54.8700, 18.3500, eta="2027-10-01T09:00:00Z")
    r.add("Na północ", 55.6000, 18.3500, eta="2027-10-01T14:00:00Z")
    r.add("Kłajpeda", 55.7200, 21.0500, eta="2027-10-01T22:00:00Z")
    keep(r, "blocked-stretch.rtz", rtz(r, "1.2"), r.legs(), zones=["120-230@30:Komin"])
    return made


def broken():
    """Broken files, each with the line and the words of its error."""
    head = '<?xml version="1.0" encoding="UTF-8"?>\n<route xmlns="http://www.cirm.org/RTZ/1/2" version="1.2">\n<waypoints>\n'
    two = ('<waypoint id="1"><position lat="54.0" lon="18.0"/></waypoint>\n'
           '<waypoint id="2"><position lat="54.5" lon="18.5"/></waypoint>\n')
    tail = "</waypoints>\n</route>\n"
    gpx_head = f'<?xml version="1.0"?>\n<gpx version="1.1" creator="route-files.py" xmlns="{GPX_NS}">\n'
    laughs = "".join(f'<!ENTITY l{i} "{("&l" + str(i - 1) + ";") * 10}">\n' for i in range(1, 10))
    return [
        ("not-xml.rtz", "not XML", "Trasa: Gdańsk, Hel, Kilonia\n", 1, "to nie jest poprawny XML"),
        ("one-waypoint.rtz", "one waypoint",
         head + '<waypoint id="1"><position lat="54.0" lon="18.0"/></waypoint>\n' + tail, 3, "tylko jeden punkt"),
        ("latitude-91.rtz", "a latitude of 91",
         head + two + '<waypoint id="3">\n  <position lat="91" lon="18.5"/>\n</waypoint>\n' + tail, 7,
         "szerokość geograficzna 91 poza zakresem od -90 do 90"),
        ("time-backwards.rtz", "a time that goes backwards",
         head + two + tail.replace("</route>", "") + "<schedules><schedule><calculated>\n"
         '<scheduleElement waypointId="1" etd="2027-01-05T10:00:00Z"/>\n'
         '<scheduleElement waypointId="2" eta="2027-01-05T09:00:00Z"/>\n'
         "</calculated></schedule></schedules>\n</route>\n", 10,
         "czas przybycia (eta) 2027-01-05T09:00:00Z jest wcześniejszy niż czas przed nim na trasie"),
        ("unknown-geometry.rtz", "an unknown geometry",
         head + two + '<waypoint id="3"><position lat="55" lon="18"/>\n<leg geometryType="Spiral"/></waypoint>\n' + tail,
         7, "nieznany rodzaj odcinka „Spiral” (dozwolone: Loxodrome, Orthodrome)"),
        ("cut-short.rtz", "a file cut short", (head + two + tail)[:-25], 5, "to nie jest poprawny XML"),
        ("decimal-comma.gpx", "a decimal comma",
         gpx_head + '<rte>\n<rtept lat="54.5" lon="18.5"/>\n<rtept lat="54,6" lon="18.5"/>\n</rte>\n</gpx>\n', 5,
         "„54,6” w atrybucie „lat” nie jest liczbą"),
        ("billion-laughs.gpx", "entities that grow without end",
         '<?xml version="1.0"?>\n<!DOCTYPE gpx [\n<!ENTITY l0 "ha">\n' + laughs + "]>\n"
         f'<gpx version="1.1" xmlns="{GPX_NS}"><rte><name>&l9;</name></rte></gpx>\n', 2, "DOCTYPE"),
        ("track-backwards.gpx", "a track whose time goes back",
         gpx_head + "<trk><trkseg>\n"
         '<trkpt lat="54.5" lon="18.5"><time>2027-01-05T10:00:00Z</time></trkpt>\n'
         '<trkpt lat="54.6" lon="18.5"><time>2027-01-05T10:30:00+02:00</time></trkpt>\n'
         "</trkseg></trk>\n</gpx>\n", 5, "jest wcześniejszy niż czas przed nim na trasie"),
        ("bad-time.rtz", "a time that is not one",
         head + two + tail.replace("</route>", "") + "<schedules><schedule><calculated>\n"
         '<scheduleElement waypointId="1" etd="5 stycznia 2027, 10:00"/>\n'
         "</calculated></schedule></schedules>\n</route>\n", 9,
         "„5 stycznia 2027, 10:00” w atrybucie „etd” nie jest poprawnym czasem"),
    ]


def main():
    if len(sys.argv) != 2:
        sys.exit("route-files.py FOLDER")
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    manifest = {"routes": [], "broken": []}
    for file, text, entry in routes():
        with open(os.path.join(folder, file), "w", encoding="utf-8") as f:
            f.write(text)
        manifest["routes"].append(entry)
    for file, what, text, line, words in broken():
        with open(os.path.join(folder, file), "w", encoding="utf-8") as f:
            f.write(text)
        manifest["broken"].append({"file": file, "what": what, "line": line, "words": words})
    with open(os.path.join(folder, "routes.json"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
