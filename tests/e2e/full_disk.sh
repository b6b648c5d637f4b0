#!/usr/bin/env bash
# The data directory on a full 400 KB file system. At a first start the splash
# says that the disk is full (and does not advise moving the save away), and the
# game exits with status 6; the bonus a running game cannot save is said to the
# player, and a later start on the full disk is refused the same way, the
# schedule and the saved record unchanged.
# Runs in a private mount namespace of its own; exits 77 (skipped) without one.
set -euo pipefail
if [ -z "${QS_FULL_DISK_NAMESPACE:-}" ]; then
  flags=-rm
  [ "$(id -u)" = 0 ] && flags=-m
  unshare $flags true 2>/dev/null || { echo "no private mount namespace here: skipped"; exit 77; }
  exec unshare $flags env QS_FULL_DISK_NAMESPACE=1 "$0" "$@"
fi
game=$1
sqlite=$2
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
data="$dir/data"
mkdir -p "$data"
mount -t tmpfs -o size=400k tmpfs "$data"
running=""
trap '[ -n "$running" ] && kill "$running" 2>/dev/null; umount "$data"; rm -rf "$dir"' EXIT
. "$here/lobby_dump.sh"

run() {  # start time (UTC seconds), expected exit status, then the script on standard input
  local status=0
  "$game" --headless --data-dir "$data" --time-endpoint 127.0.0.1:9 --start-time "$1" \
    --script - 2>"$dir/stderr" || status=$?
  [ "$status" = "$2" ] || { echo "the game exited $status, not $2:"; cat "$dir/stderr"; exit 1; }
}
fill() { dd if=/dev/zero of="$data/fill" bs=1024 2>/dev/null || true; }
stored() { "$sqlite" "$data/properties.db" "SELECT value FROM properties WHERE name = 'terminal_data'"; }
start_full() {  # start time; the start is dumped to full-TIME.json, refused for the full disk (6)
  printf 'wait 500\ndump %s\n' "$dir/full-$1.json" | run "$1" 6
  grep -qi "the disk is full" "$dir/full-$1.json" || fail "the start at $1 does not say that the disk is full"
  grep -q "move it away" "$dir/full-$1.json" && fail "the start at $1 advises moving the save away"
  return 0
}

# A first start on a full disk.
fill
start_full 1797811200
grep -q '"account": null' "$dir/full-1797811200.json" || fail "the game started without a save"
rm -f "$data"/*

# A start with room, Wednesday 2026-12-23 09:59:50 UTC; the disk fills while the
# game runs, and then the Wednesday bonus fires.
mkfifo "$dir/feed" "$dir/dumped"
"$game" --headless --data-dir "$data" --time-endpoint 127.0.0.1:9 --start-time 1798019990 \
  --script - < "$dir/feed" 2>"$dir/stderr" &
running=$!
exec 3>"$dir/feed"
printf 'wait 500\ncode 4\nwait 4000\ncode 2\nwait 1500\ndump %s\n' "$dir/dumped" >&3
cat "$dir/dumped" > "$dir/started.json"
[ -s "$data/notifications.json" ] || fail "no schedule made"
schedule=$(sha256sum < "$data/notifications.json")
saved=$(stored)
[ "$saved" = "$(python3 "$here/dump_query.py" "$dir/started.json" key account.record)" ] || fail "saved is not shown"
fill
printf 'wait 4500\ndump %s\nquit\n' "$dir/dumped" >&3
cat "$dir/dumped" > "$dir/fired.json"
exec 3>&-
wait "$running" || { cat "$dir/stderr"; fail "the game failed"; }
running=""
grep -q '"message": "CANNOT SAVE THE GAME: THE DISK IS FULL"' "$dir/fired.json" || fail "the full disk is not said"
[ "$(sha256sum < "$data/notifications.json")" = "$schedule" ] || fail "the schedule was changed on a full disk"

# Started again on the full disk: the start writes to the save to see that it
# can, and the splash says that it cannot; nothing is lost. The game that quit
# may have given back room (its write-ahead log), so the disk is filled again
# first.
dd if=/dev/zero of="$data/fill-more" bs=1024 2>/dev/null || true
start_full 1798020030
# The refused start wrote no schedule: it is the one before, whole.
rm "$data/fill" "$data/fill-more"
python3 -c 'import json, sys; ids = sorted(n["id"] for n in json.load(open(sys.argv[1]))["notifications"]);
sys.exit(ids != [1101, 1102])' "$data/notifications.json" || fail "the schedule lost its notifications"
[ "$(stored)" = "$saved" ] || fail "the saved record changed: '$(stored)' is not '$saved'"
echo "ok"
