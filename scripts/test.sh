#!/usr/bin/env bash
# Builds the program, the tests and the benchmarks (installing what is
# missing) and runs all tests offscreen, with HOME and the XDG folders in a
# temporary folder. Then builds the tests and the fuzz harnesses once more
# with clang under AddressSanitizer and UndefinedBehaviorSanitizer (their own
# folder, build-asan/, with the FCEA2 stand-in from the same equilibrium core,
# which gfortran builds unsanitized) and runs them: the tests once, each
# harness for about ten seconds. Any fault stops the run.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/testumgebung.sh"

release_bauen
(cd "$BUILD" && ctest --output-on-failure --no-tests=error -j "$JOBS")

sanitizer_bauen
(cd "$ASAN_BUILD" && ctest --output-on-failure --no-tests=error -j "$JOBS")
