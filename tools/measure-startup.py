#!/usr/bin/python3
"""Starts Tablemark several times on the X display it is given and reports the time from exec to
the main window's first frame: each run on a fresh data folder, and on a folder that holds a club's
records, a projector picture and a sound of its own. Prints one line per case: the median and every run in ms."""
import base64
import json
import os
import random
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import time
import zlib


def png_data_url(width, height):
    """A picture of noise (it does not compress), as the projector's background is kept."""
    raw = b"".join(b"\0" + random.randbytes(width * 3) for _ in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(raw, 1)) + chunk(b"IEND", b""))
    return "data:image/png;base64," + base64.b64encode(png).decode()


def wav_data_url(seconds):
    frames = 48000 * seconds
    data = random.randbytes(frames * 4)
    header = (b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVEfmt " +
              struct.pack("<IHHIIHH", 16, 1, 2, 48000, 48000 * 4, 4, 16) +
              b"data" + struct.pack("<I", len(data)))
    return "data:audio/wav;base64," + base64.b64encode(header + data).decode()


def seed_records(folder):
    """A club after a season: 300 players, 400 games of 24, a projector picture and a sound."""
    players = [{"id": f"p{i}", "name": f"Player {i}", "phone": "", "notes": "", "createdAt": 0}
               for i in range(300)]
    sessions = [{"id": f"s{i}", "date": "2026-12-01", "tournamentName": f"Game {i}",
                 "players": [{"player": {"id": f"x{i}-{j}", "name": f"Player {j}"},
                              "place": j + 1, "rebuys": 1, "addons": 0, "prize": 0,
                              "paymentMethod": "cash", "dbPlayerId": f"p{j}"}
                             for j in range(24)],
                 "summary": {}} for i in range(400)]
    with open(os.path.join(folder, "projector-bg.dat"), "w") as f:
        f.write(png_data_url(1600, 1000))
    with open(os.path.join(folder, "custom-sound.dat"), "w") as f:
        f.write(wav_data_url(20))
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
