#!/usr/bin/env bash
# Silvandro from the lobby: the award at x2 with its badge and message, and a
# free spin's line of 20 shown as drawn, then multiplied to 40. A third
# argument keeps the screenshots in a folder.
source "$(dirname "$0")/scenario.sh"
out=${3:-$dir/shots}
mkdir -p "$out"
run_game <<SCRIPT
wait 500
open 14
wait 300
code 9
code 8
wait 100
shot $out/silvandro_idle.png
force 9 1 2 3 4 0 1 9 3 4 0 2 0 3 9
code 7
wait 1800
dump DIR/award.json
shot $out/silvandro_award.png
wait 5000
force 1 0 2 3 0 4 2 0 1 4 0 3 3 1 2
code 4
wait 2000
dump DIR/drawn.json
wait 2500
dump DIR/multiplied.json
shot $out/silvandro_multiplied.png
SCRIPT
expect "multiplier badge" "$(node award.json bonus_multi_mc.bonus_multi_txt text)" "x 2"
expect "award message" "$(node award.json main_bonus_message_mc.message_mc.multi_txt text)" "All prizes x 2"
expect "free-games canopy" "$(node award.json background_mc.top_mc frame)" 2
expect "free spin paid" "$(key drawn.json games.14.paid)" 40
expect "line as drawn" "$(node drawn.json win_action_paid_txt text)" 20
expect "line multiplied" "$(node multiplied.json win_action_paid_txt text)" 40
expect "multiplied message" "$(node multiplied.json message_mc.message_txt text)" "40 CREDITS WON"
for shot in idle award multiplied; do
  [ -s "$out/silvandro_$shot.png" ] || fail "no $shot screenshot"
done
echo "ok"
