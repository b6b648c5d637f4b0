#!/usr/bin/env bash
# Nautaro from the lobby: three scatters without a line win award ten free
# games under the free-games background, and the first free spin pays its line
# undoubled. A third argument keeps the screenshots in a folder.
source "$(dirname "$0")/scenario.sh"
out=${3:-$dir/shots}
mkdir -p "$out"
run_game <<SCRIPT
wait 500
open 13
wait 300
code 9
code 8
wait 100
shot $out/nautaro_idle.png
force 9 1 2 3 4 0 1 9 3 4 0 2 0 3 9
code 7
wait 1800
dump DIR/award.json
shot $out/nautaro_award.png
wait 4700
force 1 0 2 3 0 4 2 0 1 4 0 3 3 1 2
code 4
wait 2000
dump DIR/free.json
shot $out/nautaro_free_spin.png
SCRIPT
expect "free games awarded" "$(key award.json games.13.freeGames)" 10
expect "award win" "$(key award.json games.13.paid)" 0
expect "free-games background" "$(node award.json background_mc frame)" 2
expect "award message" "$(node award.json main_bonus_message_mc.message_mc frame)" 1
expect "free spin win" "$(node free.json win_action_paid_txt text)" 20
expect "free spin message" "$(node free.json message_mc.message_txt text)" "20 CREDITS WON"
for shot in idle award free_spin; do
  [ -s "$out/nautaro_$shot.png" ] || fail "no $shot screenshot"
done
echo "ok"
