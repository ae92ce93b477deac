#!/usr/bin/env bash
# Starts the real binary under Xvfb with its accessibility bridge on a private D-Bus session and
# drives it through AT-SPI (atspi_drive.py, or the driver given). The data directory is seeded with two players and a
# clock that has run, so the ICM button is offered.
set -euo pipefail
binary=${1:?usage: run-atspi.sh <tablemark binary> [driver script] [seed script]}
here=$(cd "$(dirname "$0")" && pwd)
driver=${2:-$here/atspi_drive.py}
# A driver may bring the data it starts from: a script given the data directory.
seed=${3:-}
data=$(mktemp -d)
home=$(mktemp -d)
trap 'rm -rf "$data" "$home"' EXIT
# A home of its own, with a documents folder for the file dialogs to start in.
mkdir -p "$home/Documents"
export HOME="$home"
# How long the program runs before it quits by itself (ms); a long evening asks for more.
export TABLEMARK_QUIT_AFTER="${TABLEMARK_QUIT_AFTER:-60000}"
# The X screens: one of 1920 × 1080 unless the test asks for others.
export TABLEMARK_XVFB_SCREENS="${TABLEMARK_XVFB_SCREENS:-}"

/usr/bin/python3 - "$data" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1] + "/ui-state.sqlite")
db.execute("CREATE TABLE IF NOT EXISTS items (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)")
players = [{"id": "p1", "name": "Анна"}, {"id": "p2", "name": "Борис"}]
items = {
    "poker-players": {"players": players},
    "poker-timer": {"currentLevelIndex": 0, "timeRemainingMs": 890000,
                    "totalElapsedMs": 10000, "totalElapsedBeforePause": 10000},
}
for key, state in items.items():
    db.execute("INSERT INTO items VALUES (?, ?)", (key, json.dumps({"state": state, "version": 0})))
db.commit()
PY
if [ -n "$seed" ]; then
    /usr/bin/python3 "$seed" "$data"
fi

export TABLEMARK_DATA_DIR="$data"
# Drivers that restart the program find it here.
export TABLEMARK_BINARY="$binary"
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
log="$data/run.log"
# Everything goes to a log that is shown at the end: helpers the session starts (the registry
# daemon) may outlive it and must not hold the test's output open.
set +e
dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    sleep 1
    # The window and the driver share the X display, so the driver can type as well.
    xvfb-run -a -s "${TABLEMARK_XVFB_SCREENS:--screen 0 1920x1080x24}" bash -c "
        \"\$0\" --quit-after \"\${TABLEMARK_QUIT_AFTER:-60000}\" &
        app=\$!
        /usr/bin/python3 \"\$1\" \"\$TABLEMARK_DATA_DIR\"
        result=\$?
        kill -TERM \$app 2>/dev/null
        wait \$app 2>/dev/null
        exit \$result
    " "$0" "$1"
    result=$?
    kill "$launcher" 2>/dev/null
    exit $result
' "$binary" "$driver" >"$log" 2>&1 </dev/null
result=$?
set -e
grep -v "dbus-daemon\|XDG_RUNTIME_DIR\|SpiRegistry" "$log" || true
exit $result
