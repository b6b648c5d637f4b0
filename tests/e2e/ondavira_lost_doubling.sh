#!/usr/bin/env bash
# A win of 5 staked on red and lost: the win is gone, the card is black.
source "$(dirname "$0")/scenario.sh"
run_game 7 <<SCRIPT  # with seed 7 the first guess is wrong
$(open_at_bet_1 1)
force 1 0 3 4 0 6 7 0 1 2 3 4 5 6 7
code 7
wait 2600
dump DIR/pending.json
code 8
wait 300
code 2
wait 100
dump DIR/card.json
wait 600
dump DIR/lost.json
SCRIPT

expect "status with the win" "$(key pending.json page.status)" 1
expect "paid" "$(key pending.json games.1.paid)" 5
expect "paid after the card" "$(key card.json games.1.paid)" 0
card=$(node card.json card_mc frame)
[ "$card" -ge 4 ] || fail "the card shown is frame $card, not a black one"
expect "win line" "$(node card.json win_txt text)" ""
expect "status" "$(key lost.json page.status)" 0
expect "after-gamble prompt" "$(node lost.json message_mc frame)" 5
expect "credits" "$(key lost.json account.credits)" 9910
expect "saved record" "$(record)" "9910#20085.5#0,0,0,-1#0#-1"
echo "ok"
