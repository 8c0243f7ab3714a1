#!/usr/bin/env python3
"""A minute of RMC sentences, a second apart, at the position where a voyage
plan puts the ship at one moment: for the screenshots of the voyage plan.
Usage: route-position-log.py SAMPLES.json TIME > LOG.nmea, SAMPLES.json being
`inmarsat-lookangle --route FILE --json` and TIME one of its samples' times
(2027-09-20T12:00:00Z)."""
import json
import sys

samples, moment = sys.argv[1], sys.argv[2]
for line in open(samples, encoding="utf-8"):
    sample = json.loads(line)
    if sample.get("time") == moment:
        break
else:
    sys.exit(f"route-position-log.py: no sample at {moment}")


def field(value, width, positive, negative):
    degrees, minutes = divmod(abs(value) * 60, 60)
    return f"{int(degrees):0{width}d}{minutes:06.3f},{positive if value >= 0 else negative}"


latitude = field(sample["latitude"], 2, "N", "S")
longitude = field(sample["longitude"], 3, "E", "W")
hour, minute = moment[11:13], moment[14:16]
date = moment[8:10] + moment[5:7] + moment[2:4]
for second in range(60):
    body = f"GPRMC,{hour}{minute}{second:02d}.00,A,{latitude},{longitude},13.9,{sample['course']:.1f},{date},,,A"
    checksum = 0
    for c in body.encode():
        checksum ^= c
    print(f"${body}*{checksum:02X}", end="\r\n")
