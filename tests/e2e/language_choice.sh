#!/usr/bin/env bash
# The language: the system's at the first start (German here), LANGUAGE on the
# settings page changes every text on show at once and is kept across a
# restart, and --language wins over both for its run. Screenshots of the
# settings page in French and the cards bonus in Russian show their letters.
source "$(dirname "$0")/scenario.sh"
panel=client_mc.settings_mc.panel_mc

LC_ALL=de_DE.UTF-8 run_game <<SCRIPT
wait 500
key Escape
click client_mc.settings_btn
click $panel.tab_play_btn
dump DIR/german.json
click $panel.language_mc.next_btn
dump DIR/french.json
shot DIR/settings_fr.png
SCRIPT
expect "the system's language" "$(key german.json settings.language)" de
expect "a row in German" "$(node german.json language_lbl_txt text)" SPRACHE
expect "the language in itself" "$(node german.json language_mc.value_txt text)" Deutsch
expect "the next language" "$(key french.json settings.language)" fr
expect "the row at once in French" "$(node french.json language_lbl_txt text)" LANGUE
expect "the tab at once in French" "$(node french.json tab_play_btn.title_txt text)" "JEU"
grep -q '"language": "fr"' "$dir/data/settings.json" || fail "settings.json is $(cat "$dir/data/settings.json")"

LC_ALL=de_DE.UTF-8 run_game <<SCRIPT
wait 500
dump DIR/restarted.json
SCRIPT
expect "kept across a restart" "$(key restarted.json settings.language)" fr

run_game_with --language ru <<SCRIPT
wait 500
key Escape
key C
wait 2000
dump DIR/russian.json
shot DIR/cards_ru.png
SCRIPT
expect "the flag's language" "$(key russian.json settings.language)" ru
expect "the cards bonus in Russian" "$(node russian.json prompt_mc.title_txt text)" "ВЫБЕРИТЕ БИЛЕТ"
grep -q '"language": "fr"' "$dir/data/settings.json" || fail "the flag was written to the file"
if [ -n "${QS_SCREENSHOT_DIR:-}" ]; then
  cp "$dir/settings_fr.png" "$dir/cards_ru.png" "$QS_SCREENSHOT_DIR/"
fi
echo "ok"
