#!/usr/bin/env bash
# The honest clock: while the time service cannot be reached the lobby's
# bonus button says OFFLINE and why; once a service answers on that address
# it recovers by itself at the next retry, with no restart. The script is fed
# line by line, so the service can be started while the game runs.
set -euo pipefail
game=$1
timeserver=$3
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
server=""
player=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  [ -n "$player" ] && kill "$player" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
node() { python3 "$here/dump_query.py" "$dir/$1" node "$2" "$3"; }
await() { for _ in $(seq 100); do [ -s "$1" ] && return 0; sleep 0.1; done; fail "no $1"; }

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
mkfifo "$dir/commands"
"$game" --headless --data-dir "$dir/data" --time-endpoint "127.0.0.1:$port" --seed 3 --script - \
  < "$dir/commands" 2>"$dir/stderr" &
player=$!
exec 3>"$dir/commands"
echo "wait 1000" >&3
echo "dump $dir/offline.json" >&3
await "$dir/offline.json"
[ "$(node offline.json bonus_btn_mc frame)" = 4 ] || fail "no offline face: $(node offline.json bonus_btn_mc frame)"
[ "$(node offline.json reason_txt text)" = "NO CONNECTION" ] || fail "reason '$(node offline.json reason_txt text)'"

"$timeserver" --port "$port" > "$dir/server.out" &
server=$!
for _ in $(seq 50); do grep -q listening "$dir/server.out" 2>/dev/null && break; sleep 0.1; done
grep -q listening "$dir/server.out" || fail "the time service did not start"
echo "wait 20000" >&3  # the next retry, 20 s after the failure
echo "dump $dir/answered.json" >&3
echo "wait 1000" >&3
echo "dump $dir/counting.json" >&3
echo "quit" >&3
exec 3>&-
wait "$player" || { cat "$dir/stderr"; fail "the game failed"; }
player=""
[ "$(node answered.json bonus_btn_mc frame)" = 2 ] || fail "not recovered: $(node answered.json bonus_btn_mc frame)"
[ "$(node counting.json bonus_btn_mc frame)" = 3 ] || fail "no countdown: $(node counting.json bonus_btn_mc frame)"
[ "$(node counting.json time_txt text)" = "3:59:59" ] || fail "countdown '$(node counting.json time_txt text)'"
echo "ok"
