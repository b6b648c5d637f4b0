#!/usr/bin/env bash
# Three scatters at 9 lines and bet 1: 45 and 15 free games at triple pay;
# five of them pay 5 x 3; the total of 120 then waits to be taken (status 1).
source "$(dirname "$0")/scenario.sh"
null='1 2 3 4 5 6 7 8 1 2 3 4 5 6 7'
win='1 0 3 4 0 6 7 0 1 2 3 4 5 6 7'
{
  open_at_bet_1 1
  echo "force 12 2 3 4 5 6 7 12 1 2 3 4 5 6 12"
  for spin in $(seq 1 15); do
    if [ $((spin % 3)) -eq 0 ]; then echo "force $win"; else echo "force $null"; fi
  done
  cat <<'SCRIPT'
code 7
wait 1800
dump DIR/trigger.json
wait 3900
dump DIR/waiting.json
code 4
wait 100
dump DIR/first_free.json
wait 5300
shot DIR/free_spin.png
wait 32000
dump DIR/total.json
code 7
wait 3000
dump DIR/taken.json
SCRIPT
} | run_game

expect "trigger win" "$(key trigger.json games.1.paid)" 45
expect "free games" "$(key trigger.json games.1.freeGames)" 15
expect "status while waiting" "$(key waiting.json page.status)" 2
expect "message frame while waiting" "$(node waiting.json message_mc frame)" 7
expect "free games message" "$(node waiting.json main_bonus_message_mc.message_mc frame)" 1
expect "first free spin" "$(node first_free.json message_mc.message_txt text)" "1 OF 15 FREE GAMES"
expect "credits kept by free spins" "$(key total.json account.credits)" 9910
expect "status with the total" "$(key total.json page.status)" 1
expect "total" "$(key total.json games.1.paid)" 120
expect "free games after the round" "$(key total.json games.1.freeGames)" 0
expect "take-or-gamble prompt" "$(node total.json message_mc frame)" 4
expect "credits after the take" "$(key taken.json account.credits)" 11110
expect "saved record" "$(record)" "11110#18885.5#0,0,0,-1#0#-1"
[ -s "$dir/free_spin.png" ] || fail "no screenshot"
echo "ok"
