#!/usr/bin/env bash
# Installs what is needed, builds and starts the simulator. An optional first argument is the
# language number of the command line (none: English, 1: German).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target Trevolin Trevolyn
if [ "${1:-}" = "1" ]; then exec build/app/Trevolin "$@"; else exec build/app/Trevolyn "$@"; fi
