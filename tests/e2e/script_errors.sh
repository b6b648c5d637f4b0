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
  "$game" --headless --data-dir "$dir/data" --time-endpoint 127.0.0.1:9 --script "$dir/script" 2>"$dir/stderr"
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
printf 'quit\nbogus\n' | "$game" --headless --data-dir "$dir/data" --time-endpoint 127.0.0.1:9 --script - 2>/dev/null \
  || { echo "FAIL: quit did not end the script"; exit 1; }
echo "ok"
