#!/usr/bin/env bash
# Music in the lobby and under a base game, and none with the music off:
# the captured audio of each stretch is heard (well above silence) with the
# music on and is silence with it off; the dumps name the tracks.
source "$(dirname "$0")/ondavira_common.sh"
wavstat=$3
script='wait 6000
dump DIR/lobby.json
code 7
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
echo "ok"
