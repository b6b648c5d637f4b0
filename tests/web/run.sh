#!/usr/bin/env bash
# Runs browser_test.js with its node modules (installed once per machine).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
NODE_PATH=$("$here/../../scripts/web/node-modules.sh") exec node "$here/browser_test.js" "$@"
