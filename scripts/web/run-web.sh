#!/usr/bin/env bash
# Serves the browser build: the timeserver on a free loopback port answers
# "/" with the time and serves the page under /play/. Runs until Ctrl+C.
set -euo pipefail
timeserver=${1:-build/bin/timeserver}
page=${2:-build-web/page}
log=$(mktemp)
trap 'rm -f "$log"' EXIT

"$timeserver" --port 0 --bind 127.0.0.1 --web-root "$page" >"$log" &
server=$!
trap 'kill $server 2>/dev/null || true; rm -f "$log"' EXIT INT TERM
for _ in $(seq 100); do
  grep -q "listening on" "$log" && break
  kill -0 $server 2>/dev/null || { echo "the timeserver did not start" >&2; exit 1; }
  sleep 0.05
done
address=$(sed -n 's/.*listening on \(.*\)$/\1/p' "$log")
echo "Quillon Slots: open http://$address/play/ in a browser (Ctrl+C stops the server)."
echo "  ?store=sandbox sells through the sandbox store; ?mute mutes; any other flag of --help likewise."
wait $server
