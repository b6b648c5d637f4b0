#!/usr/bin/env bash
# The installed files, from the paths they install to (a scratch root, which
# the game finds its artwork in as it finds /usr/share/games/quillon-slots):
# the launcher starts the packaged time service and the game with the sandbox
# store; a game is opened, spun and saved into XDG_DATA_HOME. A missing or
# cut picture of the installed artwork stops the game on the splash, named.
. "$(dirname "$0")/unpack.sh"
sqlite=$2
query() { python3 "$(dirname "$0")/../e2e/dump_query.py" "$@"; }

"$games/quillon-slots" --version | grep -qx "quillon-slots $(dpkg-deb -f "$deb" Version)" ||
  fail "--version is '$("$games/quillon-slots" --version)'"

export XDG_DATA_HOME=$dir/xdg HOME=$dir/home
saved=$XDG_DATA_HOME/Quillon/QuillonSlots
cat >"$dir/script" <<SCRIPT
wait 1000
dump $dir/lobby.json
open 1
wait 500
code 7
wait 6000
dump $dir/game.json
SCRIPT
"$games/quillon-slots-launcher" --headless --seed 5 --script "$dir/script" 2>"$dir/stderr" ||
  { cat "$dir/stderr"; fail "the installed game failed"; }
[ "$(query "$dir/lobby.json" key clock.time)" -gt 1700000000 ] || fail "no time from the packaged time service"
[ "$(query "$dir/lobby.json" key billingStatus)" = 4 ] || fail "the sandbox store did not load its products"
[ "$(query "$dir/game.json" key page.class)" = OndaviraGame ] || fail "no game opened"
record=$("$sqlite" "$saved/properties.db" "SELECT value FROM properties WHERE name = 'terminal_data'")
[ -n "$record" ] || fail "nothing saved in $saved"
[ "$(cut -d'#' -f1 <<<"$record")" != 10000 ] || fail "the spin was not saved: $record"
[ -s "$saved/notifications.json" ] || fail "no notification schedule in $saved"

# A time service named in settings.json wins over the launcher's own.
printf '{"time-endpoint": "127.0.0.1:9"}\n' >"$saved/settings.json"
printf 'wait 1000\ndump %s/remote.json\n' "$dir" >"$dir/script"
"$games/quillon-slots-launcher" --headless --script "$dir/script" 2>"$dir/stderr" ||
  { cat "$dir/stderr"; fail "the installed game failed with a settings file"; }
[ "$(query "$dir/remote.json" key clock.time)" = 0 ] || fail "the launcher's time service won over settings.json"
rm "$saved/settings.json"

refused() {  # refused WHAT EXPECTED: the game stops on the splash with 2, naming it
  local status=0
  printf 'dump %s/splash.json\n' "$dir" >"$dir/script"
  "$games/quillon-slots" --headless --script "$dir/script" 2>"$dir/stderr" || status=$?
  [ "$status" = 2 ] || fail "$1: status $status"
  grep -qF "$2" "$dir/stderr" || { cat "$dir/stderr"; fail "$1: standard error lacks '$2'"; }
  grep -qF "$2" "$dir/splash.json" || fail "$1: the splash lacks '$2'"
}
mv "$data/lobby/background.svg" "$dir/background.svg"
refused "a missing picture" "the picture $data/lobby/background.svg is missing"
head -c 100 "$dir/background.svg" >"$data/lobby/background.svg"
refused "a cut picture" "the picture $data/lobby/background.svg is damaged"
mv "$data" "$dir/away"
refused "no artwork" "the artwork folder $data is missing"
echo "ok"
