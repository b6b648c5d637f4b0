#!/usr/bin/env bash
# A settings file the game cannot use is named on the splash and on standard
# error; the game does not start, touches nothing else and exits with 2.
set -euo pipefail
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

check() {  # check WHAT EXPECTED, with the settings file (or folder) in place
  local what=$1 expected=$2 status=0
  printf 'wait 500\ndump %s/dump.json\n' "$dir" > "$dir/script"
  "$game" --headless --data-dir "$dir/data" --time-endpoint 127.0.0.1:9 --script "$dir/script" \
    2>"$dir/stderr" || status=$?
  [ "$status" = 2 ] || fail "$what: status $status"
  grep -q "$expected" "$dir/stderr" || { cat "$dir/stderr"; fail "$what: standard error lacks '$expected'"; }
  grep -q "$expected" "$dir/dump.json" || fail "$what: the splash lacks '$expected'"
  grep -q "$dir/data/settings.json" "$dir/dump.json" || fail "$what: the splash does not name the file"
  grep -q '"account": null' "$dir/dump.json" || fail "$what: the game started"
  [ "$(ls "$dir/data")" = settings.json ] || fail "$what: wrote $(ls "$dir/data")"
}

mkdir -p "$dir/data"
printf '{"mute": tru' > "$dir/data/settings.json"
check "not JSON" "is not valid JSON"
printf '{"store": "paypal"}' > "$dir/data/settings.json"
check "a bad value" "store is none or sandbox"
printf '{"language": "tlh"}' > "$dir/data/settings.json"
check "an unknown language" 'language is one of en, de, fr, es, pt_BR, ru, not .*tlh'
rm "$dir/data/settings.json" && mkdir "$dir/data/settings.json"
check "a folder" "is a folder, not a file"
echo "ok"
