#!/usr/bin/env bash
# A win of 5 doubled twice and taken: 20 credits move into the balance.
source "$(dirname "$0")/scenario.sh"
# A win of 5 at bet 1: red guessed, then black, then taken, on the seed given.
play() {
  rm -rf "$dir/data"
  run_game "$1" <<SCRIPT
$(open_at_bet_1 1)
force 1 0 3 4 0 6 7 0 1 2 3 4 5 6 7
code 7
wait 2600
code 8
wait 300
dump DIR/gamble.json
shot DIR/gamble.png
code 2
wait 700
dump DIR/first.json
code 6
wait 700
dump DIR/second.json
code 7
wait 2000
dump DIR/taken.json
SCRIPT
}
# The first seed from 14 whose two guesses are right: the draws before the
# double-up's cards, and so the seed, depend on the number of games.
for seed in $(seq 14 60); do
  play "$seed"
  [ "$(key first.json games.1.paid)" = 10 ] && [ "$(key second.json games.1.paid)" = 20 ] && break
done

expect "status in the gamble" "$(key gamble.json page.status)" 3
expect "gamble prompt" "$(node gamble.json message_mc frame)" 8
expect "stake shown" "$(node gamble.json gamble_amount_txt text)" 5
expect "first doubling" "$(key first.json games.1.paid)" 10
expect "second doubling" "$(key second.json games.1.paid)" 20
expect "doublings" "$(key second.json games.1.gamble)" 2
expect "credits during the gamble" "$(key second.json account.credits)" 9910
expect "status after the take" "$(key taken.json page.status)" 0
expect "after-gamble prompt" "$(node taken.json message_mc frame)" 5
expect "win line" "$(node taken.json win_txt text)" 20
expect "win label" "$(node taken.json win_label_mc frame)" 2  # WINNER PAID
expect "saved record" "$(record)" "10110#19885.5#0,0,0,-1#0#-1"
[ -s "$dir/gamble.png" ] || fail "no screenshot"
echo "ok"
