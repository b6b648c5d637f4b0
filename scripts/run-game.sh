#!/usr/bin/env bash
# Starts the time service on a free loopback port, then the game pointed at it
# with the sandbox store; the time service is stopped when the game exits.
set -euo pipefail
bin=${1:-build/bin}
shift || true

out=$(mktemp)
"$bin/timeserver" --port 0 --bind 127.0.0.1 > "$out" &
timeserver_pid=$!
trap 'kill $timeserver_pid 2>/dev/null || true; rm -f "$out"' EXIT

# The service prints "timeserver listening on ADDRESS:PORT" once it listens.
endpoint=""
for _ in $(seq 50); do
  endpoint=$(sed -n 's/.*listening on \(.*\)/\1/p' "$out")
  [ -n "$endpoint" ] && break
  kill -0 "$timeserver_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$endpoint" ]; then
  echo "run-game: the time service did not start" >&2
  exit 1
fi

"$bin/quillon-slots" --time-endpoint "$endpoint" --store sandbox "$@"
