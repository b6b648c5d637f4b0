#!/usr/bin/env bash
# Pirrano from the lobby: the idle game, the ship and the island awarding
# free games, the boat rowing a reel on while the reels wait for it, a new
# pirate leaving the ship, and the first pirate's chest opened. A third
# argument keeps the screenshots in a folder.
source "$(dirname "$0")/scenario.sh"
out=${3:-$dir/shots}
mkdir -p "$out"

# Pirrano at bet 1 with nine lines. The ship and the island on the bottom
# row pay 5 x 9 and award 10 free games; the bonus entry lasts 6600 ms and
# the award waits for a key at once.
# The first free game: the awarding ship's pirate rows to reel 1 (bottom
# row) in about 2070 ms, the reels stop 1720 ms later; a ship on the top
# row sends a new pirate (6600 ms), then the first pirate swims right to
# the chest on reel 2 and opens it; three lines start with the ship (a
# wild from one, 2 each).
run_game <<SCRIPT
wait 500
open 17
wait 300
code 9
code 8
wait 100
shot $out/pirrano_idle.png
force 1 2 10 3 4 5 7 0 1 2 3 4 5 7 10
code 7
wait 3000
shot $out/pirrano_bonus.png
wait 5400
dump DIR/award.json
shot $out/pirrano_award.png
force 10 1 2 3 4 5 7 0 6 2 3 4 5 7 0
code 7
wait 1000
shot $out/pirrano_boat.png
wait 6000
shot $out/pirrano_pirate.png
wait 5700
shot $out/pirrano_chest.png
dump DIR/chest.json
SCRIPT
expect "page" "$(key award.json page.class)" "PirranoGame"
expect "status at the award" "$(key award.json page.status)" "2"
expect "bonus pay" "$(key award.json games.17.paid)" "45"
expect "free games" "$(key award.json games.17.freeGames)" "10"
expect "pirate on reel 1" "$(key chest.json games.17.pirates)" "[2, -1, -1, -1]"
multiplier=$(key chest.json games.17.chests.0.multiplier)
expect "chest opener" "$(key chest.json games.17.chests.0.pirateReel)" "1"
expect "chest shown" "$(node chest.json win_action_type_txt text)" "CHEST PAYS"
expect "chest pays" "$(node chest.json win_action_paid_txt text)" "$(( 9 * multiplier ))"
expect "free game paid" "$(key chest.json games.17.paid)" "$(( 45 + 6 + 9 * multiplier ))"
for shot in idle bonus award boat pirate chest; do
  [ -s "$out/pirrano_$shot.png" ] || fail "no $shot screenshot"
done
echo "ok"
