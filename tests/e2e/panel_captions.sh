#!/usr/bin/env bash
# The lit panel buttons say what they do now, under their labels: through a
# win, the double-up and the take; on the lobby the panel is dark and silent.
source "$(dirname "$0")/scenario.sh"
right=buttons_right_mc.buttons_frame_mc
left=buttons_left_mc.buttons_frame_mc
caption() { node "$1" "$2.hint_txt" text; }

run_game <<SCRIPT
wait 500
dump DIR/lobby.json
$(open_at_bet_1 1)
dump DIR/idle.json
force 1 0 3 4 0 6 7 0 1 2 3 4 5 6 7
button 7
wait 2600
dump DIR/win.json
shot DIR/win.png
button 8
wait 1500
dump DIR/gamble.json
button 7
wait 100
dump DIR/taking.json
wait 3000
dump DIR/taken.json
SCRIPT
expect "lobby START caption" "$(caption lobby.json $right.button7_mc)" ""
expect "lobby panel" "$(key lobby.json panel.lit)" "[]"
expect "idle START" "$(caption idle.json $right.button7_mc)" SPIN
expect "idle BET" "$(caption idle.json $right.button8_mc)" "NEXT BET"
expect "idle 1 LINE" "$(caption idle.json $left.button2_mc)" "PLAY 1"
expect "win START" "$(caption win.json $right.button7_mc)" TAKE
expect "win BET" "$(caption win.json $right.button8_mc)" GAMBLE
expect "win LOBBY (dark)" "$(caption win.json $right.button0_mc)" ""
expect "double-up status" "$(key gamble.json page.status)" 3
expect "double-up 1 LINE" "$(caption gamble.json $left.button2_mc)" RED
expect "double-up 9 LINES" "$(caption gamble.json $left.button6_mc)" BLACK
expect "double-up START" "$(caption gamble.json $right.button7_mc)" TAKE
expect "double-up 3 LINES (dark)" "$(caption gamble.json $left.button3_mc)" ""
expect "during the take" "$(caption taking.json $right.button7_mc)" ""
expect "after the take" "$(caption taken.json $right.button7_mc)" SPIN
expect "status after the take" "$(key taken.json page.status)" 0
echo "ok"
