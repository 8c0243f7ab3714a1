#!/usr/bin/env python3
"""Orbital elements for the four ocean regions' satellites, each near its
slot in an inclined orbit, as a TLE file for the route benchmark: the same
voyage timed with the satellites fixed on their slots and moving with their
elements.

    ocean-elements.py EPOCH-ISO > elements.tle
"""
import math
import sys
from datetime import datetime

from sgp4.api import jday
from sgp4.io import compute_checksum
from sgp4.propagation import gstime

epoch = datetime.strptime(sys.argv[1], "%Y-%m-%dT%H:%M:%SZ")
jd, fr = jday(epoch.year, epoch.month, epoch.day, epoch.hour, epoch.minute, epoch.second)
sidereal = math.degrees(gstime(jd + fr))
day = epoch.timetuple().tm_yday + (epoch.hour * 3600 + epoch.minute * 60 + epoch.second) / 86400
raan, perigee = 80.0, 270.0
for number, (name, longitude, inclination) in enumerate(
        [("AOR-E", -15.5, 2.5), ("AOR-W", -54.0, 4.0), ("IOR", 64.5, 5.0), ("POR", 178.0, 3.0)], start=41001):
    anomaly = (longitude + sidereal - raan - perigee) % 360
    line1 = f"1 {number:05d}U 27001A   {epoch.year % 100:02d}{day:012.8f}  .00000000  00000-0  00000-0 0  999"
    line2 = (f"2 {number:05d} {inclination:8.4f} {raan:8.4f} 0002000 {perigee:8.4f} {anomaly:8.4f} "
             f"{1.00273791:11.8f}{1000:5d}")
    print(name)
    print(line1 + str(compute_checksum(line1 + "0")))
    print(line2 + str(compute_checksum(line2 + "0")))
