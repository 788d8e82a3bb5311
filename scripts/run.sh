#!/usr/bin/env bash
# From a fresh clone: install what is missing, build, start Quelvaro.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/instalar-dependencias.sh"
"$raiz/scripts/build.sh"
exec "${QUELVARO_BUILD_DIR:-$raiz/build}/src/app/quelvaro"
