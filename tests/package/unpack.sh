# Shared by the package tests: the one package in $1 taken out of its .deb
# into a scratch root ($root) of a fresh directory ($dir), removed at exit.
set -euo pipefail
debs=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

shopt -s nullglob
found=("$debs"/quillon-slots_*.deb)
[ "${#found[@]}" = 1 ] || fail "expected one package in $debs, found ${#found[@]}"
deb=${found[0]}
root=$dir/root
dpkg-deb -x "$deb" "$root"
games=$root/usr/games
data=$root/usr/share/games/quillon-slots
