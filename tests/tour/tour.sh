#!/usr/bin/env bash
# The tour of every screen at one window size:
#   tests/tour/tour.sh GAME TIMESERVER CONTACT_SHEET WIDTHxHEIGHT OUT_DIR [PART ...]
# Runs the parts below (each PART.tour beside this file, all of them unless
# some are named) on the headless game. A `screen NAME PAGE STATE` line of a
# part writes OUT_DIR/NAME.png and checks that every text on the screen fits
# its box, overlaps no other text and no ornament and is large enough to
# read, and that the page on show is PAGE (the dump's page.class, or splash)
# in the state STATE (page.state): a screen named for a state it does not
# show fails. OUT_DIR/contact-sheet.png then shows every screen in the order
# of the parts. Fails when any check fails.
#
# Every game the program lists (--list-games) is a part too, named by its
# word in lower case: its script is tests/slots/games/WORD/game.tour, in which
# GAME_ID stands for the game's id and each screen's name is prefixed with
# WORD_. A game without that script fails the tour by name.
set -euo pipefail
game=$1
timeserver=$2
contact_sheet=$3
size=$4
out=$5
shift 5
wanted=" $* "
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
helpers=()  # time services and the lock holder, stopped at the end
jobs=()     # the parts
cleanup() {
  for pid in "${helpers[@]}" "${jobs[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$out"
rm -f "$out"/*.png
no_clock=(--time-endpoint 127.0.0.1:9)
order=()

# A time service ahead of the machine's clock by $1 seconds; its endpoint
# goes into the variable named $2. Started here, in the tour's own shell, so
# that the clean-up stops it.
start_time_service() {
  "$timeserver" --port 0 --offset "$1" > "$work/server.$1" 2>&1 &
  helpers+=($!)
  for _ in $(seq 100); do
    grep -q listening "$work/server.$1" 2>/dev/null && break
    sleep 0.05
  done
  printf -v "$2" '%s' "$(sed -n 's/.*listening on \(.*\)/\1/p' "$work/server.$1")"
}

# Parts whose game refuses to start ends with the refusal's exit status
# once its script has run; any other part ends with 0.
declare -A refusal_status=([settings_file_error]=2 [already_running]=3 [damaged_save]=4 [unusable_save]=5)

# The games of the table: each one's tour script, id and screen prefix by
# its part's name.
declare -A tour_of game_id screen_prefix
games=()
games_here=$(cd "$here/../slots/games" && pwd)
while read -r id word; do
  title=${word,,}
  games+=("$title")
  tour_of[$title]=$games_here/$title/game.tour
  game_id[$title]=$id
  screen_prefix[$title]=${title}_
done < <("$game" --list-games)
[ ${#games[@]} -gt 0 ] || { echo "FAIL: $game --list-games lists no game"; exit 1; }

tour_file() { echo "${tour_of[$1]:-$here/$1.tour}"; }
# The names of the screens PART takes, in its order.
screens_of() { sed -n "s/^screen \([^ ]*\).*/${screen_prefix[$1]:-}\1/p" "$(tour_file "$1")"; }
# The lines of PART that take a screen without naming its page and state.
unstated_screens() { grep -n '^screen' "$(tour_file "$1")" | grep -Ev '^[0-9]+:screen [^ ]+ [^ ]+ [^ ]+ *$' || true; }

# run PART DATA_DIR [GAME OPTIONS...]: one part on its own game. It fails on
# an unexpected exit status, a fault the check found, or a screen not taken.
run() {
  local part=$1 data=$2 status=0 screen missing="" prefix=${screen_prefix[$1]:-} unstated
  shift 2
  unstated=$(unstated_screens "$part")
  if [ -n "$unstated" ]; then
    echo "FAIL: $part: a screen line names the screen, its page and its state (screen NAME PAGE STATE):"
    echo "$unstated"
    touch "$work/failed.$part"
    return 1
  fi
  sed "s|PAGE\.|client_mc.screen_mc.page_frame_mc.|g; s|GAME_ID|${game_id[$part]:-}|g
       s|^screen \([^ ]*\) \(.*\)|shot $out/$prefix\1.png\ncheck $prefix\1 \2|" \
    "$(tour_file "$part")" > "$work/$part.script"
  "$game" --headless --size "$size" --data-dir "$data" --seed 11 --start-time 1797811200 \
    --script "$work/$part.script" "$@" 2>"$work/$part.stderr" || status=$?
  for screen in $(screens_of "$part"); do
    [ -f "$out/$screen.png" ] || missing+=" $screen"
  done
  if [ "$status" != "${refusal_status[$part]:-0}" ] || grep -q "^check " "$work/$part.stderr" || [ -n "$missing" ]; then
    echo "FAIL: $part at $size (exit status $status${missing:+, screens not taken:$missing}):"
    grep -v "^[0-9:.]*	" "$work/$part.stderr"
    touch "$work/failed.$part"
    return 1
  fi
}

# part NAME ...: runs in the background, a few at a time so that the three
# sizes running side by side do not swamp the machine; the parts named on
# the command line only.
parallel_parts=4
part() {
  [ "$wanted" = "  " ] || [[ "$wanted" == *" $1 "* ]] || return 0
  order+=("$1")
  while [ "$(jobs -rp | wc -l)" -ge $((parallel_parts + ${#helpers[@]})) ]; do
    wait -n || true
  done
  run "$@" &
  jobs+=($!)
}

# The lobby starts the free ticket's period, four hours later it is ready.
if [ "$wanted" = "  " ] || [[ "$wanted" == *" lobby "* ]]; then
  start_time_service 0 clock_now
  start_time_service 14500 clock_later
  order+=(lobby lobby_ready)
  { run lobby "$work/lobby" --store sandbox --time-endpoint "$clock_now" &&
      run lobby_ready "$work/lobby" --store sandbox --time-endpoint "$clock_later"; } &
  jobs+=($!)
fi
part store_failed "$work/store_failed" --store sandbox --store-fail-details "${no_clock[@]}"
part first_big_pack "$work/first_big_pack" --store sandbox "${no_clock[@]}"
part cards_bonus "$work/cards" --store sandbox "${no_clock[@]}"
part gamble "$work/gamble" --store none "${no_clock[@]}" --seed 2  # its first colour bet wins
for title in "${games[@]}"; do
  if [ -f "$(tour_file "$title")" ]; then
    part "$title" "$work/$title" --store none "${no_clock[@]}"
  elif [ "$wanted" = "  " ] || [[ "$wanted" == *" $title "* ]]; then
    echo "FAIL: game ${game_id[$title]} ($title) has no tour script: $(tour_file "$title")"
    touch "$work/failed.$title"
  fi
done
part big_wins "$work/big_wins" --store none "${no_clock[@]}"
part settings "$work/settings" --store sandbox "${no_clock[@]}"
part comforts "$work/comforts" --store none "${no_clock[@]}"

# A settings file that cannot be read as settings.
mkdir -p "$work/bad_settings"
echo '{"volume": "loud"' > "$work/bad_settings/settings.json"
part settings_file_error "$work/bad_settings" "${no_clock[@]}"

# A data directory that another game holds: a process keeps its lock for the
# length of the tour.
if [ "$wanted" = "  " ] || [[ "$wanted" == *" already_running "* ]]; then
  mkdir -p "$work/running"
  ( exec 8<"$work/running" && flock 8 && exec sleep 600 ) &
  helpers+=($!)
  for _ in $(seq 100); do flock -n "$work/running" true || break; sleep 0.05; done
  part already_running "$work/running" "${no_clock[@]}"
fi

# A saved game that is not a database at all.
mkdir -p "$work/damaged"
head -c 8192 /dev/urandom > "$work/damaged/properties.db"
part damaged_save "$work/damaged" "${no_clock[@]}"

# Something in the save's place that is no file.
mkdir -p "$work/unusable"
mkfifo "$work/unusable/properties.db"
part unusable_save "$work/unusable" "${no_clock[@]}"

# A saved game that another program holds locked for writing until the
# game's first save has failed (the game says so); later saves go through,
# so the part does not wait out every save's timeout.
if [ "$wanted" = "  " ] || [[ "$wanted" == *" unsaveable "* ]]; then
  mkdir -p "$work/locked"
  "$game" --headless --data-dir "$work/locked" "${no_clock[@]}" --script <(echo quit) 2>/dev/null
  python3 -c '
import os, sqlite3, sys, time
db = sqlite3.connect(sys.argv[1], isolation_level=None)
db.execute("BEGIN IMMEDIATE")
db.execute("UPDATE properties SET value = value")
print("locked", flush=True)
for _ in range(1200):
    if os.path.exists(sys.argv[2]) and "database is locked" in open(sys.argv[2], errors="replace").read():
        break
    time.sleep(0.05)
db.execute("ROLLBACK")' "$work/locked/properties.db" "$work/unsaveable.stderr" > "$work/locked.out" 2>&1 &
  helpers+=($!)
  for _ in $(seq 100); do grep -q locked "$work/locked.out" 2>/dev/null && break; sleep 0.05; done
  part unsaveable "$work/locked" "${no_clock[@]}"
fi

for pid in "${jobs[@]}"; do
  wait "$pid" || true
done
failed=0
compgen -G "$work/failed.*" > /dev/null && failed=1

shots=()
for name in "${order[@]}"; do
  for screen in $(screens_of "$name"); do
    [ -f "$out/$screen.png" ] && shots+=("$out/$screen.png")
  done
done
[ ${#shots[@]} -eq 0 ] || "$contact_sheet" "$out/contact-sheet.png" --columns 6 --width 360 "${shots[@]}"
[ $failed = 0 ] && echo "ok: ${#shots[@]} screens at $size, contact sheet $out/contact-sheet.png"
exit $failed
