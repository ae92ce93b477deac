#!/usr/bin/env bash
# Measures the CPU that Tablemark's main window uses while the tournament clock runs: starts the
# real binary headless on a fresh data directory with the clock running, lets it settle, then
# reads the process's CPU time over the measuring window. Fails above 3 % of one core.
set -euo pipefail
binary=${1:?usage: measure-cpu.sh <tablemark binary> [seconds]}
seconds=${2:-30}
limit_percent=3

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
settle=3
TABLEMARK_DATA_DIR="$data" QT_QPA_PLATFORM=offscreen \
    "$binary" --start-clock --quit-after $(( (settle + seconds + 2) * 1000 )) >/dev/null 2>&1 &
pid=$!

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)

sleep "$settle"
start=$(ticks)
sleep "$seconds"
end=$(ticks)
wait "$pid"

used=$(( end - start ))
percent=$(awk -v t="$used" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }')
echo "main window CPU while the clock runs: ${percent}% of one core over ${seconds} s (limit ${limit_percent}%)"
awk -v p="$percent" -v l="$limit_percent" 'BEGIN { exit (p <= l) ? 0 : 1 }'
