#!/usr/bin/env bash
# The game in a real window follows the window manager's own full screen: the
# state a window manager sets (_NET_WM_STATE_FULLSCREEN, set here by hand on
# a bare X server) turns the full-screen setting on and is kept, and taking
# it away turns it off.
set -euo pipefail
game=$1
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$@"
fi
dir=$(mktemp -d)
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$dir"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --data-dir "$dir/data" --store none --time-endpoint 127.0.0.1:9 \
  --size 1000x640 2>"$dir/stderr" &
pid=$!
window=""
for _ in $(seq 100); do
  window=$(xwininfo -root -tree 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) "Quillon Slots".*/\1/p' | head -1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { cat "$dir/stderr"; fail "no window"; }

kept() { grep -o '"fullscreen": *[a-z]*' "$dir/data/settings.json" 2>/dev/null | grep -o '[a-z]*$'; }
wait_for() {  # wait_for VALUE: the kept setting
  for _ in $(seq 100); do
    [ "$(kept || true)" = "$1" ] && return 0
    sleep 0.05
  done
  fail "the full screen kept is '$(kept || true)', not $1"
}

sleep 0.5  # the window's first picture
xprop -id "$window" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_FULLSCREEN
wait_for true
xprop -id "$window" -remove _NET_WM_STATE
wait_for false
kill -0 "$pid" || fail "the game stopped"
echo ok
