#!/usr/bin/env python3
"""python3-sgp4's SatrecArray.sgp4 on the geostationary set and the 100 000
times across 30 days that bench/orbit_bench.cpp propagates, for
scripts/bench.sh to set beside the library's own figure. Prints the time of
one propagation (the median of five runs; one run of the pure Python
core, which takes minutes), and whether python3-sgp4 runs its
compiled core ("accelerated") or its pure Python one, as Debian 12's
package does.

    bench/sgp4_python_bench.py [TIMES]
"""
import statistics
import sys
import time

import numpy
from sgp4.api import SatrecArray, Satrec, accelerated

LINE1 = "1 28628U 05009A   24150.51041667 -.00000006  00000-0  00000+0 0  9998"
LINE2 = "2 28628   3.3140  80.3870 0002920 256.6040 189.9530  1.00271740 70106"

count = int(sys.argv[1]) if len(sys.argv) > 1 else 100000
satrec = Satrec.twoline2rv(LINE1, LINE2)
minutes = numpy.linspace(0, 30 * 1440.0, count)
jd = numpy.full(count, satrec.jdsatepoch)
fr = satrec.jdsatepochF + minutes / 1440.0
array = SatrecArray([satrec])
runs = []
for _ in range(5 if accelerated else 1):
    start = time.perf_counter()
    e, r, v = array.sgp4(jd, fr)
    runs.append(time.perf_counter() - start)
    assert not e.any()
per = statistics.median(runs) / count
core = "compiled core" if accelerated else "pure Python (no compiled core in this package)"
print(f"python3-sgp4 SatrecArray.sgp4, {count} times: {per * 1e9:.0f} ns a propagation ({core})")
