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
# Inside the Wine prefix's C: drive, under names a Spanish user would give them; left there
# for a look after the run.
carpeta='Módulos de prueba'
trabajo="$WINEPREFIX/drive_c/$carpeta"
rm -rf "$trabajo" && mkdir -p "$trabajo/linux"
origen='Reina-Valera 1909 (edición ñ).bbl'
comparar='Reina-Valera 1960 á.bblx'
informe='Informe de comparación.txt'
"$linux/tools/generar-modulo" --abreviatura RV09 --quitar 2:3 --quitar 19:119 --quitar 40:5:3 \
  --duplicar 23:1:1 --en-blanco 43:3:16 --cambiar 1:1:1 --alargar 45:8 "$trabajo/$origen"
"$linux/tools/generar-modulo" --abreviatura RV60 --quitar 66 --cambiar 1:1:2 --en-blanco 1:2:1 \
  --duplicar 62:1:1 "$trabajo/$comparar"

# The language file both programs read, beside each executable: Windows-1252 with CR LF.
printf '[MENSAJES]\r\nTITULOINFORME=Informe de comparaci\xf3n (archivo de idioma)\r\n' \
  >"$trabajo/linux/quelvaro.ini"
cp "$linux/src/cli/quelvaro-cli" "$trabajo/linux/"
cp "$trabajo/linux/quelvaro.ini" "$dir/Quelvaro/"

opciones=(-e -d -b -p 20 -a)
estado_linux=0
(cd "$trabajo" && linux/quelvaro-cli "${opciones[@]}" "$origen" "$comparar" \
  -o "linux/$informe") || estado_linux=$?
estado_windows=0
QUELVARO_WINE_SOLO_CARPETA=1 "$wine" "$dir/Quelvaro/quelvaro-cli.exe" "${opciones[@]}" "C:\\$carpeta\\$origen" \
  "C:\\$carpeta\\$comparar" -o "C:\\$carpeta\\$informe" || estado_windows=$?
rm -f "$dir/Quelvaro/quelvaro.ini"

# The report with its date, elapsed time and the two module paths as given replaced by names.
comparable() {
  local archivo=$1 ruta_origen=$2 ruta_comparar=$3
  sed -E -e 's/[0-9]{2}[^0-9][0-9]{2}[^0-9][0-9]{4} [0-9]{2}[^0-9][0-9]{2}/<fecha>/' \
    -e 's/[0-9]{2}[^0-9 ][0-9]{2}[^0-9 ][0-9]{2}(\r?)$/<duracion>\1/' "$archivo" |
    iconv -f WINDOWS-1252 -t UTF-8 |
    O="[$ruta_origen]" C="[$ruta_comparar]" awk '{ sub(/\r$/, "")
      if ($0 == ENVIRON["O"]) $0 = "[<origen>]"; else if ($0 == ENVIRON["C"]) $0 = "[<comparar>]"
      print }'
}

fallo() { echo "FAILED: $1"; fallos+=("$1"); }
bien() { echo "ok: $1"; }

de_windows="$trabajo/$informe"
de_linux="$trabajo/linux/$informe"
if [ "$estado_windows" = "$estado_linux" ]; then bien "exit status $estado_windows, as on Linux"
else fallo "exit status $estado_windows, Linux's $estado_linux"; fi

if [ ! -s "$de_windows" ]; then
  fallo "no report saved at C:\\$carpeta\\$informe"
else
  comparable "$de_linux" "$origen" "$comparar" >"$trabajo/linux.cmp"
  comparable "$de_windows" "C:\\$carpeta\\$origen" "C:\\$carpeta\\$comparar" >"$trabajo/windows.cmp"
  lineas=$(wc -l <"$de_windows")
  if cmp -s "$trabajo/linux.cmp" "$trabajo/windows.cmp"; then
    bien "the report equals Linux's line for line ($lineas lines)"
  else
    fallo "the report differs from Linux's"
    diff "$trabajo/linux.cmp" "$trabajo/windows.cmp" | head -20
  fi
  if [ "$(grep -c $'\r$' "$de_windows")" = "$lineas" ] && [ "$(tail -c 1 "$de_windows" | od -An -tx1)" = " 0a" ]; then
    bien "every line ends in CR LF"
  else fallo "line ends other than CR LF"; fi
  if ! iconv -f UTF-8 -t UTF-8 "$de_windows" >/dev/null 2>&1 && LC_ALL=C grep -q $'Se encontr\xf3:' "$de_windows"; then
    bien "Windows-1252 text"
  else fallo "not Windows-1252 text"; fi
  if head -n 1 "$de_windows" | grep -q '(archivo de idioma)'; then
    bien "the language file beside the .exe was read"
  else fallo "the language file beside the .exe was not read"; fi
  if iconv -f WINDOWS-1252 -t UTF-8 "$de_windows" | grep -qF "[C:\\$carpeta\\$origen]"; then
    bien "the module paths as given, with drive letter and backslashes"
  else fallo "the module paths are not shown as given"; fi
