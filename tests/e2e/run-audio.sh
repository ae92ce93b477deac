#!/usr/bin/env bash
# The real sound path: a PulseAudio server of the test's own with a null sink, the real binary
# with its clock two seconds before the next level, and the sink's monitor recorded. The
# recording must hold the chime and then the spoken announcement (audio_check.py).
set -uo pipefail
binary=${1:?usage: run-audio.sh <tablemark binary>}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

for tool in pulseaudio parec pactl; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed, so no audio server can be started"
        exit 0
    fi
done

export HOME="$work/home" PULSE_RUNTIME_PATH="$work/pulse" XDG_RUNTIME_DIR="$work/pulse"
mkdir -p "$HOME" "$PULSE_RUNTIME_PATH"
export PULSE_SERVER="unix:$work/pulse/native"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
    --load="module-null-sink sink_name=room rate=48000 channels=1" \
    --load="module-native-protocol-unix socket=$work/pulse/native auth-anonymous=1" \
    >"$work/pulse.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
if ! pactl info >/dev/null 2>&1; then
    echo "SKIP: the audio server could not start:"
    cat "$work/pulse.log"
    exit 0
fi
pactl set-default-sink room

# The clock stands four seconds before the end of level 1; --start-clock runs it. The warning
# tones are off, so the first tone the room hears is the level change (the spoken warning comes
# and goes before it).
data="$work/data"
mkdir -p "$data"
/usr/bin/python3 - "$data" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1] + "/ui-state.sqlite")
db.execute("CREATE TABLE IF NOT EXISTS items (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)")
timer = {"currentLevelIndex": 0, "timeRemainingMs": 4000, "totalElapsedMs": 896000,
         "totalElapsedBeforePause": 896000}
settings = {"sound": {"warning60s": False, "warning30s": False}}
for key, state in (("poker-timer", timer), ("poker-settings", settings)):
    db.execute("INSERT INTO items VALUES (?, ?)", (key, json.dumps({"state": state, "version": 0})))
db.commit()
PY

parec -d room.monitor --format=float32le --rate=48000 --channels=1 --latency-msec=20 \
    >"$work/room.raw" 2>"$work/parec.log" &
pids+=($!)
sleep 0.5
started=$(date +%s.%N)
TABLEMARK_AUDIO_DELAY=1 TABLEMARK_DATA_DIR="$data" QT_QPA_PLATFORM=offscreen "$binary" --start-clock --quit-after 12000 \
    >"$work/app.log" 2>&1
kill "${pids[1]}" 2>/dev/null
sleep 0.3
grep -v "XDG_RUNTIME_DIR" "$work/app.log"
/usr/bin/python3 "$here/audio_check.py" "$work/room.raw"
