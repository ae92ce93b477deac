#!/usr/bin/python3
"""Starts Tablemark several times on the X display it is given and reports the time from exec to
the main window's first frame: each run on a fresh data folder, and on a folder that holds a club's
records (300 players, 200 games). Prints one line per case: the median and every run in ms."""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def seed_records(folder):
    players = [{"id": f"p{i}", "name": f"Player {i}", "phone": "", "notes": "", "createdAt": 0}
               for i in range(300)]
    sessions = [{"id": f"s{i}", "date": "2026-12-01", "tournamentName": f"Game {i}",
                 "players": [], "summary": {}} for i in range(200)]
    with open(os.path.join(folder, "player-database.json"), "w") as f:
        json.dump({"dbPlayers": players, "gameHistory": {}}, f)
    with open(os.path.join(folder, "game-history.json"), "w") as f:
        json.dump({"sessions": sessions}, f)


def first_frame_ms(binary, folder):
    env = dict(os.environ, TABLEMARK_DATA_DIR=folder, TABLEMARK_STARTUP_STATS="1",
               QT_QPA_PLATFORM="xcb")
    started = time.monotonic_ns()
    run = subprocess.run([binary, "--quit-after", "1500"], env=env, capture_output=True,
                         text=True, timeout=60)
    for line in run.stderr.splitlines():
        if "first frame at" in line:
            return (int(line.split("first frame at ")[1].split()[0]) - started) / 1e6
    sys.exit("no first frame was reported:\n" + run.stderr)


def measure(binary, runs, seeded):
    times = []
    for _ in range(runs):
        folder = tempfile.mkdtemp(prefix="tablemark-startup-")
        try:
            if seeded:
                seed_records(folder)
            times.append(first_frame_ms(binary, folder))
        finally:
            shutil.rmtree(folder)
    return statistics.median(times), times


def main():
    binary, runs = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 5
    limit = float(os.environ.get("STARTUP_LIMIT_MS", "400"))
    first_frame_ms(binary, tempfile.mkdtemp(prefix="tablemark-warm-"))  # disk cache warm
    worst = 0
    for label, seeded in (("start to first frame, new folder", False),
                          ("start to first frame, club records", True)):
        median, times = measure(binary, runs, seeded)
        worst = max(worst, median)
        print(f"{label:<34} {median:7.0f} ms median of {runs}   "
              f"({', '.join(f'{t:.0f}' for t in times)})")
    print(f"start {'within' if worst < limit else 'OVER'} the limit ({limit:.0f} ms)")
    return 0 if worst < limit else 1


if __name__ == "__main__":
    sys.exit(main())
