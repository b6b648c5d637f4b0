#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing,
# so that running it again is quick and changes nothing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config python3 gettext
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev sqlite3 libcurl4-openssl-dev curl libcpp-httplib-dev nlohmann-json3-dev
  fonts-dejavu-core libfontconfig1-dev libsystemd-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  xvfb xauth libx11-dev libxtst-dev libgl1-mesa-dri
  # The Debian package and its checks; a window manager to show its window
  # in; a private session bus for the notification test.
  dbus-daemon dbus-bin help2man librsvg2-bin lintian desktop-file-utils appstream openbox xdotool x11-utils x11-apps netpbm
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [[ $(id -u) -ne 0 ]]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
