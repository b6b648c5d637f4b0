#!/usr/bin/env bash
# The keyboard: Right then Return in the lobby opens the second game; back in
# the lobby it is still the one chosen, so Return opens it again; in a game
# Escape on the pay table returns to the game, and only then to the lobby.
source "$(dirname "$0")/scenario.sh"

run_game <<SCRIPT
wait 500
key Escape
key Right
key Return
wait 500
dump DIR/second.json
key Escape
wait 300
key Return
wait 500
key I
wait 600
dump DIR/paytable.json
key Escape
wait 100
dump DIR/back.json
key Escape
wait 300
dump DIR/lobby.json
SCRIPT
expect "Right then Return" "$(key second.json page.class)" NautaroGame
expect "pay table open" "$(key paytable.json page.status)" 4
expect "Escape on the pay table" "$(key back.json page.class)" NautaroGame
expect "back in the game" "$(key back.json page.status)" 0
expect "Escape in the game" "$(key lobby.json page.class)" GameSelectorMc
echo "ok"
