#!/usr/bin/env bash
# A bad script line is named and ends the run with status 2.
set -euo pipefail
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

check() {
  local script=$1 expected=$2
  printf '%b' "$script" > "$dir/script"
  set +e
  "$game" --headless --data-dir "$dir/data" --store sandbox --time-endpoint 127.0.0.1:9 --script "$dir/script" \
    2>"$dir/stderr"
  local status=$?
  set -e
  [ "$status" = 2 ] || { echo "FAIL: status $status for: $script"; cat "$dir/stderr"; exit 1; }
  grep -q "$expected" "$dir/stderr" || { echo "FAIL: expected '$expected' in:"; cat "$dir/stderr"; exit 1; }
}
check 'wait 10\njump 3\n' 'script:2: jump: unknown command'
check 'wait ten\n' 'script:1: wait: MS must be a whole number'
check 'wait 10\n\n# comment\nclick nowhere_mc.thing\n' 'script:4: click: nothing at nowhere_mc.thing'
check 'code 20\n' 'script:1: code: N must be a whole number from 0 to 19'
check 'force 1 2 3\n' 'script:1: force: usage'
check 'wait 3600000\n' 'script:1: wait: MS must be a whole number from 0 to 600000'
check 'button 7 7200000\n' 'script:1: button: HOLD_MS must be a whole number from 0 to 60000'
check 'force 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4\n' 'script:1: force: the page on show decides no screens'
# On Ondavira (symbols 0 to 12): an index past the game's symbols names its cell.
check 'wait 500\nopen 1\nwait 200\nforce 0 1 2 3 4 5 6 7 8 9 0 1 2 3 99\n' \
  'script:4: force: S14 is 99, not a symbol of Ondavira (0 to 12)'
check 'wait 500\nopen 1\nwait 200\nforce 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4294967296\n' \
  'script:4: force: S14 must be a whole number from 0 to 2147483647'
check 'key Enter\n' 'script:1: key: no key is named "Enter" (Return, Space, Escape, Tab, Left, Right, Up, Down, F11, 0 to 9, A to Z)'
# A game is opened from the lobby by an id of the table.
check 'wait 500\nopen 2\n' 'script:2: open: no game has the id 2 (--list-games lists them)'
check 'open one\n' 'script:1: open: ID must be a whole number'
check 'wait 500\ncode 1\nwait 200\nopen 1\n' 'script:4: open: the lobby is not on show'
check 'wait 500\ncode 8\nwait 100\nopen 1\n' 'script:4: open: the lobby takes no input now: game 1 did not open'

# Flags that cannot be run: status 2 before anything starts.
flag_check() {  # flag_check EXPECTED FLAG...
  local expected=$1 status=0
  shift
  "$game" --headless --data-dir "$dir/data" --time-endpoint 127.0.0.1:9 "$@" 2>"$dir/stderr" || status=$?
  [ "$status" = 2 ] || { echo "FAIL: status $status for: $*"; cat "$dir/stderr"; exit 1; }
  grep -q "$expected" "$dir/stderr" || { echo "FAIL: expected '$expected' in:"; cat "$dir/stderr"; exit 1; }
}
printf 'wait 10\n' > "$dir/script"
mkdir -p "$dir/folder"
flag_check 'is a folder, not a file' --script "$dir/folder"
flag_check 'no such file' --script "$dir/absent"
for seconds in 9223372036854775807 -9223372036854775808 253402300800 -1; do
  flag_check "start-time is 0 to 253402300799" --script "$dir/script" --start-time "$seconds"
done
"$game" --headless --data-dir "$dir/data" --time-endpoint 127.0.0.1:9 --script "$dir/script" \
  --start-time 253402300799 2>"$dir/stderr" || { echo "FAIL: the latest start time"; cat "$dir/stderr"; exit 1; }
printf 'quit\nbogus\n' | "$game" --headless --data-dir "$dir/data" --time-endpoint 127.0.0.1:9 --script - 2>/dev/null \
  || { echo "FAIL: quit did not end the script"; exit 1; }
echo "ok"
