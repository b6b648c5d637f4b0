#!/usr/bin/env bash
# Two equal wins in a row: the first taken, the second left at the offer when
# the game quits. The stored record holds the second win folded in, and a
# start on it shows that balance.
source "$(dirname "$0")/scenario.sh"
run_game <<SCRIPT
$(open_at_bet_1 1)
force 1 0 3 4 0 6 7 0 1 2 3 4 5 6 7
code 7
wait 2600
code 7
wait 2000
dump DIR/taken.json
force 1 0 3 4 0 6 7 0 1 2 3 4 5 6 7
code 7
wait 2600
dump DIR/offer.json
SCRIPT

expect "first win" "$(key taken.json games.1.paid)" 5
expect "status after the take" "$(key taken.json page.status)" 0
expect "second win" "$(key offer.json games.1.paid)" 5
expect "status at the offer" "$(key offer.json page.status)" 1
# 9 lines at 1 credit each, 5 won: 40 money units less per spin.
expect "stored record after the quit" "$(record)" "9920#20071#0,0,0,-1#0#-1"
expect "record at the offer" "$(key offer.json account.record)" "$(record)"

run_game <<SCRIPT
wait 500
dump DIR/again.json
SCRIPT
expect "balance after the restart" "$(key again.json account.credits)" 9920
echo "ok"
