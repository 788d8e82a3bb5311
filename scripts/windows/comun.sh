# Sourced by the Windows scripts: where the sources, the cache and the build are.
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cache="${QUELVARO_WINDOWS_CACHE:-$HOME/.cache/quelvaro-windows}"
dir_windows="${QUELVARO_WINDOWS_BUILD_DIR:-$raiz/build-windows}"
triplete=x86_64-w64-mingw32
