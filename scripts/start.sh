#!/usr/bin/env bash
# Builds the program and what it links (no tests, no benchmarks), installing
# what is missing, and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
# Qt's German texts for its own dialogs (file dialogs, message-box buttons).
need_packages "${ZORBEL_BASIS_PAKETE[@]}" qt6-translations-l10n
zorbel_build "$BUILD" -DCMAKE_BUILD_TYPE=Release -DZORBEL_BUILD_TESTS=OFF -DZORBEL_BUILD_BENCH=OFF -- Zorbel
exec "$BUILD/bin/Zorbel" "$@"
