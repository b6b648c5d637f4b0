#!/usr/bin/env bash
# Starts the game on an empty data directory, buys the first credit pack
# through the sandbox store's dialog (doubled), then the same pack again
# (the store consumed the first, so it sells again), and checks what was saved.
set -euo pipefail
game=$1
sqlite=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

cat > "$dir/script" <<'SCRIPT'
wait 500
code 8            # the lobby's payments panel
wait 500
code 2            # its first credit pack
wait 100
dump DIR/during.json
click store_dialog_mc.buy_btn
wait 500
dump DIR/after.json
shot DIR/after.png
code 2            # the same pack again
wait 100
click store_dialog_mc.buy_btn
wait 500
dump DIR/again.json
SCRIPT
sed -i "s|DIR|$dir|g" "$dir/script"

"$game" --headless --data-dir "$dir/data" --store sandbox --time-endpoint 127.0.0.1:9 \
  --seed 7 --start-time 1797811200 --script "$dir/script" 2>"$dir/stderr" || {
  echo "the game failed:"; cat "$dir/stderr"; exit 1; }

fail() { echo "FAIL: $*"; exit 1; }
grep -q '"store_dialog_mc"' "$dir/during.json" || fail "no store dialog after buying"
grep -q '1,000 CREDITS' "$dir/during.json" || fail "the dialog does not name the pack"
grep -q '"message": "1,000 + 1,000 BONUS CREDITS ADDED"' "$dir/after.json" || fail "no purchase message"
grep -q '"store_dialog_mc"' "$dir/after.json" && fail "the dialog stayed"
[ -s "$dir/after.png" ] || fail "no screenshot"
grep -q '"message": "1,000 CREDITS ADDED"' "$dir/again.json" || fail "the second pack was not bought plain"
for key in stage account games panel sounds message timers clock; do
  grep -q "^  \"$key\":" "$dir/again.json" || fail "the dump has no $key"
done

record=$("$sqlite" "$dir/data/properties.db" "SELECT value FROM properties WHERE name = 'terminal_data'")
[ "$record" = "40000#80000#0,0,0,-1#1#-1" ] || fail "saved record is '$record'"
marker=$("$sqlite" "$dir/data/properties.db" "SELECT value FROM properties WHERE name = 'notifications_data'")
[ "$marker" = "1101" ] || fail "first-run marker is '$marker'"
grep -q '"id": 1101' "$dir/data/notifications.json" || fail "the Wednesday bonus is not scheduled"
grep -q '"id": 1102' "$dir/data/notifications.json" || fail "the Friday bonus is not scheduled"
echo "ok"
