#!/usr/bin/env bash
# Screenshots of Ondavira: idle, a line win being presented, the gamble panel,
# a free spin and the pay table page. A third argument keeps them in a folder.
source "$(dirname "$0")/scenario.sh"
out=${3:-$dir/shots}
mkdir -p "$out"
run_game <<SCRIPT
wait 500
open 1
wait 300
shot $out/ondavira_idle.png
code 9
code 8
code 8
code 1
wait 300
shot $out/ondavira_pay_table.png
code 1
wait 300
code 1
wait 300
code 1
wait 100
force 1 11 2 4 11 5 6 11 7 3 11 8 2 11 1
code 7
wait 2300
shot $out/ondavira_line_win.png
wait 5600
code 8
wait 300
shot $out/ondavira_gamble.png
code 7
wait 6000
force 12 2 3 4 5 6 7 12 1 2 3 4 5 6 12
force 1 0 3 4 0 6 7 0 1 2 3 4 5 6 7
code 7
wait 5700
code 4
wait 2000
shot $out/ondavira_free_spin.png
dump DIR/free.json
SCRIPT
expect "free spin" "$(node free.json message_mc.message_txt text)" "30 CREDITS WON"
for shot in idle pay_table line_win gamble free_spin; do
  [ -s "$out/ondavira_$shot.png" ] || fail "no $shot screenshot"
done
echo "ok"
