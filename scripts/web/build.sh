#!/usr/bin/env bash
# Builds the browser page into BUILD_DIR/page (index.html with its js, wasm and
# data): installs the tools, builds the C libraries once per machine (they
# are cached, see libs-dir.sh), then the game itself, incrementally.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build_dir=${1:-build-web}
jobs=${JOBS:-4}

"$here/install-tools.sh"
JOBS=$jobs "$here/build-libs.sh"

# emcc's optimiser needs Debian's acorn; the compiler is checked once, not at each call.
export NODE_PATH=/usr/share/nodejs EMCC_SKIP_SANITY_CHECK=1
emcmake cmake -S "$here/../.." -B "$build_dir" -DCMAKE_BUILD_TYPE=Release \
  -DQS_WEB_LIBS="$("$here/libs-dir.sh")" >/dev/null
cmake --build "$build_dir" -j "$jobs" -- --no-print-directory
