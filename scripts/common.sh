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
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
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
    # Only the progress lines are hidden. grep's own status (1 when it printed nothing)
    # must not count: with pipefail the pipeline then fails exactly when cmake does.
    cmake --build "$VELKARIS_ROOT/$dir" --parallel "$VELKARIS_JOBS" -- --no-print-directory \
        | { grep -vE '^\[ *[0-9]+%\]|^(Consolidate|Automatic)' || true; }
}
