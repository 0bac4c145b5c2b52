#!/usr/bin/env bash
# Shared by start.sh and test.sh: installs the Debian packages that are
# missing (need_packages; every build needs ZORBEL_BASIS_PAKETE) and
# configures and builds one build folder (zorbel_build).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ZORBEL_BUILD_DIR:-$ROOT/build}"
JOBS="${ZORBEL_JOBS:-$(nproc)}"

need_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        local SUDO=""
        [ "$(id -u)" -ne 0 ] && SUDO="sudo"
        $SUDO apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# zorbel_build FOLDER [cmake options...] [-- targets...]
# Configures FOLDER with CMake and Ninja and builds the given targets (all
# when none are named).
zorbel_build() {
    local folder="$1"
    shift
    local options=() targets=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        options+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    targets=("$@")
    cmake -S "$ROOT" -B "$folder" -G Ninja "${options[@]}" >/dev/null
    if [ ${#targets[@]} -gt 0 ]; then
        cmake --build "$folder" -j "$JOBS" --target "${targets[@]}"
    else
        cmake --build "$folder" -j "$JOBS"
    fi
}

ZORBEL_BASIS_PAKETE=(qt6-base-dev cmake ninja-build g++ fonts-dejavu-core)

# The stand-in of the engine-chemistry program (both commands build it).
source "$ROOT/scripts/fcea2.sh"
