#!/usr/bin/env bash
# Starts the time service on a free loopback port, then the game pointed at it
# with the sandbox store; the time service is stopped when the game exits.
set -euo pipefail
bin=${1:-build/bin}
shift || true

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()')
"$bin/timeserver" --port "$port" --bind 127.0.0.1 &
timeserver_pid=$!
trap 'kill $timeserver_pid 2>/dev/null || true' EXIT

"$bin/quillon-slots" --time-endpoint "127.0.0.1:$port" --store sandbox "$@"
