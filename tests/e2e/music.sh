#!/usr/bin/env bash
# Music in the lobby and under a base game, and none with the music off:
# the captured audio of each stretch is heard (well above silence) with the
# music on and is silence with it off; the dumps name the tracks. The
# settings page's two switches are heard apart: effects off leaves the music,
# music off leaves the effects.
source "$(dirname "$0")/scenario.sh"
wavstat=$3
script='wait 6000
dump DIR/lobby.json
open 1
wait 7000
dump DIR/game.json
quit'

level() {  # level FILE FROM TO: the RMS of a stretch in dB
  "$wavstat" "$1" --from "$2" --to "$3" | python3 -c 'import json,sys; print(json.load(sys.stdin)["rmsDb"])'
}
louder_than() { python3 -c "import sys; sys.exit(0 if $1 > $2 else 1)"; }

echo "$script" | run_game_with --capture-audio "$dir/on.wav"
expect "lobby sounds" "$(key lobby.json sounds)" '["SoundLobbyMusic"]'
expect "game sounds" "$(key game.json sounds)" '["SoundOndaviraMusic"]'
for stretch in "1 5.5" "8 12.5"; do
  on=$(level "$dir/on.wav" $stretch)
  louder_than "$on" -40 || fail "music from $stretch s is at $on dB"
done

rm -rf "$dir/data"
echo "$script" | run_game_with --capture-audio "$dir/off.wav" --music off
expect "lobby sounds without music" "$(key lobby.json sounds)" '[]'
for stretch in "1 5.5" "8 12.5"; do
  expect "level without music from $stretch s" "$(level "$dir/off.wav" $stretch)" -200.0
done
# Effects off on the settings page: the music plays on through a spin. Music
# off too: a take's count-up is silent. Effects on again: the next spin is
# heard, and the music stays off.
rm -rf "$dir/data"
panel=client_mc.settings_mc.panel_mc
run_game_with --capture-audio "$dir/switches.wav" <<SCRIPT
wait 500
key Escape
wait 2500
key S
click $panel.sound_btn
key Escape
open 1
wait 1000
code 7
wait 4000
dump DIR/effects_off.json
key S
click $panel.music_btn
key Escape
code 7
wait 4000
key S
click $panel.sound_btn
key Escape
code 7
wait 4000
dump DIR/music_off.json
quit
SCRIPT
expect "music with the effects off" "$(key effects_off.json sounds)" '["SoundOndaviraMusic", "SoundWait"]'
on=$(level "$dir/switches.wav" 1 7.5)
louder_than "$on" -40 || fail "the music with the effects off is at $on dB"
expect "both off through a take" "$(level "$dir/switches.wav" 8.1 11.9)" -200.0
on=$(level "$dir/switches.wav" 12.5 16)
louder_than "$on" -40 || fail "the effects with the music off are at $on dB"
key music_off.json sounds | grep -q Music && fail "music after it was switched off: $(key music_off.json sounds)"
echo "ok"
