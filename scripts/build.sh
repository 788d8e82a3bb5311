#!/usr/bin/env bash
# Configures and builds the project into build/ (or $QUELVARO_BUILD_DIR).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
dir="${QUELVARO_BUILD_DIR:-$raiz/build}"
cmake -S "$raiz" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$dir"
