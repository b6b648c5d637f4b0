#!/usr/bin/env bash
# Installs what the browser build and its tests need, only what is missing:
# Debian's emscripten, chromium and node, the tools that unpack and build the
# libraries' Debian source packages, the font the page carries and what cuts
# it down (fonttools), rasterises the icons (librsvg2-bin) and compresses
# the files (brotli).
set -euo pipefail

packages=(
  emscripten chromium nodejs
  dpkg-dev xz-utils cmake make pkg-config python3 tcl
  fonts-dejavu-core fonttools librsvg2-bin brotli
  # The catalogues of the texts in every language (xgettext, msgmerge, msgfmt).
  gettext
)
# Node from another source may already provide npm; Debian's is only needed without it.
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
((${#missing[@]} == 0)) && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
