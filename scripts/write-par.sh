#!/usr/bin/env bash
# Writes the PAR sheet of every game, as Markdown and as HTML, into a folder:
#   scripts/write-par.sh SLOTSIM DIR [slotsim par options...]
set -euo pipefail
slotsim=$1
dir=$2
shift 2
mkdir -p "$dir"
"$slotsim" games | while read -r id word; do
  name=$(echo "$word" | tr '[:upper:]' '[:lower:]')
  "$slotsim" par --game "$id" "$@" > "$dir/$name.md"
  "$slotsim" par --game "$id" --format html "$@" > "$dir/$name.html"
  echo "wrote $dir/$name.md and $dir/$name.html"
done
