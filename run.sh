#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and starts it. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --parallel "$(nproc)" --target trevallo
exec ./build/release/bin/trevallo "$@"
