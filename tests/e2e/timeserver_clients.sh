#!/usr/bin/env bash
# The timeserver answers a client while 30 others hold idle connections open
# (each used to take one of its few workers until it timed out), and refuses
# an --offset that would carry the time past the end of the year 9999.
set -euo pipefail
timeserver=$1
dir=$(mktemp -d)
server=""
cleanup() { [ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$dir"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$timeserver" --port 0 > "$dir/out" &
server=$!
for _ in $(seq 50); do grep -q listening "$dir/out" && break; sleep 0.1; done
address=$(sed -n 's/.*listening on \(.*\)/\1/p' "$dir/out")
[ -n "$address" ] || fail "the timeserver did not start"

# The answer must come while every idle connection is still open, whatever
# the speed of the machine: an answer that waited for the server to drop
# idle ones comes after one of them was closed.
python3 - "${address%:*}" "${address##*:}" <<'PYTHON' || fail "a client was kept waiting by idle connections"
import select, socket, sys
host, port = sys.argv[1], int(sys.argv[2])
idle = [socket.create_connection((host, port)) for _ in range(30)]
client = socket.create_connection((host, port))
client.sendall(b"GET / HTTP/1.1\r\nHost: time\r\nConnection: close\r\n\r\n")
answer = b""
while chunk := client.recv(4096):  # to the end: the server closes once it has answered
    answer += chunk
closed, _, _ = select.select(idle, [], [], 0)
body = answer.split(b"\r\n\r\n", 1)[-1]
if not answer.startswith(b"HTTP/1.1 200") or not body.strip().isdigit():
    sys.exit("the answer was not the time: %r" % answer)
if closed:
    sys.exit("%d idle connections were dropped before the client was answered" % len(closed))
PYTHON

for offset in 9223372036854775807 -9223372036854775808 253402300800 -253402300800; do
  status=0
  "$timeserver" --port 0 --offset "$offset" > /dev/null 2> "$dir/err" || status=$?
  [ "$status" = 2 ] || fail "--offset $offset gave status $status"
  grep -q "offset" "$dir/err" || fail "--offset $offset was refused without a word"
done
echo "ok"
