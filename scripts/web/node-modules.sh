#!/usr/bin/env bash
# Prints the node_modules folder of the browser tests (puppeteer-core, which
# drives Debian's chromium without downloading a browser, and pngjs),
# installing it from the npm registry the first time. Kept in the user's
# cache beside the C libraries, named after the lock file, so clones share it.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tests="$here/../../tests/web"
root=${QS_WEB_LIBS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quillon-slots}
key=$(cat "$tests/package.json" "$tests/package-lock.json" | sha256sum | cut -c1-12)
target="$root/browser-test-modules-$key"

if [[ ! -f "$target/.complete" ]]; then
  mkdir -p "$root"
  exec 9>"$target.lock"
  flock 9
  if [[ ! -f "$target/.complete" ]]; then
    rm -rf "$target"
    mkdir -p "$target"
    cp "$tests/package.json" "$tests/package-lock.json" "$target/"
    (cd "$target" && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error >&2)
    touch "$target/.complete"
  fi
fi
echo "$target/node_modules"
