#!/usr/bin/env bash
# The notification schedule and the settings file are input. A schedule
# nested without end, one that would mint money, one with a period past the
# clock's range, or a named pipe in its place is refused without a crash or
# a credit, and the weekly bonuses are registered again. A named pipe as the
# settings file is refused at once, and bytes of it that are no UTF-8 are
# shown as text (the state dump is still written).
set -euo pipefail
game=$1
sqlite=$2
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
. "$here/lobby_dump.sh"
start=1798019990  # Wednesday 2026-12-23 09:59:50 UTC

# A data directory of a game that has run before: its marker says that the
# bonuses were registered, so only a lost schedule makes them again.
fresh() {
  data="$dir/$1"
  mkdir -p "$data"
  "$sqlite" "$data/properties.db" "CREATE TABLE properties (name TEXT PRIMARY KEY, value TEXT);
    INSERT INTO properties VALUES ('notifications_data', '1101');"
}
play() {  # case; the exit status in $status
  rm -f "$dir/dump.json"
  printf 'wait 1000\ndump %s\n' "$dir/dump.json" > "$dir/script"
  status=0
  timeout 60 "$game" --headless --data-dir "$data" --time-endpoint 127.0.0.1:9 --start-time "$start" \
    --script "$dir/script" 2>"$dir/stderr" || status=$?
  [ "$status" != 124 ] || fail "$1: the game hangs"
}
# A schedule of one Wednesday bonus, due ten seconds before the start, with
# its payload and period as given.
schedule() {  # payload, repeat seconds
  printf '{"notifications": [{"action": "OK", "id": 1101, "message": "Click to get bonus",
    "nextFiringMs": %s, "number": 1, "payload": %s, "repeatSeconds": %s, "sound": "empty.wav",
    "title": "Bonus is ready!"}]}' "$(( (start - 10) * 1000 ))" "$1" "$2" > "$data/notifications.json"
}
registered_again() {  # case
  [ "$status" = 0 ] || { tail -3 "$dir/stderr"; fail "$1: the game exits $status"; }
  [ "$(account "$dir/dump.json" credits)" = 10000 ] || fail "$1: the balance is $(account "$dir/dump.json" credits)"
  grep -q "BONUS CREDITS ADDED" "$dir/dump.json" && fail "$1: a bonus was credited"
  python3 -c 'import json, sys; ids = sorted(n["id"] for n in json.load(open(sys.argv[1]))["notifications"]);
sys.exit(ids != [1101, 1102])' "$data/notifications.json" || fail "$1: the schedule was not registered again"
  [ -e "$data/notifications.json.bad" ] || fail "$1: the refused schedule was not kept aside"
}

nested() { python3 -c 'import sys; n = int(sys.argv[1]); print("[" * n + "]" * n)' "$1"; }
for depth in 20000 50000; do
  fresh "deep-$depth"
  schedule "$(nested "$depth")" 604800
  play "a payload nested $depth deep"
  registered_again "a payload nested $depth deep"
done
for payload in '{"chips": -1000000000000000}' '{"chips": 1000000}' '{"chips": 2000}' '{"chips": 1000, "more": 1}'; do
  fresh minting
  schedule "$payload" 604800
  play "the payload $payload"
  registered_again "the payload $payload"
  rm -rf "$data"
done
fresh period
schedule '{"chips": 1000}' 4611686018427387904
play "a period of 2^62 s"
registered_again "a period of 2^62 s"
fresh pipe
mkfifo "$data/notifications.json"
play "a named pipe as the schedule"
registered_again "a named pipe as the schedule"
[ -f "$data/notifications.json" ] || fail "the schedule made again is no file"

# The settings file, read before anything else.
fresh settings-pipe
mkfifo "$data/settings.json"
play "a named pipe as the settings file"
[ "$status" = 2 ] || fail "a named pipe as the settings file: exit status $status, not 2"
grep -q "settings.json is a named pipe, not a file" "$dir/dump.json" || fail "the pipe is not named on the splash"
fresh settings-bytes
printf '{"store": "\xff\xfe sandbox"}' > "$data/settings.json"
play "bytes that are no UTF-8 in the settings file"
[ "$status" = 2 ] || { cat "$dir/stderr"; fail "bytes that are no UTF-8: exit status $status, not 2"; }
python3 -c 'import json, sys; json.load(open(sys.argv[1], encoding="utf-8"))' "$dir/dump.json" ||
  fail "the dump is not UTF-8 JSON"
grep -q "settings.json is not valid JSON" "$dir/dump.json" || fail "the settings file's fault is not on the splash"
echo "ok"
