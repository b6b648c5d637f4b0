#!/usr/bin/env bash
# The save as a power cut or a hostile user leaves it. A first start killed
# while it wrote the file starts normally; anything else the game cannot keep
# the player's money in is refused at start with a status of its own (4 the
# file is damaged or not the game's, 5 it cannot be used here), said on the
# splash, and left exactly as it was, with no file made beside it. Only a
# damaged file is worth moving away, and only then does the splash say so.
set -euo pipefail
game=$1
sqlite=$2
dir=$(mktemp -d)
trap 'chmod -R u+w "$dir" 2>/dev/null; rm -rf "$dir"' EXIT
. "$(dirname "$0")/lobby_dump.sh"

# Runs the game on $data for a moment and dumps it; the exit status in $status.
as_player=()
play() {
  rm -f "$dir/dump.json"
  printf 'wait 500\ndump %s\n' "$dir/dump.json" > "$dir/script"
  status=0
  timeout 60 "${as_player[@]}" "$game" --headless --data-dir "$data" --time-endpoint 127.0.0.1:9 \
    --script "$dir/script" 2>"$dir/stderr" || status=$?
  [ "$status" != 124 ] || fail "$1: the game hangs"
}
listing() { (cd "$data" && find . -printf '%p %s %m\n' | sort && find . -type f -exec sha256sum {} + | sort); }
record() { "$sqlite" "$data/properties.db" "SELECT value FROM properties WHERE name = 'terminal_data'"; }
# Expects a refusal with this status whose splash holds the text, the data
# directory byte for byte as before.
refused() {  # case, status, text on the splash
  local before
  before=$(listing)
  refused_only "$@"
  [ "$(listing)" = "$before" ] || { diff <(echo "$before") <(listing) || true; fail "$1: the data directory changed"; }
}
# The same where the file was opened, so that it was seen to take a write.
refused_only() {
  play "$1"
  [ "$status" = "$2" ] || { cat "$dir/stderr"; fail "$1: exit status $status, not $2"; }
  grep -q '"account": null' "$dir/dump.json" || fail "$1: the game went on"
  grep -qF "$3" "$dir/dump.json" || fail "$1: the splash does not say \"$3\""
  if [ "$2" = 4 ]; then
    grep -q "move it away" "$dir/dump.json" || fail "$1: a damaged save and no advice to move it away"
  else
    grep -q "move it away" "$dir/dump.json" && fail "$1: a sound save is advised to be moved away"
  fi
  return 0
}
fresh() { data="$dir/$1"; mkdir -p "$data"; }

# A first start killed while it wrote the file: the journal is rolled back.
fresh killed
python3 - "$data/properties.db" <<'PYTHON'
import os, sqlite3, sys
connection = sqlite3.connect(sys.argv[1], isolation_level=None)
connection.executescript("PRAGMA cache_size=2; BEGIN; CREATE TABLE filler (x TEXT);")
for _ in range(60):
    connection.execute("INSERT INTO filler VALUES (?)", ("x" * 3000,))
os._exit(0)
PYTHON
[ -e "$data/properties.db-journal" ] || fail "the fixture has no journal to roll back"
play "killed first start"
[ "$status" = 0 ] || { cat "$dir/stderr"; fail "the killed first start exits $status"; }
[ "$(account "$dir/dump.json" credits)" = 10000 ] || fail "the killed first start did not start a new game"
[ ! -e "$data/properties.db-journal" ] || fail "the journal is still there"

# Damaged, or another program's (kept with a write-ahead log, which a reader
# of it makes beside it), or a balance the game cannot hold exactly.
fresh noise
head -c 8192 /dev/urandom > "$data/properties.db"
refused "random bytes" 4 "The saved game cannot be opened"
fresh other
"$sqlite" "$data/properties.db" "PRAGMA journal_mode=WAL; CREATE TABLE notes (body TEXT);" > /dev/null
refused "another program's database" 4 "another program's database"
fresh rich
"$sqlite" "$data/properties.db" "CREATE TABLE properties (name TEXT PRIMARY KEY, value TEXT);
  INSERT INTO properties VALUES ('notifications_data', '1101'),
  ('terminal_data', '1000000000000000010#20000#0,0,0,-1#0#-1');"
refused_only "a balance above 10^18" 4 "its balance is beyond the largest the game keeps"
[ "$(record)" = "1000000000000000010#20000#0,0,0,-1#0#-1" ] || fail "the balance above 10^18 was changed: $(record)"

# No regular file in the save's place or beside it.
for place in properties.db properties.db-wal properties.db-journal; do
  fresh "pipe-$place"
  [ "$place" = properties.db ] || "$sqlite" "$data/properties.db" "CREATE TABLE properties (name TEXT PRIMARY KEY, value TEXT);"
  mkfifo "$data/$place"
  named="$data/$place is"
  [ "$place" = properties.db ] && named="properties.db: it is"
  refused "a named pipe as $place" 5 "$named a named pipe, not a file"
done
fresh folder
"$sqlite" "$data/properties.db" "CREATE TABLE properties (name TEXT PRIMARY KEY, value TEXT);"
mkdir "$data/properties.db-shm"
refused "a folder as properties.db-shm" 5 "properties.db-shm is a folder, not a file"

# A sound save the player may not write to: found by writing, at start. Root
# writes to any file, so the game then plays as nobody.
fresh readonly
"$sqlite" "$data/properties.db" "CREATE TABLE properties (name TEXT PRIMARY KEY, value TEXT);
  INSERT INTO properties VALUES ('notifications_data', '1101');"
chmod 0444 "$data/properties.db"
if [ "$(id -u)" = 0 ]; then
  chown -R nobody "$data" "$dir/script" 2>/dev/null || true
  chmod 0777 "$dir"
  as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
refused "a read-only save" 5 "the file is read-only"
as_player=()
echo "ok"
