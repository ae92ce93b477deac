#!/usr/bin/python3
"""A big club's Saturday on the real binary, on the X display it is given: 300 players in the
game (a third with rebuys), the clock running and the projector open. Reports the time from exec
to the main window's first frame, the PSS once the window has settled, and the time from asking
the program to close to its end; with --soak SECONDS it then runs the evening that long and
reports how much the PSS grew. Fails when a figure is over its limit:
first frame 1 s, PSS 150 MB, close 1 s, growth over the soak 10 MB."""
import argparse
import json
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

LIMITS = {"first frame": 1000.0, "pss": 150.0, "close": 1000.0, "growth": 10.0}


def seed(folder, players):
    """The stored items of an evening under way with `players` entries, none out yet."""
    now = int(time.time() * 1000)
    db = sqlite3.connect(os.path.join(folder, "ui-state.sqlite"))
    db.execute("CREATE TABLE IF NOT EXISTS items "
               "(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)")
    entries = [{"id": f"p{i}", "name": f"Гравець {i + 1}", "rebuys": 1 if i % 3 == 0 else 0,
                "paidAmount": 1000, "paymentMethod": "cash",
                "payments": [{"amount": 1000, "method": "cash", "at": now}]}
               for i in range(players)]
    items = {
        "poker-players": {"players": entries},
        "poker-tournament": {"config": {"name": "Saturday 300", "buyIn": 1000,
                                        "rebuyAmount": 1000, "currency": "₴"}},
        "poker-timer": {"currentLevelIndex": 0, "timeRemainingMs": 900_000,
                        "totalElapsedMs": 0, "totalElapsedBeforePause": 0},
    }
    for key, state in items.items():
        db.execute("INSERT OR REPLACE INTO items VALUES (?, ?)",
                   (key, json.dumps({"state": state, "version": 0})))
    db.commit()
    db.close()


def pss_mb(pid):
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            if line.startswith("Pss:"):
                return int(line.split()[1]) / 1024
    return 0.0


def run(binary, players, settle, soak):
    folder = tempfile.mkdtemp(prefix="tablemark-scale-")
    try:
        seed(folder, players)
        env = dict(os.environ, TABLEMARK_DATA_DIR=folder, TABLEMARK_STARTUP_STATS="1",
                   QT_QPA_PLATFORM="xcb")
        started = time.monotonic_ns()
        child = subprocess.Popen([binary, "--start-clock", "--open-projector"], env=env,
                                 stderr=subprocess.PIPE, text=True)
        first = None
        while first is None:
            line = child.stderr.readline()
            if not line:
                sys.exit("the program ended before its first frame")
            if "first frame at" in line:
                first = (int(line.split("first frame at ")[1].split()[0]) - started) / 1e6
        # The rest of the log is read away, so the program never blocks on a full pipe.
        drain = subprocess.Popen(["cat"], stdin=child.stderr, stdout=subprocess.DEVNULL)
        time.sleep(settle)
        figures = {"first frame": first, "pss": pss_mb(child.pid)}
        if soak > 0:
            time.sleep(soak)
            figures["growth"] = pss_mb(child.pid) - figures["pss"]
        asked = time.monotonic()
        child.send_signal(signal.SIGTERM)
        child.wait(timeout=60)
        figures["close"] = (time.monotonic() - asked) * 1000
        drain.wait(timeout=10)
        return figures
    finally:
        shutil.rmtree(folder)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--players", type=int, default=300)
    parser.add_argument("--settle", type=float, default=5.0)
    parser.add_argument("--soak", type=float, default=0.0)
    args = parser.parse_args()
    figures = run(args.binary, args.players, args.settle, args.soak)
    units = {"first frame": "ms", "pss": "MB", "close": "ms", "growth": "MB"}
    over = False
    for name, value in figures.items():
        limit = LIMITS[name]
        verdict = "ok" if value < limit else "OVER"
        over |= value >= limit
        print(f"{args.players} players, {name:<12} {value:8.1f} {units[name]:<3}"
              f" (limit {limit:.0f}) {verdict}")
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
