#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The programs' catalogues against the texts of the code.
#
#   scripts/translations.sh update   brings translations/*.ts up to the code's texts (new ones unfinished)
#   scripts/translations.sh check    fails when a text of the code has no finished translation
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
[[ -x "$lupdate" ]] || lupdate=$(command -v lupdate)

# Each program's texts come from its own folders and the shared ones.
declare -A folders=(
  [tavorin]="game shared platform"
  [quillmere]="transfer shared platform"
)

update() {  # catalogue folders...
  "$lupdate" -silent -locations none -no-obsolete -extensions cpp,h "${@:2}" -ts "$1"
}

case "${1:-}" in
  update)
    for program in "${!folders[@]}"; do
      # shellcheck disable=SC2086
      update "translations/${program}_de.ts" ${folders[$program]}
    done
    ;;
  check)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    status=0
    for program in "${!folders[@]}"; do
      cp "translations/${program}_de.ts" "$work/"
      # shellcheck disable=SC2086
      update "$work/${program}_de.ts" ${folders[$program]}
      # A text new to the catalogue, or one left unfinished, has no translation.
      if ! /usr/bin/python3 - "$work/${program}_de.ts" <<'PYTHON'; then
import sys
import xml.etree.ElementTree as tree
missing = [m.findtext("source") for m in tree.parse(sys.argv[1]).iter("message")
           if m.find("translation").get("type") in ("unfinished", "vanished", "obsolete")
           or not (m.findtext("translation") or "")]
for text in missing:
    print("  lacks a finished translation: " + repr(text))
sys.exit(1 if missing else 0)
PYTHON
        echo "translations/${program}_de.ts is not complete"
        status=1
      fi
      if ! cmp -s "$work/${program}_de.ts" "translations/${program}_de.ts"; then
        echo "translations/${program}_de.ts is not up to date with the code; run scripts/translations.sh update"
        diff -u "translations/${program}_de.ts" "$work/${program}_de.ts" | head -40
        status=1
      fi
    done
    exit "$status"
    ;;
  *)
    echo "usage: $0 update|check" >&2
    exit 2
    ;;
esac
