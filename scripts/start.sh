#!/usr/bin/env bash
# Builds the program (installing what is missing) and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
# Qt's German texts for its own dialogs (file dialogs, message-box buttons).
need_packages qt6-translations-l10n
exec "$BUILD/bin/Zorbel" "$@"
