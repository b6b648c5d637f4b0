#!/usr/bin/env bash
# No bronze ticket held: its button buys one through the sandbox store's
# dialog, and the bought ticket is then played and its win taken.
set -euo pipefail
game=$1
sqlite=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
. "$(dirname "$0")/lobby_dump.sh"
cards=client_mc.screen_mc.page_frame_mc.CardsBonus.cards_bonus_mc

sed "s|DIR|$dir|g; s|CARDS|$cards|g" > "$dir/script" <<'SCRIPT'
wait 500
code 1
wait 500
click CARDS.bronze_btn_mc
wait 100
dump DIR/dialog.json
click store_dialog_mc.buy_btn
wait 500
dump DIR/bought.json
wait 2600
click CARDS.bronze_btn_mc
wait 2200
dump DIR/dealt.json
click CARDS.cards_layer_mc.card5_mc
wait 3000
dump DIR/won.json
click CARDS.message_mc.close_mc
wait 6000
dump DIR/taken.json
SCRIPT

"$game" --headless --data-dir "$dir/data" --store sandbox --time-endpoint 127.0.0.1:9 \
  --seed 5 --start-time 1797811200 --script "$dir/script" 2>"$dir/stderr" || {
  echo "the game failed:"; cat "$dir/stderr"; exit 1; }

grep -q '"store_dialog_mc"' "$dir/dialog.json" || fail "no store dialog for the missing ticket"
[ "$(account "$dir/dialog.json" bronzeTicketsCount)" = 0 ] || fail "a ticket appeared before the purchase"
grep -q '"message": "BRONZE TICKET READY! PUSH GO!"' "$dir/bought.json" || fail "no purchase message"
[ "$(account "$dir/bought.json" bronzeTicketsCount)" = 1 ] || fail "the ticket was not added"
[ "$(account "$dir/bought.json" maxWin)" = 70000.0 ] || fail "the bank did not grow by 50000"
[ "$(frame_of "$dir/bought.json" bronze_lbl_mc)" = 2 ] || fail "the bronze label does not show the held ticket"
[ "$(page_status "$dir/dealt.json")" = 1 ] || fail "the cards were not dealt"
[ "$(frame_of "$dir/dealt.json" cards_background_mc)" = 2 ] || fail "the page does not show the bronze look"

[ "$(page_status "$dir/won.json")" = 2 ] || fail "no win message after the pick"
text=$(text_of "$dir/won.json" win_txt)
value=${text%% x *}
[ "$text" = "$value x 25 = $(grouped $((value * 25)))" ] || fail "win message '$text'"
[ "$(account "$dir/won.json" credits)" = $((10000 + value * 250)) ] || fail "the win is not in the balance"
[ "$(account "$dir/won.json" bronzeTicketsCount)" = 0 ] || fail "the ticket was not spent"

[ "$(page_status "$dir/taken.json")" = 0 ] || fail "taking the win did not return to the tickets"
[ "$(text_of "$dir/taken.json" balance_txt)" = "$(grouped $((1000 + value * 25)))" ] || fail "balance after the take"
record=$("$sqlite" "$dir/data/properties.db" "SELECT value FROM properties WHERE name = 'terminal_data'")
[ "$record" = "$((10000 + value * 250))#70000#0,0,0,-1#0#-1" ] || fail "saved record is '$record'"
echo "ok"
