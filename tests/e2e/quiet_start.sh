#!/usr/bin/env bash
# A normal start and a round of play print nothing; --verbose adds the debug
# lines: the saved game's file as it opens, and that it opened.
source "$(dirname "$0")/scenario.sh"
play="$(open_at_bet_1 1)
code 7
wait 3000
code 0
wait 500"
run_game <<< "$play"
[ ! -s "$dir/stderr" ] || fail "a normal run printed: $(cat "$dir/stderr")"

rm -rf "$dir/data"
run_game_with --verbose <<< "$play"
stamped() { grep -qxF "$1" <(cut -f2- "$dir/stderr") || fail "no debug line \"$1\" in: $(cat "$dir/stderr")"; }
stamped "$dir/data/properties.db"
stamped "Database is opened"
grep -vq "^[0-9]*:[0-9]*:[0-9]*\.[0-9]*	" "$dir/stderr" && fail "an unstamped line: $(cat "$dir/stderr")"
echo "ok"
