#!/usr/bin/env bash
# Configures and builds everything into build/ (programs in build/bin/).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lanceur.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${lanceur[@]}"
cmake --build build -j "$(nproc)"
