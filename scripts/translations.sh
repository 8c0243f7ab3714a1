#!/usr/bin/env bash
# Brings language/inmarsat-b_en.ts up to date with the sources: Qt's lupdate
# adds every new Polish text of the windows, unfinished, for its English to
# be written (in Qt Linguist or by hand), and drops texts that are gone.
#
#   scripts/translations.sh [TS-FILE]
#
# TS-FILE (default language/inmarsat-b_en.ts) is updated in place; the test
# of the translations runs it on a copy. Source locations are left out, so
# that the file changes only when a text does.
set -euo pipefail
cd "$(dirname "$0")/.."
ts=${1:-language/inmarsat-b_en.ts}
lupdate=$(command -v lupdate-qt6 || command -v /usr/lib/qt6/bin/lupdate || true)
[ -x "$lupdate" ] || { echo "translations.sh: Qt 6's lupdate is missing (Debian: qt6-l10n-tools)" >&2; exit 1; }
# The folders whose code and forms show texts in the windows.
folders=(bridgepage calculator help language navigation platform pointing shell voyage worldmap)
"$lupdate" -silent -I . -locations none -no-obsolete -no-ui-lines -source-language pl -target-language en \
  -extensions cpp,h,ui "${folders[@]}" -ts "$ts"