fi

echo "== accents in a console"
# Under a terminal Wine gives a program a console and shows it there in the terminal's UTF-8:
# bytes written to the console come out read in its code page ("comparÃ³"), UTF-16 text as
# it is. The control sequences of Wine's console go before the text is searched; the run's
# exit status is not this check's matter.
en_consola() {
  { script -qec "$(printf '%q ' env QUELVARO_WINE_SOLO_CARPETA=1 "$wine" "$@")" /dev/null </dev/null || true; } |
    sed -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' -e 's/\x1b\][^\x07]*\x07//g' -e 's/\r//g'
}
cli_windows="$dir/Quelvaro/quelvaro-cli.exe"
consola="$(en_consola "$cli_windows" "${opciones[@]}" "C:\\$carpeta\\$origen" "C:\\$carpeta\\$comparar")"
if grep -qF 'Informe de comparación' <<<"$consola" && grep -qF 'Génesis' <<<"$consola"; then
  bien "the report shown in a console keeps its accents"
else
  fallo "the report shown in a console garbles its accents"
  head -n 5 <<<"$consola"
fi
consola="$(en_consola "$cli_windows" "C:\\$carpeta\\no está.bblx" "C:\\$carpeta\\$comparar")"
if grep -qF 'no está.bblx' <<<"$consola" && grep -qF 'Módulos de prueba' <<<"$consola"; then
  bien "an error shown in a console keeps its accents"
else
  fallo "an error shown in a console garbles its accents"
  head -n 5 <<<"$consola"
fi
# A pipe still gets the UTF-8 bytes.
tuberia="$(QUELVARO_WINE_SOLO_CARPETA=1 "$wine" "$cli_windows" "${opciones[@]}" "C:\\$carpeta\\$origen" \
  "C:\\$carpeta\\$comparar" || true)"
if grep -qF 'Informe de comparación' <<<"$tuberia" && grep -qF 'Génesis' <<<"$tuberia"; then
  bien "the report written into a pipe is UTF-8"
else fallo "the report written into a pipe is not UTF-8"; fi

echo "== the executables"
# Each tool's output is read whole before it is searched: with pipefail, grep -q stopping
# early would fail the tool still writing into the pipe.
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")"
for exe in quelvaro.exe quelvaro-cli.exe; do
  recursos_version="$(wrestool -l --type=version "$dir/Quelvaro/$exe")"
  textos="$(strings -el -n 3 "$dir/Quelvaro/$exe")"
  if [ -n "$recursos_version" ] && [ "$(grep -A1 -x FileVersion <<<"$textos" | tail -n 1)" = "$version" ]; then
    bien "$exe has a version resource, $version"
  else fallo "$exe has no version resource with the project's version"; fi
  if [ -n "$(wrestool -l --type=group_icon "$dir/Quelvaro/$exe")" ]; then bien "$exe carries the icon"
  else fallo "$exe carries no icon"; fi
done
if grep -q '^Subsystem.*(Windows GUI)' <<<"$("$triplete-objdump" -p "$dir/Quelvaro/quelvaro.exe")"; then
  bien "quelvaro.exe is a window program (no console)"
else fallo "quelvaro.exe is a console program"; fi
sin_quitar=()
for dll in "$dir/Quelvaro"/*.dll "$dir/Quelvaro"/*/*.dll; do
  grep -q '\.debug_' <<<"$("$triplete-objdump" -h "$dll")" && sin_quitar+=("$(basename "$dll")")
