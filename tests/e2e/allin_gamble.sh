#!/usr/bin/env bash
# All In from the lobby, a bet on red, collect, back to the lobby; the saved
# record is checked when the money moves (the card shows) and at the end.
# Seeds are tried until one run has lost the bet and one has won it.
set -euo pipefail
game=$1
sqlite=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
page=client_mc.screen_mc.page_frame_mc

. "$(dirname "$0")/lobby_dump.sh"
record() { "$sqlite" "$dir/$1/properties.db" "SELECT value FROM properties WHERE name = 'terminal_data'"; }
play() {
  sed "s|DIR|$dir|g; s|PAGE|$page|g" > "$dir/script"
  "$game" --headless --data-dir "$dir/$1" --store sandbox --time-endpoint 127.0.0.1:9 \
    --seed "$2" --start-time 1797811200 --script "$dir/script" 2>"$dir/stderr" || {
    echo "the game failed:"; cat "$dir/stderr"; exit 1; }
}

# These runs stop right after the bet: the money is saved when the card shows.
won_seed=""
lost=""
for seed in $(seq 1 30); do
  rm -rf "$dir/stop"
  play stop "$seed" <<'SCRIPT'
wait 500
click PAGE.GameSelectorMc.lobby_mc.first_deposit_mc.close_mc
click PAGE.GameSelectorMc.lobby_mc.allin_mc
wait 4000
dump DIR/gamble.json
code 2
dump DIR/bet.json
quit
SCRIPT
  [ "$(page_class "$dir/gamble.json")" = GambleBonus ] || fail "All In did not open the gamble page"
  [ "$(page_status "$dir/gamble.json")" = 0 ] || fail "the All In count-up did not end"
  [ "$(account "$dir/gamble.json" credits)" = 10000 ] || fail "counting moved money"
  [ "$(text_of "$dir/gamble.json" gamble_amount_txt)" = 1,000 ] || fail "the stake is not the whole balance"
  case "$(account "$dir/bet.json" credits)" in
    20000)
      [ "$(record stop)" = "20000#10000#0,0,0,-1#0#0" ] || fail "saved at the won bet: '$(record stop)'"
      won_seed=${won_seed:-$seed} ;;
    0)
      [ "$(record stop)" = "0#29500#0,0,0,-1#0#0" ] || fail "saved at the lost bet: '$(record stop)'"
      lost=yes ;;
    *) fail "the bet moved $(account "$dir/bet.json" credits)" ;;
  esac
  [ -n "$won_seed" ] && [ -n "$lost" ] && break
done
[ -n "$won_seed" ] && [ -n "$lost" ] || fail "30 seeds did not give both a won and a lost bet"

# The second run collects and returns to the lobby; collecting moves no money.
play full "$won_seed" <<'SCRIPT'
wait 500
code 4
wait 4000
code 2
wait 1000
dump DIR/again.json
click PAGE.GambleBonus.gamble_mc.collect_btn
wait 100
dump DIR/collecting.json
wait 4000
dump DIR/lobby.json
SCRIPT
[ "$(page_status "$dir/again.json")" = 0 ] || fail "no second gamble offered after the win"
[ "$(page_status "$dir/collecting.json")" = -1 ] || fail "collect did not start the count-up"
[ "$(page_class "$dir/lobby.json")" = GameSelectorMc ] || fail "collecting did not return to the lobby"
[ "$(account "$dir/lobby.json" credits)" = 20000 ] || fail "the balance changed on collecting"
[ "$(record full)" = "20000#10000#0,0,0,-1#0#0" ] || fail "saved at the end: '$(record full)'"
echo "ok"
