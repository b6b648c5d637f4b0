#!/usr/bin/env bash
# Writes the PAR sheet of every game, as Markdown and as HTML, into a folder,
# with an index of the games' exact returns:
#   scripts/write-par.sh SLOTSIM DIR [slotsim par options...]
set -euo pipefail
slotsim=$1
dir=$2
shift 2
mkdir -p "$dir"
index="$dir/README.md"
{
  echo "# PAR sheets"
  echo
  echo "Written by \`make par\` (scripts/write-par.sh). Each sheet gives its figures as exact or simulated."
  echo
  echo "| game | theoretical return (exact) | sheet |"
  echo "|---|---:|---|"
} > "$index"
"$slotsim" games | while read -r id word; do
  name=$(echo "$word" | tr '[:upper:]' '[:lower:]')
  "$slotsim" par --game "$id" "$@" > "$dir/$name.md"
  "$slotsim" par --game "$id" --format html "$@" > "$dir/$name.html"
  rtp=$("$slotsim" exact --game "$id" | sed -n 's/^  return to player *//p')
  echo "| $word ($id) | $rtp | [$name.md]($name.md), [$name.html]($name.html) |" >> "$index"
  echo "wrote $dir/$name.md and $dir/$name.html"
done
