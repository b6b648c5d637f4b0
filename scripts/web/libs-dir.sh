#!/usr/bin/env bash
# Prints the folder that holds (or will hold) the C libraries of the browser
# build. It lies outside every build folder and every clone, in the user's
# cache, so that a clean clone, `make clean` or a rebuild of the game never
# builds them again; its name changes with the recipe and with the compiler,
# so a change to either builds a fresh set beside the old one.
# QS_WEB_LIBS_CACHE moves the cache (a CI cache directory, for instance).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=${QS_WEB_LIBS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quillon-slots}
recipe=$(cat "$here/build-libs.sh" "$here/libs-dir.sh" | sha256sum | cut -c1-12)
compiler=$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null | tr -c 'A-Za-z0-9.\n' '_')
echo "$root/wasm-libs-emscripten-${compiler:-none}-$recipe"
