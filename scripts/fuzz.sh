#!/usr/bin/env bash
# Runs one fuzz target for a given time:  scripts/fuzz.sh bblx|bbl|idioma|formato|comparacion SECONDS
# Builds with clang, libFuzzer, ASan and UBSan into build-fuzz/; the working corpus lives in
# fuzz/corpus-work/TARGET (not committed), seeded from the regression corpus, the project's
# own seeds and, for bbl, the real Jet files of ../shared/testdata/jet when present.
set -euo pipefail
objetivo="${1:?target: bblx, bbl, idioma, formato or comparacion}"
segundos="${2:-60}"
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/instalar-dependencias.sh"
if ! command -v clang++ >/dev/null || ! dpkg-query -W libclang-rt-14-dev >/dev/null 2>&1; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq clang libclang-rt-14-dev
fi
dir="$raiz/build-fuzz"
CC=clang CXX=clang++ cmake -S "$raiz" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELVARO_FUZZ=ON >/dev/null
cmake --build "$dir" --target "fuzz_$objetivo" generar-modulo >/dev/null

corpus="$raiz/fuzz/corpus-work/$objetivo"
mkdir -p "$corpus" "$raiz/fuzz/corpus-work/artefactos"
cp -n "$raiz/fuzz/regresion/$objetivo/"* "$corpus/" 2>/dev/null || true
case "$objetivo" in
  bblx) [ -e "$corpus/semilla.bblx" ] || sqlite3 "$corpus/semilla.bblx" < "$raiz/fuzz/semillas/bblx.sql" ;;
  bbl)
    [ -e "$corpus/semilla.bbl" ] || "$dir/tools/generar-modulo" --solo 65 "$corpus/semilla.bbl"
    [ -d "$raiz/../shared/testdata/jet" ] && cp -n "$raiz/../shared/testdata/jet/"*.mdb "$corpus/" 2>/dev/null || true ;;
  idioma) cp -n "$raiz/fuzz/semillas/idioma.ini" "$corpus/" ;;
  formato) cp -n "$raiz/fuzz/semillas/formato"*.txt "$corpus/" ;;
esac

# each input is written to a file; keep those files in memory
[ -d /dev/shm ] && export TMPDIR=/dev/shm
source "$raiz/scripts/opciones-sanitizers.sh"
"$dir/fuzz/fuzz_$objetivo" "$corpus" -max_total_time="$segundos" -timeout=5 -rss_limit_mb=4096 \
    -max_len=1048576 -print_final_stats=1 -artifact_prefix="$raiz/fuzz/corpus-work/artefactos/$objetivo-"
