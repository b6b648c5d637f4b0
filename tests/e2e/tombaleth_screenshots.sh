#!/usr/bin/env bash
# Tombaleth from the lobby: the idle game, the book open over the reels while
# the symbols cycle on it, and the bonus symbol spread over its reels and
# paying line by line in the first free game. A third argument keeps the
# screenshots in a folder.
source "$(dirname "$0")/scenario.sh"
out=${3:-$dir/shots}
mkdir -p "$out"

# Tombaleth at bet 1; three books on reels 1, 3 and 4
# that no line reads together: only their scatter pays (2 x 9 lines).
# The award starts 1720 + 743 ms after the start.
AWARD="wait 500
open 18
wait 300
code 9
code 8
wait 100
shot $out/tombaleth_idle.png
force 0 1 2 9 3 4 5 6 7 8 9 0 9 1 2
code 7
wait 2500"

# The book's choice is the seed's: a first run reads it.
run_game <<SCRIPT
$AWARD
dump DIR/award.json
SCRIPT
expect "page" "$(key award.json page.class)" "TombalethGame"
expect "scatter win" "$(key award.json games.18.paid)" "18"
expect "free games" "$(key award.json games.18.freeGames)" "10"
symbol=$(key award.json games.18.bonusSymbol)
[ "$symbol" -ge 0 ] && [ "$symbol" -le 8 ] || fail "bonus symbol $symbol"

# The bonus symbol on reels 0, 1 and 2 where no line reads two of them
# (symbol 0 and the bonus symbol swapped in such a screen).
spread=""
for cell in 0 1 2 3 4 0 5 0 6 1 2 3 4 5 6; do
  if [ "$cell" = 0 ]; then cell=$symbol; elif [ "$cell" = "$symbol" ]; then cell=0; fi
  spread="$spread $cell"
done
pays=(5 5 5 5 5 30 30 40 100)              # three of each symbol, per line at bet 1
fives=(100 100 100 150 150 750 750 2000 5000)  # five of each, the book's first line

# The book opens 10500 ms after the award and stops at its frame 50 about
# 1630 ms later; the symbols cycle for 4000 ms and the wait follows 2500 ms
# after the choice. The free spin's spread: six positions every 400 ms, then
# a line every 300 ms; 3700 ms after the reels stop the fifth line shows.
run_game <<SCRIPT
$AWARD
wait 13000
shot $out/tombaleth_book_open.png
wait 6000
dump DIR/wait.json
force$spread
code 7
wait 1720
wait 3700
shot $out/tombaleth_spread.png
dump DIR/spread.json
SCRIPT
expect "status at the wait" "$(key wait.json page.status)" "2"
expect "symbol kept" "$(key wait.json games.18.bonusSymbol)" "$symbol"
book=$(node wait.json bonus_book_mc.book_mc.book_txt text)
expect "book pays" "${book%%$'\n'*}" "5 - ${fives[$symbol]}"
expect "spread pay" "$(key spread.json games.18.paid)" "$(( 18 + 9 * ${pays[$symbol]} ))"
expect "fifth line" "$(node spread.json message_mc.message_txt text)" "$(( 5 * ${pays[$symbol]} )) CREDITS WON"
expect "line text" "$(node spread.json win_action_type_txt text)" "LINE PAYS"
for shot in idle book_open spread; do
  [ -s "$out/tombaleth_$shot.png" ] || fail "no $shot screenshot"
done
echo "ok"
