#!/usr/bin/env bash
# Regalune from the lobby: three crystal balls award 15 free games and show
# the running free-games win, which a tripled line win of the first free spin
# raises. A third argument keeps the screenshots in a folder.
source "$(dirname "$0")/scenario.sh"
out=${3:-$dir/shots}
mkdir -p "$out"
run_game <<SCRIPT
wait 500
open 69
wait 300
code 9
code 8
wait 100
shot $out/regalune_idle.png
force 12 2 3 4 5 6 7 12 1 2 3 4 5 6 12
code 7
wait 2600
dump DIR/award.json
wait 5700
force 1 0 3 4 0 6 7 0 1 2 3 4 5 6 7
code 4
wait 2000
dump DIR/free.json
shot $out/regalune_free_spin.png
SCRIPT
expect "free games awarded" "$(key award.json games.69.freeGames)" 15
expect "free-games win shown" "$(node award.json win_bonus_message_mc visible)" true
expect "free-games win" "$(node award.json win_bonus_message_mc.win_txt text)" 45
expect "free-games win after a free spin" "$(node free.json win_bonus_message_mc.win_txt text)" 60
expect "win line" "$(node free.json win_txt text)" 60
for shot in idle free_spin; do
  [ -s "$out/regalune_$shot.png" ] || fail "no $shot screenshot"
done
echo "ok"
