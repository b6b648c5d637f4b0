#!/usr/bin/env bash
# A saved game that cannot be opened is left as it is and explained on the
# splash, and the game exits with the status of a damaged save (4).
set -euo pipefail
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/data"
head -c 8192 /dev/urandom > "$dir/data/properties.db"
before=$(sha256sum < "$dir/data/properties.db")
printf 'wait 1000\ndump %s/dump.json\n' "$dir" > "$dir/script"
status=0
"$game" --headless --data-dir "$dir/data" --time-endpoint 127.0.0.1:9 --script "$dir/script" 2>/dev/null || status=$?
[ "$status" = 4 ] || { echo "FAIL: exit status $status, not 4"; exit 1; }
[ "$(ls "$dir/data")" = properties.db ] || { echo "FAIL: files beside the save: $(ls "$dir/data")"; exit 1; }
after=$(sha256sum < "$dir/data/properties.db")
[ "$before" = "$after" ] || { echo "FAIL: the damaged file was changed"; exit 1; }
grep -q "The saved game cannot be opened" "$dir/dump.json" || { echo "FAIL: no explanation on the splash"; exit 1; }
grep -q "$dir/data/properties.db" "$dir/dump.json" || { echo "FAIL: the file is not named"; exit 1; }
grep -q '"account": null' "$dir/dump.json" || { echo "FAIL: the game went on"; exit 1; }
echo "ok"
