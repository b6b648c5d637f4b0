#!/usr/bin/env bash
# A second game on the data directory of a running one is refused at start-up:
# it says that the game is already running there, exits non-zero and leaves
# every file of the directory as it was; the first game's save is unchanged.
# So is a game on another directory whose save is a link to the first's.
set -euo pipefail
game=$1
sqlite=$2
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
first=""
cleanup() { [ -n "$first" ] && kill "$first" 2>/dev/null; rm -rf "$dir"; }
trap cleanup EXIT
. "$here/lobby_dump.sh"
data="$dir/data"
mkdir -p "$data"
snapshot() { (cd "$data" && find . -type f | sort | xargs sha256sum && find . -printf '%p %s %T@\n' | sort); }

# The first game reads its script from a pipe and waits for each line.
mkfifo "$dir/feed" "$dir/dumped"
"$game" --headless --data-dir "$data" --store sandbox --time-endpoint 127.0.0.1:9 --seed 4 \
  --start-time 1797811200 --script - < "$dir/feed" 2>"$dir/first.err" &
first=$!
exec 3>"$dir/feed"
# All In and a lost or won bet: the save then differs from a fresh account.
printf 'wait 500\ncode 4\nwait 4000\ncode 2\nwait 1500\ndump %s\n' "$dir/dumped" >&3
cat "$dir/dumped" > "$dir/first.json"
saved=$("$sqlite" "$data/properties.db" "SELECT value FROM properties WHERE name = 'terminal_data'")
[ -n "$saved" ] || fail "the first game saved nothing"
before=$(snapshot)

# The second game would stake the balance again if it started.
printf 'wait 500\ndump %s\ncode 4\nwait 4000\ncode 2\nwait 1500\n' "$dir/second.json" > "$dir/second.script"
status=0
"$game" --headless --data-dir "$data" --store sandbox --time-endpoint 127.0.0.1:9 --seed 5 \
  --start-time 1797811200 --script "$dir/second.script" 2>"$dir/second.err" || status=$?
[ "$status" -ne 0 ] || fail "the second game exited 0"
grep -q "already running on the data directory $data" "$dir/second.err" || {
  cat "$dir/second.err"; fail "standard error does not say that the game is already running"; }
grep -q "already running on the data directory" "$dir/second.json" || fail "the splash does not say it"
grep -q '"account": null' "$dir/second.json" || fail "the second game went on"
[ "$(snapshot)" = "$before" ] || { diff <(echo "$before") <(snapshot); fail "the second game changed the data directory"; }

# The same save reached from another data directory, through a symbolic or
# a hard link: refused as well (status 3), while the first game runs.
for link in symbolic hard; do
  other="$dir/other-$link"
  mkdir -p "$other"
  if [ "$link" = symbolic ]; then ln -s "$data/properties.db" "$other/properties.db"; else ln "$data/properties.db" "$other/properties.db"; fi
  status=0
  "$game" --headless --data-dir "$other" --store sandbox --time-endpoint 127.0.0.1:9 --seed 5 \
    --start-time 1797811200 --script "$dir/second.script" 2>"$dir/linked.err" || status=$?
  [ "$status" = 3 ] || { cat "$dir/linked.err"; fail "a $link link to the save: exit status $status, not 3"; }
  grep -q "already running on the saved game" "$dir/second.json" || fail "a $link link: the splash does not say it"
  grep -q '"account": null' "$dir/second.json" || fail "the game on a $link link went on"
  [ "$(ls "$other")" = properties.db ] || fail "the game on a $link link made files: $(ls "$other")"
  [ "$(snapshot)" = "$before" ] || { diff <(echo "$before") <(snapshot) || true; fail "a $link link changed the save"; }
done

# The first game goes on and ends with its own save.
printf 'quit\n' >&3
exec 3>&-
wait "$first" || fail "the first game failed: $(cat "$dir/first.err")"
first=""
after=$("$sqlite" "$data/properties.db" "SELECT value FROM properties WHERE name = 'terminal_data'")
[ "$after" = "$saved" ] || fail "the first game's save changed: '$saved' became '$after'"
[ "$after" = "$(python3 "$here/dump_query.py" "$dir/first.json" key account.record)" ] || fail "saved is not shown"
echo "ok (second exited $status)"