done
if [ ${#sin_quitar[@]} -eq 0 ]; then bien "every DLL is stripped"
else fallo "DLLs with debugging sections: ${sin_quitar[*]}"; fi

echo "== the installer"
# A silent install for the current user, the command line from the installed folder, a silent
# uninstall; Wine's own menu builder stays out, so nothing reaches the host's desktop.
export WINEDLLOVERRIDES="winemenubuilder.exe=d"
instalador="$(ls "$dir"/quelvaro-*-instalador.exe)"
usuario_wine="$(id -un)"
usuario="$WINEPREFIX/drive_c/users/$usuario_wine"
instalado="$usuario/AppData/Local/Programs/Quelvaro"
menu="$usuario/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Quelvaro"
claves=('HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quelvaro'
  'HKCU\Software\Classes\Quelvaro.bbl' 'HKCU\Software\Classes\Quelvaro.bblx'
  'HKCU\Software\Classes\.bbl' 'HKCU\Software\Classes\.bblx')
clave_existe() { "$wine" reg query "$1" >/dev/null 2>&1; }
inicio=$(date +%s)
"$wine" "$instalador" /S || fallo "the installer ended with an error"
/usr/lib/wine/wineserver -w
echo "== install: $(($(date +%s) - inicio)) s, installer $(du -h "$instalador" | cut -f1), installed $(du -sh "$instalado" | cut -f1)"
# Installed again over itself, as an update is, over its read-only language file.
"$wine" "$instalador" /S || fallo "the installer ended with an error over an installed copy"
/usr/lib/wine/wineserver -w
# Wine shows Windows' read-only attribute as a file without write permission.
if [[ "$(stat -c %A "$instalado/english.ini" 2>/dev/null)" =~ ^-r-.r..r..$ ]]; then
  bien "the language file is read-only, so a user's options go to the user's own file"
else fallo "the installed english.ini can be written"; fi
if cmp -s "$instalado/quelvaro.exe" "$dir/Quelvaro/quelvaro.exe" && [ -e "$instalado/desinstalar.exe" ]; then
  bien "installed into the user's programs folder, with its uninstaller"
else fallo "nothing installed at $instalado"; fi
if [ -e "$menu/Quelvaro.lnk" ] && [ -e "$menu/Quelvaro (English).lnk" ]; then
  bien "Start menu entries"
else fallo "no Start menu entries at $menu"; fi
if grep -q 'desinstalar.exe' <<<"$("$wine" reg query "${claves[0]}" /v UninstallString 2>/dev/null)"; then
  bien "listed among installed programs"
else fallo "not listed among installed programs"; fi
if grep -qF '\quelvaro.exe" "%1"' <<<"$("$wine" reg query 'HKCU\Software\Classes\Quelvaro.bblx\shell\open\command' 2>/dev/null)" &&
  grep -q 'Quelvaro.bbl' <<<"$("$wine" reg query 'HKCU\Software\Classes\.bbl' 2>/dev/null)"; then
  bien ".bbl and .bblx open in Quelvaro"
else fallo ".bbl and .bblx are not registered"; fi
instalado_windows="C:\\users\\$usuario_wine\\AppData\\Local\\Programs\\Quelvaro"
if grep -qF "$version" <<<"$(QUELVARO_WINE_SOLO_CARPETA=1 "$wine" "$instalado_windows\\quelvaro-cli.exe" --version 2>/dev/null)"; then
  bien "the installed quelvaro-cli.exe gives its version"
else fallo "the installed quelvaro-cli.exe gives no version"; fi
# With the language file the Linux run read, given by --idioma, the installed folder having none.
estado_instalado=0
QUELVARO_WINE_SOLO_CARPETA=1 "$wine" "$instalado_windows\\quelvaro-cli.exe" "${opciones[@]}" \
  --idioma "C:\\$carpeta\\linux\\quelvaro.ini" "C:\\$carpeta\\$origen" "C:\\$carpeta\\$comparar" \
  -o "C:\\$carpeta\\instalado.txt" || estado_instalado=$?
comparable "$de_linux" "$origen" "$comparar" >"$trabajo/linux.cmp"
comparable "$trabajo/instalado.txt" "C:\\$carpeta\\$origen" "C:\\$carpeta\\$comparar" >"$trabajo/instalado.cmp"
if [ "$estado_instalado" = "$estado_linux" ] && cmp -s "$trabajo/linux.cmp" "$trabajo/instalado.cmp"; then
  bien "the installed program's report equals Linux's"
else fallo "the installed program's report differs (exit status $estado_instalado)"; fi
inicio=$(date +%s)
"$wine" "$instalado_windows\\desinstalar.exe" /S || fallo "the uninstaller ended with an error"
# The uninstaller runs from a copy of itself in the temporary folder: wait for it.
/usr/lib/wine/wineserver -w
echo "== uninstall: $(($(date +%s) - inicio)) s"
if [ ! -e "$instalado" ] && [ ! -e "$menu" ]; then bien "no file left behind"
else fallo "files left behind: $(find "$instalado" "$menu" 2>/dev/null | head -5)"; fi
quedan=()
for clave in "${claves[@]}"; do clave_existe "$clave" && quedan+=("$clave"); done
if [ ${#quedan[@]} -eq 0 ]; then bien "no registry key left behind"
else fallo "registry keys left behind: ${quedan[*]}"; fi

if [ ${#fallos[@]} -gt 0 ]; then
  echo "failed: ${fallos[*]}"
  exit 1
fi
echo "all passed"
