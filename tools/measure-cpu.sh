#!/usr/bin/env bash
# Measures what the windows cost on a desktop: the real binary on Xvfb (xcb, as a club PC runs
# it), on a fresh data directory, with the clock running and then paused. For each case and each
# renderer (the one chosen at start, and OpenGL forced) it reports CPU of one core, wake-ups a
# second of the GUI thread, frames drawn a second, bytes written a second and PSS, each the median
# of three runs. A wake-up is a voluntary context switch of the GUI thread (it slept and was
# woken); being preempted by another process is not one. The projector is measured full screen on
# a bare 1920 × 1080 X server (no window manager, as a kiosk runs it), where it must take the whole
# screen itself; its own share is the difference to the main window alone on the same screen.
# Fails when the chosen renderer or the projector is over the limits.
set -euo pipefail
binary=${1:?usage: measure-cpu.sh <tablemark binary> [seconds]}
seconds=${2:-30}
runs=${RUNS:-3}
settle=3
hz=$(getconf CLK_TCK)

# One run; prints "cpu wakeups frames written pss" (percent, per second, per second, bytes per
# second, MB).
measure_once() {
    local start_clock=$1 backend=$2 screen=${3:-1280x800}
    local data log pid
    data=$(mktemp -d)
    log="$data/log"
    local total_ms=$(( (settle + seconds + 1) * 1000 ))
    env TABLEMARK_DATA_DIR="$data" QT_QPA_PLATFORM=xcb TABLEMARK_FRAME_STATS=1 $backend \
        xvfb-run -a -s "-screen 0 ${screen}x24" "$binary" $start_clock \
        --quit-after "$total_ms" >"$log" 2>&1 &
    local runner=$!
    sleep "$settle"
    pid=$(pgrep -n -f "^$binary" || true)
    if [ -z "$pid" ]; then
        echo "tablemark did not start" >&2
        cat "$log" >&2
        return 1
    fi
    read -r cpu0 < <(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    read -r wake0 < <(awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$pid/task/$pid/status")
    read -r io0 < <(awk '/^wchar/ { print $2 }' "/proc/$pid/io")
    sleep "$seconds"
    read -r cpu1 < <(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    read -r wake1 < <(awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$pid/task/$pid/status")
    read -r io1 < <(awk '/^wchar/ { print $2 }' "/proc/$pid/io")
    read -r pss < <(awk '/^Pss:/ { print $2 }' "/proc/$pid/smaps_rollup")
    wait "$runner" || true
    local frames projector_size
    frames=$(sed -n 's/^tablemark: frames drawn: \([0-9]*\).*/\1/p' "$log")
    projector_size=$(sed -n 's/^tablemark: projector size: \([0-9x]*\).*/\1/p' "$log" | tail -n 1)
    if [[ "$start_clock" == *--open-projector* && "$projector_size" != "$screen" ]]; then
        echo "the projector is ${projector_size:-not drawn}, not the screen's $screen" >&2
        return 1
    fi
    awk -v c=$(( cpu1 - cpu0 )) -v w=$(( wake1 - wake0 )) -v b=$(( io1 - io0 )) \
        -v f="${frames:-0}" -v p="$pss" -v hz="$hz" -v s="$seconds" -v all=$(( settle + seconds + 1 )) \
        'BEGIN { printf "%.2f %.1f %.1f %.0f %.0f\n", 100 * c / hz / s, w / s, f / all, b / s, p / 1024 }'
    rm -rf "$data"
}

median_of_runs() {
    local results
    results=$(for _ in $(seq "$runs"); do measure_once "$@"; done)
    local line=""
    for column in 1 2 3 4 5; do
        line+="$(cut -d' ' -f"$column" <<<"$results" | sort -g | sed -n "$(( (runs + 1) / 2 ))p") "
    done
    echo "${line% }"
}

report() {
    local label=$1 line=$2
    read -r cpu wake frames written pss <<<"$line"
    printf "%-34s %5s %% CPU  %5s wake-ups/s  %5s frames/s  %6s B/s written  %4s MB PSS\n" \
        "$label" "$cpu" "$wake" "$frames" "$written" "$pss"
}

running=$(median_of_runs --start-clock "")
paused=$(median_of_runs "" "")
opengl=$(median_of_runs --start-clock "QSG_RHI_BACKEND=opengl")
alone=$(median_of_runs --start-clock "" 1920x1080)
projector=$(median_of_runs "--start-clock --open-projector" "" 1920x1080)
projector_paused=$(median_of_runs "--open-projector" "" 1920x1080)
report "running, renderer chosen at start" "$running"
report "paused, renderer chosen at start" "$paused"
report "running, OpenGL forced" "$opengl"
report "running, main window at 1920x1080" "$alone"
report "running, projector 1920x1080" "$projector"
report "paused, projector 1920x1080" "$projector_paused"

read -r cpu wake _ written pss <<<"$running"
read -r pcpu _ _ pwritten _ <<<"$paused"
awk -v c="$cpu" -v w="$wake" -v b="$written" -v p="$pss" -v pc="$pcpu" -v pb="$pwritten" 'BEGIN {
    ok = c < 1.5 && w <= 3 && b <= 4096 && p < 100 && pc < 0.2 && pb == 0
    print ok ? "within the limits (running: 1.5 % CPU, 3 wake-ups/s, 4 KB/s, 100 MB; paused: 0.2 %, nothing written)" \
             : "OVER the limits (running: 1.5 % CPU, 3 wake-ups/s, 4 KB/s, 100 MB; paused: 0.2 %, nothing written)"
    if (!ok) exit 1 }'
read -r acpu _ _ _ _ <<<"$alone"
read -r jcpu _ _ _ jpss <<<"$projector"
read -r qcpu _ _ _ _ <<<"$projector_paused"
awk -v a="$acpu" -v c="$jcpu" -v q="$qcpu" -v p="$jpss" 'BEGIN {
    share = c - a
    printf "projector alone: %.2f %% CPU running\n", share
    ok = share <= 1.0 && c <= 1.5 && q <= 0.2 && p < 150
    print ok ? "projector within the limits (running: 1.0 % alone, 1.5 % with the main window; paused: 0.2 %; 150 MB)" \
             : "projector OVER the limits (running: 1.0 % alone, 1.5 % with the main window; paused: 0.2 %; 150 MB)"
    exit ok ? 0 : 1 }'
