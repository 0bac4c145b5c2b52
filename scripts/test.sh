#!/usr/bin/env bash
# Builds the program, the tests and the benchmarks (installing what is
# missing) and runs all tests offscreen, with HOME and the XDG folders in a
# temporary folder. Then builds the tests and the fuzz harnesses once more
# with clang under AddressSanitizer and UndefinedBehaviorSanitizer (their own
# folder, build-asan/, with the FCEA2 stand-in from the same equilibrium core,
# which gfortran builds unsanitized) and runs them: the tests once, each
# harness for about ten seconds. Any fault stops the run.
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

zorbel_build "$BUILD" -DCMAKE_BUILD_TYPE=Release -DZORBEL_BUILD_TESTS=ON -DZORBEL_BUILD_BENCH=ON
(cd "$BUILD" && ctest --output-on-failure --no-tests=error -j "$JOBS")

# The compiler of a build folder is fixed when it is first configured.
CC=clang CXX=clang++ zorbel_build "$ASAN_BUILD" -DCMAKE_BUILD_TYPE=Sanitize \
    -DZORBEL_BUILD_APP=OFF -DZORBEL_BUILD_TESTS=ON -DZORBEL_BUILD_BENCH=OFF \
    -DZORBEL_ROCKETCEA_DIR="$FCEA2_KERN" -DZORBEL_FUZZ_SEKUNDEN="${ZORBEL_FUZZ_SEKUNDEN:-10}"
(cd "$ASAN_BUILD" && ctest --output-on-failure --no-tests=error -j "$JOBS")
