# Shared by the scenarios: runs the headless game on a script and reads its
# dumps and its saved record. Sourced with the game and sqlite3 programs as
# $1 and $2.
set -euo pipefail
game=$1
sqlite=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

# Runs the script read from stdin (DIR names the scenario's directory).
run_game() {
  run_game_with --seed "${1:-7}"
}

# The same with further flags (a later --seed wins over the default 7).
run_game_with() {
  sed "s|DIR|$dir|g" > "$dir/script"
  "$game" --headless --data-dir "$dir/data" --store none --time-endpoint 127.0.0.1:9 \
    --seed 7 --start-time 1797811200 --script "$dir/script" "$@" 2>"$dir/stderr" || {
    echo "the game failed:"; cat "$dir/stderr"; exit 1; }
}

key() { python3 "$here/dump_query.py" "$dir/$1" key "$2"; }
node() { python3 "$here/dump_query.py" "$dir/$1" node "$2" "$3"; }
expect() {  # expect WHAT ACTUAL WANTED
  [ "$2" = "$3" ] || fail "$1 is '$2', expected '$3'"
}
record() { "$sqlite" "$dir/data/properties.db" "SELECT value FROM properties WHERE name = 'terminal_data'"; }

# The script lines that open game ID from the lobby (by its id, wherever
# the lobby shows it) and set the bet per line: the maximum bet, then the
# next bet wraps round to 1 (and on to 2).
open_at_bet_1() {
  printf '%s\n' 'wait 500' "open $1" 'wait 200' 'code 9' 'code 8' 'wait 100'
}
