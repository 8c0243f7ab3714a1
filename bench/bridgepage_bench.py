#!/usr/bin/env python3
"""The bridge page under a 10 Hz receiver: how long from a fix arriving to
the page's event stream carrying it, and what 30 open pages cost the program.

    bridgepage_bench.py PROGRAM [SECONDS]

Starts PROGRAM (inmarsat-b) on the offscreen platform serving the page on a
loopback port, with a UDP source fed RMC and HDT ten times a second, the
heading a new value each time. Then, for SECONDS each (20 unless given):
  1. the page on, nobody reading it: the program's processor time;
  2. 30 event streams open (from eight loopback addresses, as the server
     takes at most eight from one): the same, and for each state event the
     time from the fix it shows being sent to the event being read.
Prints the medians and the difference the 30 pages make, in % of one core.
"""
import json
import os
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

program = sys.argv[1]
seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 20.0
clock_ticks = os.sysconf("SC_CLK_TCK")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def sentence(body):
    checksum = 0
    for c in body.encode():
        checksum ^= c
    return f"${body}*{checksum:02X}\r\n"


port, udp = free_port(), free_port()
folder = tempfile.mkdtemp()
runtime = os.path.join(folder, "runtime")
os.mkdir(runtime, 0o700)
environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8", XDG_CONFIG_HOME=folder,
                   XDG_RUNTIME_DIR=runtime)
child = subprocess.Popen([program, "--web", f"127.0.0.1:{port}", "--nmea", f"udp:127.0.0.1:{udp}"],
                         env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

sent = {}  # heading text -> when its fix was sent
stop = threading.Event()


def feed():
    out = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    n = 0
    while not stop.is_set():
        now = time.gmtime()
        stamp = time.strftime("%H%M%S", now) + f".{n % 10}0"
        heading = f"{(n * 0.7) % 360:.1f}"
        data = sentence(f"GPRMC,{stamp},A,5430.510,N,01840.230,E,12.5,86.0,{time.strftime('%d%m%y', now)},,,A")
        data += sentence(f"HEHDT,{heading},T")
        sent[heading] = time.monotonic()
        out.sendto(data.encode(), ("127.0.0.1", udp))
        n += 1
        time.sleep(0.1)


def cpu_seconds():
    with open(f"/proc/{child.pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / clock_ticks


latencies = []


def reader(address, keep):
    s = socket.create_connection(("127.0.0.1", port), source_address=(address, 0))
    s.sendall(f"GET /events HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\n\r\n".encode())
    buffer = b""
    s.settimeout(1)
    while not stop.is_set():
        try:
            piece = s.recv(65536)
        except socket.timeout:
            continue
        if not piece:
            break
        now = time.monotonic()
        buffer += piece
        while b"\n\n" in buffer:
            event, buffer = buffer.split(b"\n\n", 1)
            if keep and event.startswith(b"event: state"):
                state = json.loads(event.split(b"data: ", 1)[1])
                heading = state.get("heading") or {}
                key = f"{heading.get('true', -1):.1f}"
                if key in sent:
                    latencies.append(now - sent[key])
    s.close()


def measure():
    before, at = cpu_seconds(), time.monotonic()
    time.sleep(seconds)
    return 100 * (cpu_seconds() - before) / (time.monotonic() - at)


try:
    threading.Thread(target=feed, daemon=True).start()
    for _ in range(100):  # the page up
        try:
            socket.create_connection(("127.0.0.1", port), timeout=0.2).close()
            break
        except OSError:
            time.sleep(0.1)
    time.sleep(2)
    alone = measure()
    readers = [threading.Thread(target=reader, args=(f"127.0.1.{i % 8 + 1}", i == 0), daemon=True)
               for i in range(30)]
    for r in readers:
        r.start()
    time.sleep(2)
    latencies.clear()
    with_pages = measure()
    stop.set()
    median = statistics.median(latencies) * 1000 if latencies else float("nan")
    print(f"bridge page at a 10 Hz receiver: {alone:.2f} % of one core with the page on and nobody reading, "
          f"{with_pages:.2f} % with 30 pages open: +{with_pages - alone:.2f} % (goal < 2 %)")
    print(f"bridge page: from a fix sent to its state read on the event stream, median {median:.0f} ms "
          f"over {len(latencies)} events (goal < 300 ms)")
finally:
    child.terminate()
    child.wait()
