#!/usr/bin/env bash
# Run by hand, not in CI: shows that the sanitizer settings of the test suite catch a leak of
# ours even where Qt's frames are on the stack. Builds test_fuga_plantada (a leak planted from a
# test function and from an event handler) with the sanitizers into build-fugas/ and runs each
# case under the suite's sanitizer settings: each must fail with a leak report that names the
# planted function. Exits 0 when both are caught.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/instalar-dependencias.sh"
dir="$raiz/build-fugas"
cmake -S "$raiz" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUELVARO_SANITIZE=ON \
  -DQUELVARO_FUGA_PLANTADA=ON >/dev/null
cmake --build "$dir" --target test_fuga_plantada >/dev/null

source "$raiz/scripts/opciones-sanitizers.sh"
export QT_QPA_PLATFORM=offscreen
fallos=0
for caso in desdeUnaPrueba desdeUnEvento; do
  if salida="$("$dir/tests/sanitizers/test_fuga_plantada" "$caso" 2>&1)"; then
    echo "NOT CAUGHT: the leak planted in $caso passed the sanitizer run" >&2
    fallos=$((fallos + 1))
  elif grep -q 'detected memory leaks' <<<"$salida" && grep -q 'Fugar' <<<"$salida"; then
    echo "caught: the leak planted in $caso"
  else
    echo "$salida" >&2
    echo "FAILED for another reason: $caso" >&2
    fallos=$((fallos + 1))
  fi
done
exit "$fallos"
