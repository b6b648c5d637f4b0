#!/usr/bin/env bash
# Runs page_figures.js with the browser tests' node modules.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
NODE_PATH=$("$here/../../scripts/web/node-modules.sh") exec node "$here/page_figures.js" "$@"
