#!/usr/bin/env bash
# The whole test suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/instalar-dependencias.sh"
export QUELVARO_BUILD_DIR="${QUELVARO_BUILD_DIR:-$raiz/build-asan}"
CMAKE_BUILD_TYPE=Debug "$raiz/scripts/build.sh" -DQUELVARO_SANITIZE=ON
cd "$QUELVARO_BUILD_DIR"
source "$raiz/scripts/opciones-sanitizers.sh"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
