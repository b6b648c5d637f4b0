#!/usr/bin/env bash
# The package passes lintian (no error, no warning), its desktop entry
# desktop-file-validate and its metainfo appstreamcli; its manual pages
# render without a warning and the game's lists every flag of its --help.
. "$(dirname "$0")/unpack.sh"

lintian --fail-on error,warning "$deb" >"$dir/lintian" 2>&1 ||
  { cat "$dir/lintian"; fail "lintian"; }
desktop-file-validate "$root/usr/share/applications/quillon-slots.desktop" || fail "the desktop entry"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml || fail "the metainfo"

for page in "$root"/usr/share/man/man6/*.6.gz; do
  # The launcher's page is a link to the game's, which man follows in the same root.
  (cd "$root/usr/share/man" && LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page") >"$dir/page" 2>"$dir/warnings"
  [ ! -s "$dir/warnings" ] || { cat "$dir/warnings"; fail "$(basename "$page") renders with warnings"; }
  [ -s "$dir/page" ] || fail "$(basename "$page") is empty"
done

# Every flag --help names is in the manual page, and every key of the README's tables.
LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$root/usr/share/man/man6/quillon-slots.6.gz" 2>/dev/null >"$dir/manual"
"$games/quillon-slots" --help | grep -o -- '--[a-z-]*' | sort -u >"$dir/flags"
[ "$(wc -l <"$dir/flags")" -gt 10 ] || fail "--help lists only $(wc -l <"$dir/flags") flags"
while read -r flag; do
  grep -q -- "$flag" "$dir/manual" || fail "the manual page lacks $flag"
done <"$dir/flags"
grep -q "^ *Space, Return (7 START)" "$dir/manual" || fail "the manual page lacks the panel's keys"
grep -q "^ *Left, Right (Up, Down)" "$dir/manual" || fail "the manual page lacks the lobby's keys"
echo "ok"
