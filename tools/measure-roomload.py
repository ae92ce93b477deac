#!/usr/bin/python3
"""The room over the network under load, on the real binary: the server on, the clock running,
five paired remotes registering a player each in turn five times a second for 60 s, first with
no display (the program's own cost of the evening), then with 200 display pages connected.
Reports from an action to the last display's face that counts it (p50, p99), whether every
display got every change, the program's CPU above the evening without displays, and the memory
the displays add, per display. Fails over the limits: p99 100 ms, every change to every display, 5 % of
one core, 64 KiB a display."""
import argparse
import hashlib
import json
import os
import shutil
import socket
import sqlite3
import subprocess
import sys
import tempfile
import time

LIMITS = {"p99 ms": 100.0, "cpu %": 5.0, "KiB per client": 64.0}
TOKENS = [f"load-remote-token-{n}-0123456789abcdefghijklmnopqrstuv" for n in range(5)]


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def seed(folder, port):
    """An evening under way with the server on at `port` and five paired remotes."""
    now = int(time.time() * 1000)
    remotes = [{"id": f"r{n}", "name": f"Remote {n}",
                "tokenHash": hashlib.sha256(token.encode()).hexdigest(),
                "pairedAt": now, "lastSeen": now} for n, token in enumerate(TOKENS)]
    items = {
        "poker-settings": {"serverEnabled": True, "serverPort": port, "remotes": remotes},
        "poker-tournament": {"config": {"name": "Load", "buyIn": 1000, "currency": "₴"}},
        "poker-timer": {"currentLevelIndex": 0, "timeRemainingMs": 900_000,
                        "totalElapsedMs": 0, "totalElapsedBeforePause": 0},
    }
    db = sqlite3.connect(os.path.join(folder, "ui-state.sqlite"))
    db.execute("CREATE TABLE IF NOT EXISTS items "
               "(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)")
    for key, state in items.items():
        db.execute("INSERT OR REPLACE INTO items VALUES (?, ?)",
                   (key, json.dumps({"state": state, "version": 0})))
    db.commit()
    db.close()


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def pss_kib(pid):
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            if line.startswith("Pss:"):
                return int(line.split()[1])
    return 0


def wait_for_port(port, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=0.5):
                return True
        except OSError:
            time.sleep(0.2)
    return False


def phase(binary, client, displays, rate, seconds):
    """One run of the program with `displays` display pages: the client's figures, the
    program's CPU share over the actions and its PSS before and after the clients joined."""
    folder = tempfile.mkdtemp(prefix="tablemark-roomload-")
    port = free_port()
    seed(folder, port)
    env = dict(os.environ, TABLEMARK_DATA_DIR=folder, QT_QPA_PLATFORM="offscreen")
    program = subprocess.Popen([binary, "--start-clock", "--quit-after",
                                str((seconds + 60) * 1000)],
                               env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        if not wait_for_port(port):
            raise RuntimeError("the program did not serve")
        time.sleep(3)  # settled
        pss_before = pss_kib(program.pid)
        clients = subprocess.Popen([client, str(port), str(displays), str(rate), str(seconds)]
                                   + TOKENS, stdout=subprocess.PIPE, text=True)
        joined = json.loads(clients.stdout.readline())
        time.sleep(2)
        pss_joined = pss_kib(program.pid)
        cpu_start, wall_start = cpu_seconds(program.pid), time.monotonic()
        figures = json.loads(clients.stdout.readline())
        cpu = 100 * (cpu_seconds(program.pid) - cpu_start) / (time.monotonic() - wall_start)
        pss_end = pss_kib(program.pid)
        clients.wait(30)
        figures.update(joined)
        figures["cpu %"] = cpu
        figures["pss before KiB"] = pss_before
        figures["pss joined KiB"] = pss_joined
        figures["pss end KiB"] = pss_end
        return figures
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("client")
    parser.add_argument("--displays", type=int, default=200)
    parser.add_argument("--rate", type=int, default=5)
    parser.add_argument("--seconds", type=int, default=60)
    a = parser.parse_args()

    alone = phase(a.binary, a.client, 0, a.rate, a.seconds)
    loaded = phase(a.binary, a.client, a.displays, a.rate, a.seconds)
    # What the displays add: the two runs side by side, once everyone joined and at the end.
    per_client = max(loaded[f"pss {when} KiB"] - alone[f"pss {when} KiB"]
                     for when in ("joined", "end")) / max(1, a.displays)
    report = {
        "displays": loaded["connected"],
        "remotes": loaded["remotes"],
        "actions done": f"{loaded['done']} of {loaded['actions']}",
        "changes missed": loaded["missed"],
        "p50 ms": loaded["p50"],
        "p99 ms": loaded["p99"],
        "max ms": loaded["max"],
        "cpu without displays %": round(alone["cpu %"], 2),
        "cpu with displays %": round(loaded["cpu %"], 2),
        "cpu %": round(loaded["cpu %"] - alone["cpu %"], 2),
        "KiB per client": round(per_client, 1),
    }
    print("room over the network: " + json.dumps(report, ensure_ascii=False))
    failed = [name for name, limit in LIMITS.items() if report[name] > limit]
    if loaded["connected"] < a.displays or loaded["remotes"] < len(TOKENS):
        failed.append("not every client connected")
    if loaded["done"] < loaded["actions"] or loaded["missed"] > 0 or loaded["p99"] < 0:
        failed.append("not every action reached every display")
    for name in failed:
        print(f"FAIL {name}: {report.get(name, '')} (limit {LIMITS.get(name, '-')})")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
