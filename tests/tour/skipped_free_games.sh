#!/usr/bin/env bash
# The tour fails a screen that is not the state it is named after: Ondavira's
# part with the spin that awards the free games left out takes its award,
# free-spin and total screens on whatever the game shows instead.
#   tests/tour/skipped_free_games.sh GAME TIMESERVER CONTACT_SHEET
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tests/slots/games/ondavira"
cp -r "$here" "$work/tests/tour"
award='^force 12 2 3 4 5 6 7 12 1 2 3 4 5 6 12$'
grep -q "$award" "$here/../slots/games/ondavira/game.tour" || { echo "FAIL: the awarding spin is not in the tour"; exit 1; }
grep -v "$award" "$here/../slots/games/ondavira/game.tour" > "$work/tests/slots/games/ondavira/game.tour"
status=0
"$work/tests/tour/tour.sh" "$1" "$2" "$3" 1280x800 "$work/out" ondavira > "$work/log" 2>&1 || status=$?
if [ "$status" = 0 ]; then
  echo "FAIL: the tour passed without the free games"
  exit 1
fi
for screen in award free_spin free_games_end; do
  if ! grep -q "check ondavira_$screen: the screen shows OndaviraGame in the state .*, not OndaviraGame in the state" "$work/log"; then
    echo "FAIL: ondavira_$screen was not found to show another state:"
    cat "$work/log"
    exit 1
  fi
done
echo "ok: the tour fails the screens of the skipped free games"
