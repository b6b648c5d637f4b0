#!/usr/bin/env bash
# The free cards-bonus ticket on a real time service: the first run starts the
# ticket's period, the second asks a clock 14500 s ahead (--offset), finds the
# ticket ready, plays it and saves the new period start; a clock that then
# steps back and forth gives no other ticket.
set -euo pipefail
game=$1
sqlite=$2
timeserver=$3
dir=$(mktemp -d)
server=""
cleanup() { [ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$dir"; }
trap cleanup EXIT
. "$(dirname "$0")/lobby_dump.sh"
page=client_mc.screen_mc.page_frame_mc

record() { "$sqlite" "$dir/data/properties.db" "SELECT value FROM properties WHERE name = 'terminal_data'"; }
last_free_ticket() { record | cut -d'#' -f3 | cut -d, -f4; }
# Each server writes to a file of its own, made empty before it starts, so that
# the wait never reads an earlier server's address.
start_server() {
  local out="$dir/server-$1.out"
  : > "$out"
  "$timeserver" --port 0 --offset "$1" > "$out" &
  server=$!
  for _ in $(seq 50); do
    grep -q listening "$out" && break
    sleep 0.1
  done
  endpoint=$(sed -n 's/.*listening on \(.*\)/\1/p' "$out")
  [ -n "$endpoint" ] || fail "the time service did not start"
}
stop_server() { kill "$server"; wait "$server" 2>/dev/null || true; server=""; }
play() {
  sed "s|DIR|$dir|g; s|PAGE|$page|g" > "$dir/script"
  "$game" --headless --data-dir "$dir/data" --time-endpoint "$endpoint" --seed 3 --script "$dir/script" \
    2>"$dir/stderr" || { echo "the game failed:"; cat "$dir/stderr"; exit 1; }
}

start_server 0
play <<'SCRIPT'
wait 1000
dump DIR/first.json
wait 1000
dump DIR/second.json
SCRIPT
stop_server
[ "$(frame_of "$dir/first.json" bonus_btn_mc)" = 2 ] || fail "the period's first second does not wait"
[ "$(frame_of "$dir/second.json" bonus_btn_mc)" = 3 ] || fail "no countdown a second later"
[ "$(text_of "$dir/second.json" time_txt)" = "3:59:59" ] || fail "countdown is '$(text_of "$dir/second.json" time_txt)'"
started=$(last_free_ticket)
[ "$started" -gt 0 ] || fail "the period start was not saved: '$(record)'"

start_server 14500
play <<'SCRIPT'
wait 1000
dump DIR/ready.json
click PAGE.GameSelectorMc.lobby_mc.button_bonus_mc
wait 1000
dump DIR/cards.json
click PAGE.CardsBonus.cards_bonus_mc.free_btn_mc
wait 2200
code 3
wait 3000
dump DIR/won.json
SCRIPT
[ "$(frame_of "$dir/ready.json" bonus_btn_mc)" = 1 ] || fail "the ticket is not ready 14500 s later"
[ "$(page_class "$dir/cards.json")" = CardsBonus ] || fail "the bonus button did not open the cards bonus"
[ "$(frame_of "$dir/cards.json" free_lbl_mc)" = 2 ] || fail "the free label does not show ready"
[ "$(page_status "$dir/won.json")" = 2 ] || fail "no win message after the pick"
won=$(text_of "$dir/won.json" win_txt | tr -d ,)
[ "$(account "$dir/won.json" credits)" = $((10000 + won * 10)) ] || fail "the win of $won is not in the balance"
restarted=$(last_free_ticket)
[ "$restarted" -ge $((started + 14400)) ] || fail "the period did not restart at the pick: $started then $restarted"
[ "$(account "$dir/won.json" lastFreeTicketTime)" = "$restarted" ] || fail "the saved start differs from the account's"
stop_server

# A clock that steps back and then forward again: the later start holds, so
# neither answer makes a ticket (the earlier time used to restart the period,
# and the later one then found it over).
for offset in 0 14600; do
  start_server "$offset"
  play <<'SCRIPT'
wait 1000
dump DIR/stepped.json
SCRIPT
  stop_server
  [ "$(last_free_ticket)" = "$restarted" ] || fail "the clock at offset $offset moved the period start to $(last_free_ticket)"
  [ "$(frame_of "$dir/stepped.json" bonus_btn_mc)" != 1 ] || fail "the clock at offset $offset gave a ticket"
done
echo "ok"
