#!/usr/bin/env bash
# Compiles every source of the core and of the command line for Windows, syntax only, with
# Debian's MinGW-w64 cross compiler against the host's Qt headers, so that no POSIX-only call
# slips into code that a Windows build needs. A source that stops only at libmdb's missing
# header is left out: the Jet reader's Windows build is a matter of its own.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/instalar-dependencias.sh"

qt="$(pkg-config --variable=includedir Qt6Core)"
trabajo="$(mktemp -d)"
trap 'rm -rf "$trabajo"' EXIT
# SQLite's and dtl's headers alone: the host's whole include folder would hide MinGW's C
# library.
mkdir "$trabajo/incluir"
ln -s "$(pkg-config --variable=includedir sqlite3)/sqlite3.h" /usr/include/dtl "$trabajo/incluir/"

# The definitions CMake gives the sources, the version as the project states it.
version="$(sed -n 's/^project(Quelvaro VERSION \([0-9.]*\).*/\1/p' "$raiz/CMakeLists.txt")"
export COMPROBAR_SALIDA="$trabajo"
export COMPROBAR_BANDERAS="-std=c++20 -fsyntax-only -Wall -Wextra -DQT_NO_CAST_FROM_ASCII
  -DQUELVARO_VERSION=\"$version\"
  -I$raiz/src -isystem $qt -isystem $qt/QtCore -isystem $trabajo/incluir"
compilar() {
  # shellcheck disable=SC2086
  x86_64-w64-mingw32-g++-posix $COMPROBAR_BANDERAS "$1" >"$COMPROBAR_SALIDA/${1//\//_}.log" 2>&1
}
export -f compilar

cd "$raiz"
mapfile -t fuentes < <(find src/texts src/modules src/compare src/cli -name '*.cpp' | sort)
printf '%s\n' "${fuentes[@]}" | xargs -P 2 -I{} bash -c 'compilar {}' || true

comprobadas=0
omitidas=()
fallidas=()
for fuente in "${fuentes[@]}"; do
  registro="$trabajo/${fuente//\//_}.log"
  if ! grep -q 'error' "$registro"; then
    comprobadas=$((comprobadas + 1))
  elif grep -q 'fatal error: mdbtools.h' "$registro" && [ "$(grep -c 'error' "$registro")" -eq 1 ]; then
    omitidas+=("$fuente")
  else
    fallidas+=("$fuente")
    cat "$registro"
  fi
  if grep -q 'warning' "$registro" && ! grep -q 'error' "$registro"; then
    cat "$registro" # shown, not failed
  fi
done

echo "Windows (MinGW-w64, syntax only): ${comprobadas} sources compiled," \
  "${#omitidas[@]} left out for libmdb's header: ${omitidas[*]:-none}"
if [ ${#fallidas[@]} -gt 0 ]; then
  echo "Do not compile for Windows: ${fallidas[*]}" >&2
  exit 1
fi
