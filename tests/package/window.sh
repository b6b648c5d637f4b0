#!/usr/bin/env bash
# Run inside a display of its own (xvfb-run): the installed game, started by
# its launcher as the desktop's menu starts it, under a window manager
# (openbox). Its window wears the game's icon and refuses to shrink below
# 800x500; a screenshot of the screen is left in the package folder.
. "$(dirname "$0")/unpack.sh"
shots=$1
export XDG_DATA_HOME=$dir/xdg HOME=$dir/home
# A configuration of its own, empty but well formed: the user's is not read,
# and an empty file would put a syntax-error dialog over the window.
echo '<openbox_config xmlns="http://openbox.org/3.4/rc"/>' >"$dir/openbox.xml"
openbox --config-file "$dir/openbox.xml" >"$dir/openbox.log" 2>&1 &
manager=$!
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
  kill "$manager" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT

"$games/quillon-slots-launcher" --size 1000x640 >"$dir/game.log" 2>&1 &
game=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --limit 1 --name '^Quillon Slots$' 2>/dev/null || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { cat "$dir/game.log"; fail "no window"; }

# The window is shown wearing its icon: wait for it to be mapped.
for _ in $(seq 100); do
  xwininfo -id "$window" | grep -q "Map State: IsViewable" && break
  sleep 0.1
done
# sed reads it all: head would leave xprop writing into a closed pipe (SIGPIPE, a failed pipeline).
icon=$(xprop -id "$window" _NET_WM_ICON | sed -n 1,2p)
grep -q "Icon (128 x 128)" <<<"$icon" || fail "no icon on the shown window: $icon"
xprop -id "$window" WM_CLASS | grep -q '"quillon-slots"' || fail "the window's class is not the desktop entry's"

size() { xwininfo -id "$window" | sed -n 's/^ *\(Width\|Height\): *//p' | paste -sd x; }
xdotool windowsize --sync "$window" 400 300 2>/dev/null || xdotool windowsize "$window" 400 300
# The window manager or the game may take a moment on a loaded machine: wait
# for the size to settle at the minimum rather than reading it once.
for _ in $(seq 100); do
  [ "$(size)" = 800x500 ] && break
  sleep 0.1
done
[ "$(size)" = 800x500 ] || fail "the window shrank to $(size)"
xdotool windowsize "$window" 1000 640
sleep 2  # the lobby drawn at its new size
xwd -root -silent | xwdtopnm 2>/dev/null >"$dir/screen.pnm" || fail "no screenshot"
pnmtopng <"$dir/screen.pnm" >"$shots/window.png"
# The title bar's left end, where the window manager shows the icon, four times as large.
read -r left top < <(xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left [XY]: *//p' | paste -sd ' ')
title=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= *[0-9]*, *[0-9]*, *\([0-9]*\),.*/\1/p')
if [ "${title:-0}" -gt 0 ]; then
  pnmcut -left "$left" -top $((top - title)) -width 320 -height "$title" "$dir/screen.pnm" | pnmscale 4 |
    pnmtopng >"$shots/window-title.png"
fi
echo "ok: $shots/window.png"
