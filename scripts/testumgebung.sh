#!/usr/bin/env bash
# Shared by test.sh and test-slow.sh: installs what the tests need, points
# HOME and the XDG folders at a temporary folder (removed at the end) and
# runs offscreen; release_bauen and sanitizer_bauen configure and build the
# two build folders of the tests, always with the same options (so the two
# scripts never make each other rebuild), all targets or the ones named.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
ASAN_BUILD="${ZORBEL_ASAN_BUILD_DIR:-$ROOT/build-asan}"
need_packages "${ZORBEL_BASIS_PAKETE[@]}" libgtest-dev libgmock-dev libbenchmark-dev clang lld
# clang brings libFuzzer and the sanitizer runtimes only with libclang-rt of
# its own version.
CLANG_VERSION="$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)"
need_packages "libclang-rt-${CLANG_VERSION}-dev"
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

# release_bauen [targets...]: build/ (Release, g++) with tests and benchmarks.
release_bauen() {
    zorbel_build "$BUILD" -DCMAKE_BUILD_TYPE=Release -DZORBEL_BUILD_TESTS=ON -DZORBEL_BUILD_BENCH=ON -- "$@"
}

# sanitizer_bauen [targets...]: build-asan/ (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) with the tests and the fuzz harnesses. The
# compiler of a build folder is fixed when it is first configured.
sanitizer_bauen() {
    CC=clang CXX=clang++ zorbel_build "$ASAN_BUILD" -DCMAKE_BUILD_TYPE=Sanitize \
        -DZORBEL_BUILD_APP=OFF -DZORBEL_BUILD_TESTS=ON -DZORBEL_BUILD_BENCH=OFF \
        -DZORBEL_ROCKETCEA_DIR="$FCEA2_KERN" -DZORBEL_FUZZ_SEKUNDEN="${ZORBEL_FUZZ_SEKUNDEN:-10}" -- "$@"
}
