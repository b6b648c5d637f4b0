#!/usr/bin/env bash
# Three rounds of Ondavira (a win taken, a spin without a win, a win lost on
# a doubling), then the game is closed and started again: the history lists
# the three rounds newest first, in the dump and on the third info page.
source "$(dirname "$0")/scenario.sh"
win='1 0 3 4 0 6 7 0 1 2 3 4 5 6 7'
null='1 2 3 4 5 6 7 8 1 2 3 4 5 6 7'
run_game <<SCRIPT
$(open_at_bet_1 1)
force $win
code 7
wait 5000
code 7
wait 5000
force $null
code 7
wait 5000
force $win
code 7
wait 5000
code 8
wait 1000
code 2
wait 3000
dump DIR/played.json
SCRIPT
[ "$(key played.json games.1.gamble)" = 1 ] || fail "the doubling was not played"
rounds() { python3 -c "import json; print([(r['game'], r['win'], r['gambleSteps'], r['bet'], r['lines']) for r in json.load(open('$dir/$1'))['history']])"; }
played=$(rounds played.json)
run_game <<SCRIPT
wait 500
dump DIR/restarted.json
open 1
wait 500
code 1
wait 600
code 1
wait 600
code 1
wait 600
dump DIR/history_page.json
shot DIR/history_page.png
SCRIPT
expect "history after the restart" "$(rounds restarted.json)" "$played"
expect "rounds newest first" "$(rounds restarted.json)" "[(1, 0, 1, 1, 9), (1, 0, 0, 1, 9), (1, 5, 0, 1, 9)]"
expect "times" "$(python3 -c "import json; print([r['time'] for r in json.load(open('$dir/restarted.json'))['history']][-1] >= 1797811200)")" True
expect "history page title" "$(node history_page.json history_mc.title_txt text)" "GAME HISTORY"
expect "newest round on the page" "$(node history_page.json round0_mc.extras_txt text)" "1 DOUBLE-UP"
expect "oldest round on the page" "$(node history_page.json round2_mc.win_txt text)" "WIN 5"
[ -s "$dir/history_page.png" ] || fail "no screenshot"
stored=$("$sqlite" "$dir/data/properties.db" "SELECT count(*) FROM history")
expect "rounds stored" "$stored" 3
expect "record beside the history" "$("$sqlite" "$dir/data/properties.db" "SELECT count(*) FROM properties WHERE name = 'terminal_data'")" 1
echo "ok"
