#!/usr/bin/env bash
# Sourced by setup.sh before the build: prepares the stand-in for the
# external chemical-equilibrium program FCEA2 (fcea2/CMakeLists.txt builds
# it). It needs gfortran and the equilibrium core with its data files from
# Debian's package rocketcea: only the package file is fetched and only those
# four files are unpacked into the build folder (the package's Python
# dependencies are not needed); FCEA2_KERN names their folder, which the
# sanitizer build of test.sh is given too. Where either cannot be had, the
# build skips the stand-in and says why, and the engine dialogs report the
# program missing.
FCEA2_KERN="$BUILD/rocketcea/usr/lib/python3/dist-packages/rocketcea"
fcea2_vorbereiten() {
    local ziel="$BUILD/rocketcea"
    local kern="$FCEA2_KERN"
    need_packages gfortran || echo "gfortran not available: the FCEA2 stand-in is skipped"
    [ -f "$kern/py_cea.f" ] && [ -f "$kern/py_cea.inc" ] && [ -f "$kern/thermo.lib" ] && [ -f "$kern/trans.lib" ] && return 0
    local tmp
    tmp="$(mktemp -d)"
    chmod 755 "$tmp"
    if ! (cd "$tmp" && apt-get download -q rocketcea >/dev/null 2>&1); then
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo apt-get update -qq || true
        (cd "$tmp" && apt-get download -q rocketcea) || {
            echo "rocketcea not available: the FCEA2 stand-in is skipped"
            rm -rf "$tmp"
            return 0
        }
    fi
    mkdir -p "$ziel"
    dpkg-deb --fsys-tarfile "$tmp"/rocketcea_*.deb |
        tar -x -C "$ziel" --wildcards '*/rocketcea/py_cea.f' '*/rocketcea/py_cea.inc' \
            '*/rocketcea/thermo.lib' '*/rocketcea/trans.lib' ||
        echo "rocketcea could not be unpacked: the FCEA2 stand-in is skipped"
    rm -rf "$tmp"
}
fcea2_vorbereiten || true
