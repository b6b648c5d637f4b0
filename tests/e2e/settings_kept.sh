#!/usr/bin/env bash
# The settings page: sound off, a lower music volume, reduced motion, kept
# bets and an autoplay's spins chosen there are kept across a restart (in
# settings.json, under the flags' keys), a flag still overrides the file, F11
# switches the full screen, and starting over after the confirmation gives a
# fresh account.
source "$(dirname "$0")/scenario.sh"
panel=client_mc.settings_mc.panel_mc

run_game <<SCRIPT
wait 500
key Escape
click client_mc.settings_btn
dump DIR/open.json
click $panel.sound_btn
click $panel.music_volume_mc.bars_btn.bar5_mc
click $panel.tab_play_btn
click $panel.reduced_motion_btn
click $panel.keep_bet_btn
click $panel.tab_autoplay_btn
click $panel.autoplay_spins_mc.next_btn
key F11
dump DIR/changed.json
key Escape
dump DIR/closed.json
SCRIPT
expect "page open" "$(node open.json settings_mc visible)" true
expect "panel suspended" "$(key open.json panel.lit)" "[]"
expect "sound after the click" "$(key changed.json settings.sound)" false
expect "music volume after the click" "$(key changed.json settings.musicVolume)" 50
expect "effects volume untouched" "$(key changed.json settings.effectsVolume)" 100
expect "reduced motion" "$(key changed.json settings.reducedMotion)" true
expect "autoplay spins" "$(key changed.json settings.autoPlay.spins)" 10
expect "full screen after F11" "$(key changed.json settings.fullscreen)" true
expect "music untouched" "$(key changed.json settings.music)" true
expect "page closed" "$(node closed.json settings_mc visible)" false
python3 - "$dir/data/settings.json" <<'PY' || fail "settings.json is $(cat "$dir/data/settings.json")"
import json, sys
assert json.load(open(sys.argv[1])) == {"mute": True, "music-volume": 50, "reduced-motion": True,
                                       "keep-bet": True, "autoplay-spins": 10, "fullscreen": True}
PY

run_game <<SCRIPT
wait 500
dump DIR/restarted.json
SCRIPT
expect "sound after a restart" "$(key restarted.json settings.sound)" false
expect "volume after a restart" "$(key restarted.json settings.musicVolume)" 50
expect "switch shows it" "$(node restarted.json sound_btn frame)" 1
expect "reduced motion after a restart" "$(key restarted.json settings.reducedMotion)" true
expect "kept bets after a restart" "$(key restarted.json settings.keepBet)" true
expect "spins after a restart" "$(key restarted.json settings.autoPlay.spins)" 10

# A flag wins over the file for that run only.
sed "s|DIR|$dir|g" > "$dir/script" <<SCRIPT
wait 500
dump DIR/flagged.json
SCRIPT
"$game" --headless --data-dir "$dir/data" --time-endpoint 127.0.0.1:9 --music-volume 80 --mute=false \
  --script "$dir/script" 2>"$dir/stderr" || { cat "$dir/stderr"; exit 1; }
expect "volume from the flag" "$(key flagged.json settings.musicVolume)" 80
expect "sound from the flag" "$(key flagged.json settings.sound)" true
grep -q '"music-volume": 50' "$dir/data/settings.json" || fail "the flag was written to the file"

# Starting over: the confirmation first, then a fresh account.
run_game <<SCRIPT
$(open_at_bet_1 1)
code 7
wait 3000
code 0
wait 300
key S
click $panel.tab_game_btn
click $panel.reset_btn
dump DIR/asked.json
click $panel.reset_confirm_mc.confirm_btn
wait 100
dump DIR/fresh.json
SCRIPT
expect "confirmation shown" "$(node asked.json reset_confirm_mc visible)" true
node asked.json lost_txt text | grep -q "balance of .* credits" || fail "the confirmation does not say what is lost"
expect "back in the lobby" "$(key fresh.json page.class)" GameSelectorMc
expect "fresh balance" "$(key fresh.json account.credits)" 10000
expect "fresh bank" "$(key fresh.json account.maxWin)" 20000.0
expect "saved record" "$(record)" "10000#20000#0,0,0,-1#0#-1"
expect "settings kept" "$(key fresh.json settings.musicVolume)" 50

# QUIT GAME ends the run: nothing after it is played.
run_game <<SCRIPT
wait 500
key S
click $panel.tab_game_btn
click $panel.quit_btn
dump DIR/after_quit.json
SCRIPT
[ ! -e "$dir/after_quit.json" ] || fail "the game went on after QUIT GAME"
echo "ok"
