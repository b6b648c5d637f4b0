#!/usr/bin/env bash
# The game's state outlives the page: a pending win is saved as if taken; after
# it is taken the player leaves for the lobby, and back in the game the win
# line, the screen, the lines and the prompt are as they were.
source "$(dirname "$0")/scenario.sh"
run_game <<SCRIPT
$(open_at_bet_1 1)
code 4
force 1 0 3 4 0 6 7 0 1 2 3 4 5 6 7
code 7
wait 2600
dump DIR/pending.json
code 0
wait 100
dump DIR/still_pending.json
code 7
wait 1000
dump DIR/taken.json
code 0
wait 300
dump DIR/lobby.json
open 1
wait 300
dump DIR/back.json
SCRIPT

expect "status with the win" "$(key pending.json page.status)" 1
expect "the lobby is out of reach with a win pending" "$(key still_pending.json page.class)" OndaviraGame
[ "$(key lobby.json page.class)" != OndaviraGame ] || fail "code 0 did not leave for the lobby"
expect "page back" "$(key back.json page.class)" OndaviraGame
expect "status back" "$(key back.json page.status)" 0
expect "win line back" "$(node back.json win_txt text)" 5
expect "win label back" "$(node back.json win_label_mc frame)" 2  # WINNER PAID
expect "screen back" "$(key back.json games.1.slots)" "$(key taken.json games.1.slots)"
expect "lines back" "$(key back.json games.1.lines)" 5
expect "lines shown" "$(node back.json lines_bet_txt text)" 5
expect "idle prompt" "$(node back.json message_mc frame)" 2
expect "saved record" "$(record)" "10000#19997.5#0,0,0,-1#0#-1"
echo "ok"
