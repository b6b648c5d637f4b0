#!/usr/bin/env bash
# Screenshots of the lobby, its payments panel, the cards bonus with its cards
# dealt and with a win message, and the gamble page:
#   tests/e2e/lobby_screens.sh build/bin/quillon-slots SQLITE OUT_DIR
# Without OUT_DIR the pictures go to a temporary folder and are only checked.
set -euo pipefail
game=$1
out=${3:-}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
[ -n "$out" ] || out="$dir/shots"
mkdir -p "$out"
page=client_mc.screen_mc.page_frame_mc

sed "s|OUT|$out|g; s|PAGE|$page|g" > "$dir/script" <<'SCRIPT'
wait 500
shot OUT/lobby_banner.png
click PAGE.GameSelectorMc.lobby_mc.first_deposit_mc.close_mc
code 6
wait 100
shot OUT/lobby.png
code 8
wait 100
shot OUT/lobby_payments.png
code 0
code 1
wait 500
shot OUT/cards_bonus.png
click PAGE.CardsBonus.cards_bonus_mc.gold_btn_mc
wait 100
click store_dialog_mc.buy_btn
wait 3500
click PAGE.CardsBonus.cards_bonus_mc.gold_btn_mc
wait 2200
shot OUT/cards_bonus_dealt.png
code 4
wait 1100
shot OUT/cards_bonus_turned.png
wait 2000
shot OUT/cards_bonus_win.png
code 8
wait 200
shot OUT/gamble.png
code 9
wait 200
shot OUT/gamble_bet.png
SCRIPT

"$game" --headless --data-dir "$dir/data" --store sandbox --time-endpoint 127.0.0.1:9 \
  --seed 4 --start-time 1797811200 --script "$dir/script" 2>"$dir/stderr" || {
  echo "the game failed:"; cat "$dir/stderr"; exit 1; }
for shot in lobby_banner lobby lobby_payments cards_bonus cards_bonus_dealt cards_bonus_turned cards_bonus_win \
  gamble gamble_bet; do
  [ -s "$out/$shot.png" ] || { echo "FAIL: no $shot.png"; exit 1; }
done
echo "ok"
