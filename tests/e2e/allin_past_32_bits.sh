#!/usr/bin/env bash
# All In with a balance just under 2^31 money units and a large bank: bets on
# red until one is lost. Each seed wins some and loses one; the balance is
# never negative, and what is saved is what the lobby shows afterwards.
set -euo pipefail
game=$1
sqlite=$2
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
page=client_mc.screen_mc.page_frame_mc
start_record='2147483000#1e15#0,0,0,-1#1#0'

. "$here/lobby_dump.sh"
key() { python3 "$here/dump_query.py" "$1" key "$2"; }
stored() { "$sqlite" "$dir/$1/properties.db" "SELECT value FROM properties WHERE name = 'terminal_data'"; }

for seed in 3 5 7 11; do
  data="$dir/$seed"
  mkdir -p "$data"
  "$sqlite" "$data/properties.db" "CREATE TABLE properties (name TEXT PRIMARY KEY, value TEXT);
    INSERT INTO properties VALUES ('notifications_data', '1101'), ('terminal_data', '$start_record');"
  {
    echo "wait 500"
    echo "click $page.GameSelectorMc.lobby_mc.allin_mc"
    echo "wait 10000"
    echo "dump $dir/$seed-allin.json"
    for bet in 1 2 3 4 5 6; do
      echo "code 2"
      echo "wait 1100"
      echo "dump $dir/$seed-bet$bet.json"
    done
    echo "wait 2000"
    echo "dump $dir/$seed-end.json"
  } > "$dir/script"
  "$game" --headless --data-dir "$data" --time-endpoint 127.0.0.1:9 --seed "$seed" \
    --start-time 1797811200 --script "$dir/script" 2>"$dir/stderr" || {
    echo "the game failed:"; cat "$dir/stderr"; exit 1; }

  [ "$(text_of "$dir/$seed-allin.json" gamble_amount_txt)" = 214,748,300 ] || fail "seed $seed: the stake is not the balance"
  for dump in "$dir/$seed"-*.json; do
    credits=$(account "$dump" credits)
    [ "${credits#-}" = "$credits" ] || fail "seed $seed: the balance turned negative ($credits) in $dump"
  done
  [ "$(page_class "$dir/$seed-end.json")" = GameSelectorMc ] || fail "seed $seed: six red bets were all won"
  credits=$(account "$dir/$seed-end.json" credits)
  [ "$(stored "$seed")" = "$(key "$dir/$seed-end.json" account.record)" ] || fail "seed $seed: saved '$(stored "$seed")'"
  [ "$(stored "$seed" | cut -d'#' -f1)" = "$credits" ] || fail "seed $seed: saved balance is not $credits"
  shown=$(text_of "$dir/$seed-end.json" balance_txt)
  wanted=$(grouped $((credits / 10)))
  [ $((credits % 10)) = 0 ] || wanted="$wanted.$((credits % 10))0"
  [ "$shown" = "$wanted" ] || fail "seed $seed: the lobby shows $shown for $credits"
  echo "seed $seed: ends at $credits money units"
done
echo "ok"
