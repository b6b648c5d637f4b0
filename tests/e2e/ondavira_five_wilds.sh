#!/usr/bin/env bash
# Five wilds on line 1 at bet 2 pay 18000: the ring, then the wilds' own sound.
# A thousand times the bet: the epic win is celebrated over the presentation.
source "$(dirname "$0")/scenario.sh"
run_game <<SCRIPT
$(open_at_bet_1 1)
code 8
force 1 11 2 4 11 5 6 11 7 3 11 8 2 11 1
code 7
wait 1800
dump DIR/ring.json
shot DIR/line_win.png
wait 3569
dump DIR/combination.json
wait 2242
dump DIR/pending.json
code 7
wait 6000
dump DIR/taken.json
SCRIPT

expect "bet" "$(key ring.json games.1.betPerLine)" 2
expect "paid" "$(key ring.json games.1.paid)" 18000
expect "sounds at first" "$(key ring.json sounds)" '["SoundOndaviraMusic", "SoundEpicWin", "SoundRing2"]'
expect "celebration" "$(node ring.json big_win_mc visible)" true
expect "celebration title" "$(node ring.json big_win_mc.title_mc frame)" 3
expect "action" "$(node ring.json win_action_type_txt text)" "LINE PAYS"
expect "action amount" "$(node ring.json win_action_paid_txt text)" 18,000
expect "message" "$(node ring.json message_mc.message_txt text)" "18,000 CREDITS WON"
expect "sounds after the ring" "$(key combination.json sounds)" '["SoundOndaviraMusic", "SoundEpicWin", "SoundOVSlot11"]'
expect "status after the pass" "$(key pending.json page.status)" 1
expect "status after the take" "$(key taken.json page.status)" 0
expect "win line" "$(node taken.json win_txt text)" 18,000
expect "win label" "$(node taken.json win_label_mc frame)" 2  # WINNER PAID
expect "credits" "$(key taken.json account.credits)" 189820
[ -s "$dir/line_win.png" ] || fail "no screenshot"
expect "saved record" "$(record)" "189820#-159829#0,0,0,-1#0#-1"
echo "ok"
