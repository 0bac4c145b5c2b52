#!/usr/bin/env bash
# Runs every window test program, of the Release build and of the sanitizer
# build, as on a slow fresh machine: fontconfig has no cache it can use (each
# test process scans the fonts anew, as on a machine where no cache was ever
# built) and sees only the DejaVu fonts the test command installs, and all of
# it runs on one core that a busy loop shares. ZORBEL_RUNDEN rounds (3 by
# default); any failure stops the run. Builds what is missing first, as the
# test command does (scripts/test.sh).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/testumgebung.sh"
RUNDEN="${ZORBEL_RUNDEN:-3}"
KERN="${ZORBEL_KERN:-0}"

# The window test programs: one per folder of tests/ with *_uitest.cpp files.
PROGRAMME=()
for ordner in "$ROOT"/tests/*/; do
    if [ -n "$(find "$ordner" -name '*_uitest.cpp' -print -quit)" ]; then
        PROGRAMME+=("uitest_$(basename "$ordner")")
    fi
done
# The program too: the single-instance tests start it as a process of its
# own (the sanitizer build has no program; those tests skip there).
release_bauen "${PROGRAMME[@]}" Zorbel
sanitizer_bauen "${PROGRAMME[@]}"

# Only the DejaVu fonts, the system's font rules, and a cache folder that
# cannot be written.
cat > "$TMPHOME/fonts.conf" <<'XML'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <cachedir>/proc/zorbel-kein-schriftcache</cachedir>
</fontconfig>
XML
export FONTCONFIG_FILE="$TMPHOME/fonts.conf"

taskset -c "$KERN" sh -c 'while :; do :; done' &
SCHLEIFE=$!
trap 'kill "$SCHLEIFE" 2>/dev/null || true; rm -rf "$TMPHOME"' EXIT

muster="^($(IFS='|'; echo "${PROGRAMME[*]}"))\$"
for runde in $(seq 1 "$RUNDEN"); do
    for ordner in "$BUILD" "$ASAN_BUILD"; do
        echo "== Runde $runde/$RUNDEN: $ordner, Kern $KERN neben einer Dauerschleife"
        (cd "$ordner" && taskset -c "$KERN" ctest --output-on-failure --no-tests=error -j 1 -R "$muster")
    done
done
echo "Alle Fenstertests bestanden: $RUNDEN Runden, ohne Schriftcache, auf einem Kern neben einer Dauerschleife."
