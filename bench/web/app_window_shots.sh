#!/usr/bin/env bash
# Screenshots of the page as an installed app shows it: Chromium's app window
# (no address bar, no tabs) the size of a phone, upright (390x844) and
# turned (844x390), at the phone's density (3), on an X server of its own.
# The window's own pixels are taken (xwd), as the phone's screen would show.
#
#   bench/web/app_window_shots.sh TIMESERVER PAGE_DIR OUT_DIR
set -euo pipefail
timeserver=$1
page=$2
out=$3
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 2600x2600x24" "$0" "$@"
fi
mkdir -p "$out"
work=$(mktemp -d)
server=""
browser=""
cleanup() {
  [ -n "$browser" ] && kill "$browser" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

"$timeserver" --port 0 --web-root "$page" >"$work/server.log" &
server=$!
for _ in $(seq 100); do grep -q listening "$work/server.log" && break; sleep 0.05; done
address=$(sed -n 's/.*listening on \(.*\)$/\1/p' "$work/server.log")

sandbox=()
[ "$(id -u)" = 0 ] && sandbox=(--no-sandbox --test-type)  # root cannot run the sandbox; no bar saying so
shoot() {  # shoot NAME WIDTH HEIGHT: the app window of that size in CSS pixels
  local name=$1 width=$2 height=$3 window=""
  chromium "${sandbox[@]}" --user-data-dir="$work/profile-$name" --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --enable-unsafe-swiftshader --use-angle=swiftshader --mute-audio \
    --force-device-scale-factor=3 --window-position=0,0 --window-size="$width,$height" \
    --app="http://$address/play/" >"$work/chromium-$name.log" 2>&1 &
  browser=$!
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name '^Quillon Slots$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { cat "$work/chromium-$name.log"; echo "no app window" >&2; exit 1; }
  sleep 8  # the lobby drawn, its first glow
  xwd -id "$window" -silent | xwdtopnm 2>/dev/null | pnmtopng >"$out/app-$name.png"
  kill "$browser"
  wait "$browser" 2>/dev/null || true
  browser=""
}
shoot upright-390x844 390 844
shoot landscape-844x390 844 390
echo "screenshots in $out"
