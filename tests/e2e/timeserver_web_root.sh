#!/usr/bin/env bash
# The timeserver with --web-root: "/" still answers the time, the page's files
# come under /play/ (its index.html for the folder itself), nothing outside
# the folder is served, and a folder that is not there is refused.
set -euo pipefail
timeserver=$1
dir=$(mktemp -d)
server=""
cleanup() { [ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$dir"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$dir/page/sub"
echo '<!doctype html><title>page</title>' > "$dir/page/index.html"
printf 'var game = 1;\n' > "$dir/page/index.js"
printf '\0asm' > "$dir/page/index.wasm"
echo secret > "$dir/outside.txt"

"$timeserver" --port 0 --web-root "$dir/page" > "$dir/out" &
server=$!
for _ in $(seq 50); do grep -qs listening "$dir/out" && break; sleep 0.1; done
address=$(sed -n 's/.*listening on \(.*\)/\1/p' "$dir/out")
[ -n "$address" ] || fail "the timeserver did not start"
get() { curl -s -o "$dir/body" -w '%{http_code} %{content_type} %header{location} %header{content-encoding}' "$@"; }

now=$(date +%s)
[ "$(get "http://$address/")" = "200 text/plain  " ] || fail "/ is not the time"
time=$(cat "$dir/body")
[ $((time - now)) -ge -5 ] && [ $((time - now)) -le 5 ] || fail "/ answered '$time'"
[ "$(get "http://$address/play")" = "302  /play/ " ] || fail "/play does not lead to /play/"
[ "$(get "http://$address/play/" | cut -d' ' -f1)" = 200 ] && grep -q '<title>page' "$dir/body" ||
  fail "/play/ is not the page"
[ "$(get "http://$address/play/index.wasm")" = "200 application/wasm  " ] || fail "the wasm is not served as wasm"
# Sent as it is: compressing on the fly costs more than sending over loopback.
[ "$(get -H 'Accept-Encoding: gzip, br' "http://$address/play/index.js" | cut -d' ' -f1,4)" = "200 " ] ||
  fail "the script is compressed on the fly"
for outside in "/play/../outside.txt" "/play/%2e%2e/outside.txt" "/play/sub/../../outside.txt"; do
  code=$(get --path-as-is "http://$address$outside" | cut -d' ' -f1)
  [ "$code" = 404 ] || fail "$outside answered $code instead of 404"
done

kill "$server"; server=""
if "$timeserver" --port 0 --web-root "$dir/missing" > "$dir/out2" 2>&1; then fail "a missing folder is served"; fi
grep -q "cannot serve" "$dir/out2" || fail "no reason given for the missing folder"
# A frame-ancestors list cannot carry another directive into the policy.
if "$timeserver" --port 0 --web-root "$dir/page" --frame-ancestors "'self'; script-src *" > "$dir/out3" 2>&1; then
  fail "a frame-ancestors list with a directive in it is taken"
fi
grep -q "bad frame ancestors" "$dir/out3" || fail "no reason given for the frame ancestors"
echo ok
