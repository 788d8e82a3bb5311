#!/usr/bin/env bash
# From a fresh clone: install what is missing, build, run every test.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/instalar-dependencias.sh"
"$raiz/scripts/build.sh"
cd "${QUELVARO_BUILD_DIR:-$raiz/build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
