#!/usr/bin/env bash
# Builds the program and the tests (installing what is missing) and runs all
# tests offscreen, with HOME and the XDG folders in a temporary folder.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
# Some tests run with the German locale active to show that numbers in files
# never follow the process locale; generate it when it is missing.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    need_packages locales
    SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "German locale not available; those cases are skipped"
fi
TMPHOME="$(mktemp -d)"
trap 'rm -rf "$TMPHOME"' EXIT
mkdir -p "$TMPHOME/runtime" && chmod 700 "$TMPHOME/runtime"
export HOME="$TMPHOME" XDG_CONFIG_HOME="$TMPHOME/config" XDG_DATA_HOME="$TMPHOME/data" \
       XDG_CACHE_HOME="$TMPHOME/cache" XDG_RUNTIME_DIR="$TMPHOME/runtime" \
       QT_QPA_PLATFORM=offscreen
cd "$BUILD"
ctest --output-on-failure --no-tests=error -j "$JOBS"
