#!/usr/bin/env bash
# Measures the verification modes against their targets (not part of ctest):
#   (a) one review frame tick, median                      target <= 15 ms
#   (b) whole review run vs. start-up + 0.9 s + 24 x 0.12 s target <= 1.01 x
#   (c) "--snapshot" as a whole process vs. tools/floor_program, run in pairs
#       (one of each, back to back), median of the pairs' ratios; was 1.85-2.19 x
#   (d) peak memory and minor page faults of the review and of "--snapshot" beside
#       the floor program's; the review's extra faults over the snapshot's, spread
#       over its 24 frames, show whether each frame's buffers are faulted in again
#   (e) where a "--snapshot" run's time goes: its start-up steps beside the floor
#       program's, from tools/bench_startup, medians in ms (the rest of the process's
#       time is loading before main and exiting after it)
# Usage: tools/bench_review.sh [build folder] [runs]   (default: build-review, 7)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build-review}" && pwd)
runs=${2:-7}

cmake --build "$build" --target velkaris-demo floor_program bench_frame_tick bench_startup -j"$(nproc)" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime"
unset TAVRIN_REVIEW_OUTPUT

# run_timed NAME DIR COMMAND...: appends "<wall ms> <max RSS KiB> <exit code> <minor faults>"
# to $work/NAME
run_timed() {
    local name=$1 dir=$2
    shift 2
    mkdir -p "$dir"
    local start end status=0
    start=$EPOCHREALTIME
    (cd "$dir" && /usr/bin/time -f "%M %R" -o "$work/rss" "$@" >"$dir.log" 2>&1) || status=$?
    if ((status != 0)); then
        echo "$name: exit code $status in $dir; its output:" >&2
        tail -n 20 "$dir.log" >&2
    fi
    end=$EPOCHREALTIME
    local ms
    ms=$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.0f", (e - s) * 1000 }')
    local rss faults
    read -r rss faults < <(tail -n 1 "$work/rss")
    echo "$ms $rss $status $faults" >>"$work/$name"
}

# median FILE COLUMN
median() {
    cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END {
        if (NR % 2) print v[(NR + 1) / 2]; else printf "%.0f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One warm-up of each, so that every measured run starts with the libraries cached.
run_timed warmup "$work/warm" "$build/velkaris-demo" --snapshot
run_timed warmup "$work/warm" "$build/tools/floor_program"

for ((i = 0; i < runs; ++i)); do
    run_timed floor "$work/floor-$i" "$build/tools/floor_program"
    run_timed snapshot "$work/snapshot-$i" "$build/velkaris-demo" --snapshot
    run_timed review "$work/review-$i" "$build/velkaris-demo" --tavrin-review
done

for ((i = 0; i < runs; ++i)); do
    (cd "$work" && "$build/tools/bench_startup" launcher >>"$work/steps-launcher" 2>/dev/null)
    (cd "$work" && "$build/tools/bench_startup" floor >>"$work/steps-floor" 2>/dev/null)
done

# step_medians FILE: "name median" for each step of bench_startup's lines
step_medians() {
    local fields
    read -ra fields <"$1"
    for ((c = 0; c < ${#fields[@]}; c += 2)); do
        printf '%s %s  ' "${fields[c]}" "$(median "$1" $((c + 2)))"
    done
}

for name in floor snapshot review; do
    if awk '$3 != 0 { bad = 1 } END { exit !bad }' "$work/$name"; then
        echo "$name: a run failed (exit codes: $(cut -d' ' -f3 "$work/$name" | tr '\n' ' '))" >&2
        exit 1
    fi
done

floor_ms=$(median "$work/floor" 1)
snapshot_ms=$(median "$work/snapshot" 1)
review_ms=$(median "$work/review" 1)
timers_ms=$((900 + 24 * 120))
pair_ratio=$(paste -d' ' "$work/snapshot" "$work/floor" | awk '{ print $1 / $5 }' | sort -n \
    | awk '{ v[NR] = $1 } END { if (NR % 2) r = v[(NR + 1) / 2]; else r = (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.3f (pairs from %.3f to %.3f)", r, v[1], v[NR] }')

echo "(a) frame tick"
(cd "$work" && "$build/tools/bench_frame_tick" 96 2>/dev/null) | sed 's/^/    /'
echo "(b) review run: median ${review_ms} ms; start-up (--snapshot) ${snapshot_ms} ms + ${timers_ms} ms" \
    "= $((snapshot_ms + timers_ms)) ms; ratio" \
    "$(awk -v r="$review_ms" -v s="$snapshot_ms" -v t="$timers_ms" 'BEGIN { printf "%.3f", r / (s + t) }')" \
    "(target <= 1.01)"
echo "(c) --snapshot median ${snapshot_ms} ms; floor program ${floor_ms} ms; paired ratio ${pair_ratio}"
echo "(d) peak RSS: review $(median "$work/review" 2) KiB, --snapshot $(median "$work/snapshot" 2) KiB," \
    "floor program $(median "$work/floor" 2) KiB"
echo "    minor page faults: review $(median "$work/review" 4), --snapshot $(median "$work/snapshot" 4)," \
    "floor program $(median "$work/floor" 4); review over snapshot per frame" \
    "$(awk -v r="$(median "$work/review" 4)" -v s="$(median "$work/snapshot" 4)" 'BEGIN { printf "%.0f", (r - s) / 24 }')"
echo "(e) start-up steps, ms: --snapshot: $(step_medians "$work/steps-launcher")"
echo "    floor program: $(step_medians "$work/steps-floor")"
echo "    ($runs runs each, medians; $(nproc) cores)"
