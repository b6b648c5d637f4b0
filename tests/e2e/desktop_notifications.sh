#!/usr/bin/env bash
# Desktop notifications on a private session bus with a small notification
# service (notification_sink) that records what it receives. A weekly bonus
# that arrives while the window is hidden gives exactly one notification with
# the bonus's words; none while the window is seen or with the settings'
# switch off. With no service on the bus, one that answers with an error or
# one that never answers, the game plays on and logs one line.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DBUS_STARTER_ADDRESS:-}${QS_ON_PRIVATE_BUS:-}" ]; then
  exec env QS_ON_PRIVATE_BUS=1 dbus-run-session --config-file="$here/private_session_bus.conf" -- "$0" "$@"
fi
game=$1
sink_program=$3
dir=$(mktemp -d)
sink=""
cleanup() { [ -n "$sink" ] && kill "$sink" 2>/dev/null; rm -rf "$dir"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
query() { python3 "$here/dump_query.py" "$@"; }

start_sink() {  # start_sink ANSWER
  : >"$dir/received"
  "$sink_program" --record "$dir/received" --answer "$1" >"$dir/sink.out" &
  sink=$!
  for _ in $(seq 50); do
    grep -q ready "$dir/sink.out" && return
    sleep 0.1
  done
  fail "the notification sink did not start"
}
stop_sink() { [ -z "$sink" ] || { kill "$sink"; wait "$sink" 2>/dev/null || true; sink=""; }; }

# Wednesday 2026-12-23 09:59:50 UTC, ten seconds before the bonus; the
# window as WINDOW says, then a few seconds of play after it.
play() {  # play WINDOW [SETTING_LINES...]
  local window=$1
  shift
  rm -rf "$dir/data" && mkdir -p "$dir/data"
  : >"$dir/received"
  {
    echo "wait 500"
    echo "window $window"
    printf '%s\n' "$@"
    echo "wait 11000"
    echo "dump $dir/after.json"
  } >"$dir/script"
  "$game" --headless --data-dir "$dir/data" --time-endpoint 127.0.0.1:9 --start-time 1798019990 \
    --script "$dir/script" 2>"$dir/stderr" || { cat "$dir/stderr"; fail "the game failed"; }
  [ "$(query "$dir/after.json" key account.credits)" = 20000 ] || fail "the bonus was not added"
}
received() { grep -c . "$dir/received" || true; }
logged() { grep -c -i "notification" "$dir/stderr" || true; }

start_sink shown
play hidden
[ "$(received)" = 1 ] || fail "a hidden window's bonus gave $(received) notifications"
python3 - "$dir/received" <<'CHECK' || fail "the notification: $(cat "$dir/received")"
import json, sys
notice = json.loads(open(sys.argv[1]).readline())
assert notice["app"] == "Quillon Slots", notice
assert notice["summary"] == "Bonus is ready!", notice
assert "1,000 bonus credits" in notice["body"], notice
assert notice["icon"].startswith("file://") and notice["icon"].endswith("/icon/quillon-slots.svg"), notice
assert notice["hints"].get("desktop-entry") == "quillon-slots", notice
CHECK
[ "$(logged)" = 0 ] || fail "a shown notification was logged: $(cat "$dir/stderr")"

play shown
[ "$(received)" = 0 ] || fail "a seen window's bonus gave a notification"

# The switch on the settings page, turned off, and kept in settings.json.
play hidden "key S" "click client_mc.settings_mc.panel_mc.tab_game_btn" "click client_mc.settings_mc.panel_mc.notifications_btn" "key Escape"
[ "$(received)" = 0 ] || fail "the switch turned off still gave a notification"
grep -q '"notifications": false' "$dir/data/settings.json" || fail "the switch was not kept: $(cat "$dir/data/settings.json")"
stop_sink

for answer in none error never; do
  [ "$answer" = none ] || start_sink "$answer"
  play hidden
  [ "$(logged)" = 1 ] || { cat "$dir/stderr"; fail "a service that answers $answer: $(logged) lines logged"; }
  stop_sink
done
echo "ok"
