# Shared set-up for scripts/run and scripts/test: sourced, not run.
# Installs the Debian packages the build needs (only when one is missing), then
# configures and builds the given build folder.

set -euo pipefail

VELKARIS_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VELKARIS_JOBS=$(nproc 2>/dev/null || echo 2)

VELKARIS_PACKAGES=(
    g++ cmake make pkg-config
    qtbase5-dev libqt5webkit5-dev
    libisal-dev zlib1g-dev libssl-dev libpng-dev
    librsvg2-bin python3 python3-fonttools
    fonts-dejavu-core fonts-dejavu-extra fonts-linuxlibertine fonts-liberation
    xvfb xdotool xauth x11-utils
)

velkaris_missing_packages() {
    local pkg status
    for pkg in "${VELKARIS_PACKAGES[@]}"; do
        status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
        [[ "$status" == "install ok installed" ]] || printf '%s\n' "$pkg"
    done
}

velkaris_install_packages() {
    local missing
    mapfile -t missing < <(velkaris_missing_packages)
    ((${#missing[@]} == 0)) && return 0

    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
        sudo=(sudo)
    fi
    echo "Updating package lists..."
    "${sudo[@]}" apt-get update -qq
    echo "Installing: ${missing[*]}"
    # The status lines go to stderr, not to a spare descriptor: sudo closes all above 2.
    # apt-get's messages still reach stderr through the filter; with pipefail apt-get's
    # exit status decides.
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        -o APT::Status-Fd=2 "${missing[@]}" 2>&1 >/dev/null | velkaris_progress apt
}

# velkaris_progress build|apt
# Turns make's "[ NN%]" lines or apt-get's status lines into one progress line: redrawn
# in place on a terminal, elsewhere printed at each new ten percent to keep logs short.
# Other lines pass through (apt-get's to stderr, where they came from). Exits 0.
velkaris_progress() {
    local tty=0 cols=
    if [[ -t 1 ]]; then
        tty=1
        cols=$(tput cols 2>/dev/null </dev/tty) || true
        [[ $cols =~ ^[1-9][0-9]*$ ]] || cols=${COLUMNS:-100}
    fi
    awk -v mode="$1" -v tty="$tty" -v cols="$cols" '
        function show(label, pct, text,   line) {
            # Download and install each count from 0 again.
            if (label != last) { last = label; tenth = -1 }
            pct = int(pct)
            line = label ": " pct "%  " text
            if (tty) { printf "\r\033[K%s", substr(line, 1, cols); shown = 1 }
            else if (int(pct / 10) > tenth) { tenth = int(pct / 10); print line }
            fflush()
        }
        mode == "apt" && /^(dl|pm)status:/ {
            label = /^dl/ ? "Downloading" : "Installing"
            sub(/^[^:]*:[^:]*:/, "")
            pct = $0
            sub(/:.*/, "", pct)
            sub(/^[^:]*:/, "")
            show(label, pct, $0)
            next
        }
        # A build with nothing to do still prints these; they are not progress.
        mode == "build" && /^(\[ *[0-9]+%\] )?(Built target|Automatic|Consolidate)/ { next }
        mode == "build" && /^\[ *[0-9]+%\] / {
            pct = $0
            sub(/^\[ */, "", pct)
            sub(/%.*/, "", pct)
            sub(/^\[ *[0-9]+%\] /, "")
            show("Building", pct, $0)
            next
        }
        {
            if (shown) { printf "\r\033[K"; fflush(); shown = 0 }
            if (mode == "apt") { print > "/dev/stderr"; fflush("/dev/stderr") }
            else { print; fflush() }
        }
        END { if (shown) print "" }
    '
}

# velkaris_build DIR [cmake options...]
# Returns non-zero when configuring or building fails; callers stop there, so nothing
# old in DIR is ever run in place of what failed to build.
velkaris_build() {
    local dir=$1
    shift
    # Configured every time: it takes a fraction of a second, and a folder whose last
    # configure failed has a cache but nothing to build with.
    cmake -S "$VELKARIS_ROOT" -B "$VELKARIS_ROOT/$dir" "$@" >/dev/null || return
    # On a terminal the compiler's messages go through the filter too, so that it clears
    # the progress line before them. The filter exits 0: with pipefail the pipeline fails
    # exactly when cmake does.
    local errors=2
    [[ -t 1 && -t 2 ]] && errors=1
    cmake --build "$VELKARIS_ROOT/$dir" --parallel "$VELKARIS_JOBS" -- --no-print-directory \
        2>&"$errors" | velkaris_progress build
}
