#!/usr/bin/env bash
# Tries the Windows build under Wine: every test executable with the offscreen platform, then
# one comparison with quelvaro-cli.exe from the unpacked folder (paths with a drive letter and
# backslashes, the language file beside the .exe, the report saved as the window saves it),
# whose report must equal the Linux build's on the same files line for line, the date, the
# elapsed time and the spelling of the two module paths aside.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
dir="$dir_windows"
linux="${QUELVARO_BUILD_DIR:-$raiz/build}"
wine="$raiz/scripts/windows/wine.sh"
export WINEPREFIX="${WINEPREFIX:-$cache/wine}"

"$raiz/scripts/windows/build.sh"
"$raiz/scripts/build.sh"
"$wine" cmd /c exit 0

fallos=()

echo "== tests under Wine"
inicio=$(date +%s)
(cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 900) || fallos+=(tests)
echo "== tests: $(($(date +%s) - inicio)) s"

echo "== comparison against the Linux build"
# Inside the Wine prefix's C: drive, under names a Spanish user would give them.
carpeta='Módulos de prueba'
unidad_c="$WINEPREFIX/drive_c"
trabajo="$unidad_c/$carpeta"
rm -rf "$trabajo" && mkdir -p "$trabajo/linux"
trap 'rm -rf "$trabajo"' EXIT
origen='Reina-Valera 1909 (edición ñ).bbl'
comparar='Reina-Valera 1960 á.bblx'
"$linux/tools/generar-modulo" --abreviatura RV09 --quitar 2:3 --quitar 19:119 --quitar 40:5:3 \
  --duplicar 23:1:1 --en-blanco 43:3:16 --cambiar 1:1:1 --alargar 45:8 "$trabajo/$origen"
"$linux/tools/generar-modulo" --abreviatura RV60 --quitar 66 --cambiar 1:1:2 --en-blanco 1:2:1 \
  --duplicar 62:1:1 "$trabajo/$comparar"

# The language file both programs read: Windows-1252 text with CR LF, beside each executable.
printf '[MENSAJES]\r\nTITULOINFORME=Informe de comparaci\xf3n (archivo de idioma)\r\n' >"$trabajo/quelvaro.ini"
cp "$linux/src/cli/quelvaro-cli" "$trabajo/linux/"
cp "$trabajo/quelvaro.ini" "$trabajo/linux/"
cp "$trabajo/quelvaro.ini" "$dir/Quelvaro/"

opciones=(-a -p 20)
estado_linux=0
(cd "$trabajo" && linux/quelvaro-cli "${opciones[@]}" "$origen" "$comparar" \
  -o "$trabajo/informe-linux.txt") || estado_linux=$?
estado_windows=0
"$wine" "$dir/Quelvaro/quelvaro-cli.exe" "${opciones[@]}" "C:\\$carpeta\\$origen" \
  "C:\\$carpeta\\$comparar" -o "C:\\$carpeta\\Informe de comparación.txt" || estado_windows=$?
rm -f "$dir/Quelvaro/quelvaro.ini"
informe="$trabajo/Informe de comparación.txt"

comprobar() {
  if eval "$2"; then echo "ok: $1"; else echo "FAILED: $1"; fallos+=("$1"); fi
}
comprobar "exit status $estado_windows equals Linux's $estado_linux" '[ "$estado_windows" = "$estado_linux" ]'
comprobar "the report was saved" '[ -s "$informe" ]'
[ -s "$informe" ] || { echo "failed: ${fallos[*]}"; exit 1; }

# Date and elapsed time masked; each program's own spelling of the module paths named alike.
comparable() {
  sed -E -e 's/[0-9]{2}[^0-9][0-9]{2}[^0-9][0-9]{4} [0-9]{2}[^0-9][0-9]{2}/<fecha>/' \
    -e 's/[0-9]{2}[^0-9 ][0-9]{2}[^0-9 ][0-9]{2}(\r?)$/<duracion>\1/' \
    -e "s/\\[$2\\]/[<origen>]/" -e "s/\\[$3\\]/[<comparar>]/" "$1"
}
ruta_windows_sed() { printf '%s' "C:\\\\$carpeta\\\\$1" | sed 's/[().]/\\&/g'; }
ruta_linux_sed() { printf '%s' "$1" | sed 's/[().]/\\&/g'; }
comparable "$trabajo/informe-linux.txt" "$(ruta_linux_sed "$origen")" "$(ruta_linux_sed "$comparar")" \
  >"$trabajo/linux.cmp"
comparable "$informe" "$(ruta_windows_sed "$origen")" "$(ruta_windows_sed "$comparar")" >"$trabajo/windows.cmp"

lineas=$(wc -l <"$informe")
comprobar "report equals Linux's line for line ($lineas lines)" 'cmp -s "$trabajo/linux.cmp" "$trabajo/windows.cmp" || { diff "$trabajo/linux.cmp" "$trabajo/windows.cmp" | head -20; false; }'
comprobar "every line ends in CR LF" '[ "$(grep -c $'"'"'\r$'"'"' "$informe")" = "$lineas" ] && [ "$(tail -c 2 "$informe" | od -An -c | tr -d " ")" = "\r\n" ]'
comprobar "Windows-1252 text, not UTF-8" '! iconv -f UTF-8 -t UTF-8 "$informe" >/dev/null 2>&1 && iconv -f WINDOWS-1252 -t UTF-8 "$informe" | grep -q "Se encontró:"'
comprobar "the language file beside the .exe was read" 'iconv -f WINDOWS-1252 -t UTF-8 "$informe" | head -n 1 | grep -q "(archivo de idioma)"'
comprobar "paths with a drive letter and backslashes" 'iconv -f WINDOWS-1252 -t UTF-8 "$informe" | grep -qF "[C:\\$carpeta\\$origen]"'

if [ ${#fallos[@]} -gt 0 ]; then
  echo "failed: ${fallos[*]}"
  exit 1
fi
echo "all passed"
