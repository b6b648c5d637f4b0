# Readers of the game's JSON dump for the lobby scripts (sourced).
# The page on show: its class and status.
page_class() { grep -A3 '^  "page": {' "$1" | sed -n 's/.*"class": "\(.*\)".*/\1/p'; }
page_status() { grep -A3 '^  "page": {' "$1" | sed -n 's/.*"status": \(-\{0,1\}[0-9]*\).*/\1/p'; }
# A number of the account: credits, maxWin, allinCounter, bronzeTicketsCount ...
account() { sed -n '/^  "account": {/,/^  }/p' "$1" | sed -n "s/.*\"$2\": \(-\{0,1\}[0-9.e+]*\).*/\1/p"; }
# The text of the first text field with the given instance name.
text_of() { grep -A1 "\"name\": \"$2\"" "$1" | sed -n 's/.*"text": "\(.*\)".*/\1/p' | head -1; }
# The frame of the first clip with the given instance name.
# Keys are sorted, so a node's frame is two lines above its name.
frame_of() { grep -B2 "\"name\": \"$2\"" "$1" | sed -n 's/.*"frame": \([0-9]*\).*/\1/p' | head -1; }
fail() { echo "FAIL: $*"; exit 1; }
# A count of credits as the game writes it: 1234567 reads 1,234,567.
grouped() { echo "$1" | sed -e ':a' -e 's/\([0-9]\)\([0-9]\{3\}\)\($\|,\)/\1,\2\3/' -e 'ta'; }
