#!/usr/bin/env bash
# Runs the launcher as a real X11 window in a private Xvfb server and uses it as a
# user would: the window maps frameless at 960×640 and asks for that size as both its
# smallest and largest, a press on a status line drags it by exactly the pointer's
# travel, a press on a button or on the fully transparent margin does not, and a click
# on the close mark ends the program with exit code 0.
#
# Usage: x11_smoke.sh <path to velkaris-demo>
# Exit code 77 means skipped (no Xvfb or xdotool on this machine).

set -uo pipefail

program=${1:?usage: x11_smoke.sh <program>}

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

work=$(mktemp -d)
xvfb_pid=
program_pid=

cleanup() {
    [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    if [[ -s $work/program.log ]]; then
        echo "--- program output"
        cat "$work/program.log"
    fi
    exit 1
}

# Let the server pick a free display itself: tests run in parallel, and a display
# number chosen by looking at /tmp/.X11-unix could be taken in between.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for ((i = 0; i < 100; ++i)); do
    [[ -s $work/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
    sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb did not report its display"
export DISPLAY=:$(head -n 1 "$work/display")
echo "X server on $DISPLAY"

# In the sanitizer build, the X11 platform's own leaks pass through libdbus, which has
# no frame pointers: only the slow unwinder sees the Qt plugin that owns them, and the
# leak suppressions match on that plugin.
if [[ -n ${ASAN_OPTIONS:-} ]]; then
    export ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0
fi

QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
program_pid=$!

# The title is set during the composition, before the window is first shown.
window=
for ((i = 0; i < 600; ++i)); do
    window=$(xdotool search --onlyvisible --name '^Velkaris$' 2>/dev/null | head -n 1)
    [[ -n $window ]] && break
    kill -0 "$program_pid" 2>/dev/null || fail "program ended before showing its window"
    sleep 0.1
done
[[ -n $window ]] || fail "no visible window named Velkaris within 60 s"

# geometry: sets X, Y, WIDTH and HEIGHT of the window as the X server holds them.
geometry() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

# A sanitizer build answers slowly: poll instead of trusting a fixed pause.
wait_for_position() {
    local want_x=$1 want_y=$2
    for ((i = 0; i < 100; ++i)); do
        geometry
        ((X == want_x && Y == want_y)) && return 0
        sleep 0.1
    done
    return 1
}

geometry
echo "window $window at $X,$Y size ${WIDTH}x$HEIGHT"
((WIDTH == 960 && HEIGHT == 640)) || fail "window is ${WIDTH}x$HEIGHT, not 960x640"

if command -v xwininfo >/dev/null; then
    info=$(xwininfo -id "$window")
    grep -q 'Override Redirect State: no' <<<"$info" || fail "window bypasses the window manager"
    grep -q 'Border width: 0' <<<"$info" || fail "window has a border"
fi
if command -v xprop >/dev/null; then
    # Frameless: the hints ask for decorations (flag 0x2) and name none of them.
    hints=$(xprop -id "$window" _MOTIF_WM_HINTS)
    [[ $hints =~ =\ 0x[0-9a-f]*[2367abef],\ 0x[0-9a-f]+,\ 0x0, ]] \
        || fail "window asks for decorations: $hints"
    # Equal limits: a window manager offers no resize and no maximise.
    size_hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    for limit in minimum maximum; do
        grep -q "program specified $limit size: 960 by 640" <<<"$size_hints" \
            || fail "no $limit size of 960x640 in the size hints: $size_hints"
    done
else
    echo "note: xprop not installed, decoration hints not checked"
fi

# press, travel by (dx, dy) with the left button held, release; window coordinates.
press_and_move() {
    local x=$1 y=$2 dx=$3 dy=$4
    xdotool mousemove "$((X + x))" "$((Y + y))"
    sleep 0.3
    xdotool mousedown 1
    sleep 0.3
    xdotool mousemove "$((X + x + dx))" "$((Y + y + dy))"
    sleep 0.3
    xdotool mouseup 1
}

# The first status line spans 439..866 × 453..468 of the window.
start_x=$X
start_y=$Y
press_and_move 600 460 37 23
wait_for_position "$((start_x + 37))" "$((start_y + 23))" \
    || fail "drag by the status line moved the window from $start_x,$start_y to $X,$Y"
echo "dragged by the status line to $X,$Y"

# press_and_move, then check that the window stayed where it was; what names the place.
expect_no_drag() {
    local what=$1 start_x=$X start_y=$Y
    shift
    press_and_move "$@"
    sleep 1
    geometry
    ((X == start_x && Y == start_y)) \
        || fail "a press on $what moved the window from $start_x,$start_y to $X,$Y"
    echo "a press on $what left the window at $X,$Y"
}

# "Auto Train" spans 235..366 × 520..557; the release falls outside it, so no click.
expect_no_drag "a button" 300 539 37 23

# The picture has alpha 0 below row 615: there the desktop shows, and a press there
# belongs to the desktop, not to the launcher.
expect_no_drag "the transparent margin" 480 630 50 30

# The close mark is drawn at 859, 89 (30 × 30).
xdotool mousemove "$((X + 874))" "$((Y + 104))"
sleep 0.3
xdotool click 1
for ((i = 0; i < 300; ++i)); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "program still running 30 s after the close click"
wait "$program_pid"
status=$?
program_pid=
((status == 0)) || fail "program exited with $status"
echo "closed with exit code 0"
