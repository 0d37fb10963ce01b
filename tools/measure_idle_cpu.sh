#!/usr/bin/env bash
# How much CPU the launcher takes while it sits open and animates: the program runs
# once offscreen and once as a real X11 window under Xvfb; after it has settled, its
# user + system time is sampled once a second for ten seconds. Prints the median and
# the mean over the ten seconds, in percent of one core. Builds nothing.
#
# Usage: tools/measure_idle_cpu.sh <path to velkaris-demo> [settle seconds]

set -euo pipefail

program=${1:?usage: measure_idle_cpu.sh <program> [settle seconds]}
settle=${2:-2}
samples=10
ticks_per_second=$(getconf CLK_TCK)

# cpu_ticks PID: utime + stime of the whole process (every thread), in clock ticks.
cpu_ticks() {
    local stat
    stat=$(<"/proc/$1/stat")
    # The command name may hold blanks; the fields after it are plain numbers.
    local -a fields
    read -r -a fields <<<"${stat##*) }"
    echo $((fields[11] + fields[12]))
}

now() { date +%s.%N; }

# sample PID LABEL: prints the median and the mean CPU of PID over the samples.
sample() {
    local pid=$1 label=$2
    local -a percents=()
    local first_ticks first_time ticks time last_ticks last_time
    first_ticks=$(cpu_ticks "$pid")
    first_time=$(now)
    last_ticks=$first_ticks
    last_time=$first_time
    for ((i = 0; i < samples; ++i)); do
        sleep 1
        ticks=$(cpu_ticks "$pid")
        time=$(now)
        percents+=("$(awk -v d="$((ticks - last_ticks))" -v t="$time" -v l="$last_time" \
            -v hz="$ticks_per_second" 'BEGIN { printf "%.2f", 100 * d / hz / (t - l) }')")
        last_ticks=$ticks
        last_time=$time
    done
    local median mean
    median=$(printf '%s\n' "${percents[@]}" | sort -g \
        | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
    mean=$(awk -v d="$((ticks - first_ticks))" -v t="$time" -v f="$first_time" \
        -v hz="$ticks_per_second" 'BEGIN { printf "%.2f", 100 * d / hz / (t - f) }')
    printf '%-22s median %5.2f %% of one core, mean %5.2f %%  (per second: %s)\n' \
        "$label" "$median" "$mean" "${percents[*]}"
}

# run_and_sample PLATFORM LABEL: starts the program, lets it settle, samples, ends it.
run_and_sample() {
    local platform=$1 label=$2
    QT_QPA_PLATFORM=$platform "$program" >/dev/null 2>&1 &
    local pid=$!
    sleep "$settle"
    kill -0 "$pid" 2>/dev/null || { echo "$label: the program ended early" >&2; return 1; }
    sample "$pid" "$label"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

run_and_sample offscreen "offscreen"

work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
for ((i = 0; i < 100; ++i)); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
export DISPLAY=:$(head -n 1 "$work/display")
xvfb_before=$(cpu_ticks "$xvfb_pid")
run_and_sample xcb "xcb under Xvfb"
# The X server's share is reported apart: it is not the program's own CPU.
echo "(Xvfb itself used $(((($(cpu_ticks "$xvfb_pid") - xvfb_before) * 1000) / ticks_per_second)) ms of CPU during that run)"
