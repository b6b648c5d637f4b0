#!/usr/bin/env bash
# The weekly bonuses: the Wednesday one fires while the game runs; the Friday
# one comes due while the game is closed and is delivered at the next start.
set -euo pipefail
game=$1
sqlite=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

run() {  # start time (UTC seconds), then the script on standard input
  "$game" --headless --data-dir "$dir/data" --time-endpoint 127.0.0.1:9 --start-time "$1" \
    --script - 2>"$dir/stderr" || { echo "the game failed:"; cat "$dir/stderr"; exit 1; }
}

# Wednesday 2026-12-23 09:59:50 UTC, ten seconds before the bonus.
run 1798019990 <<SCRIPT
wait 500
dump $dir/before.json
wait 10000
dump $dir/fired.json
SCRIPT
grep -q '"credits": 10000,' "$dir/before.json" || fail "the bonus came early"
grep -q '"message": "1,000 BONUS CREDITS ADDED"' "$dir/fired.json" || fail "no Wednesday bonus message"
grep -q '"credits": 20000,' "$dir/fired.json" || fail "the Wednesday bonus was not added"

# Friday 2026-12-25 12:00:30 UTC: the Friday bonus fired half a minute ago.
run 1798200030 <<SCRIPT
wait 500
dump $dir/opened.json
SCRIPT
grep -q '"message": "2,000 BONUS CREDITS ADDED"' "$dir/opened.json" || fail "no Friday bonus at start"
record=$("$sqlite" "$dir/data/properties.db" "SELECT value FROM properties WHERE name = 'terminal_data'")
[ "$record" = "40000#20000#0,0,0,-1#0#-1" ] || fail "saved record is '$record'"

# Started again later that day: nothing is delivered twice.
run 1798203600 <<SCRIPT
wait 500
dump $dir/again.json
SCRIPT
grep -q '"message": ""' "$dir/again.json" || fail "a bonus was delivered twice"
grep -q '"credits": 40000,' "$dir/again.json" || fail "credits changed on a plain start"
echo "ok"
