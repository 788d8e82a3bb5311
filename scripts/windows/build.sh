#!/usr/bin/env bash
# Cross-builds quelvaro.exe, quelvaro-cli.exe and the test executables for 64-bit Windows
# against what scripts/windows/dependencias.sh left in its cache, then lays out the folder a
# Windows user unpacks (build-windows/Quelvaro), zips it (build-windows/quelvaro-windows.zip)
# and makes the installer (build-windows/quelvaro-VERSION-instalador.exe).
set -euo pipefail
source "$(dirname "$0")/comun.sh"
dir="$dir_windows"

[ -e "$cache/hecho/qt" ] && [ -e "$cache/hecho/sqlite" ] && [ -e "$cache/hecho/libmdb" ] &&
  [ -e "$cache/hecho/dtl" ] && [ -e "$cache/hecho/traducciones" ] ||
  { echo "Run scripts/windows/dependencias.sh first (cache: $cache)" >&2; exit 2; }

inicio=$(date +%s)
export QUELVARO_WINDOWS_RAICES="$cache/qt;$cache/prefijo"
export PKG_CONFIG_LIBDIR="$cache/prefijo/lib/pkgconfig"
unset PKG_CONFIG_PATH
cmake -S "$raiz" -B "$dir" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$raiz/scripts/windows/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$cache/qt" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$raiz/scripts/windows/wine.sh" >/dev/null
cmake --build "$dir"

# Folders where the DLLs an executable imports are found; Windows' own DLLs are in none.
carpetas_dll=(
  "$cache/qt/bin" "$cache/prefijo/bin"
  "$(dirname "$("$triplete-gcc-posix" -print-libgcc-file-name)")"
  "/usr/$triplete/lib"
)

# Prints nothing for a DLL of Windows itself.
buscar_dll() {
  local c
  for c in "${carpetas_dll[@]}"; do
    if [ -e "$c/$1" ]; then echo "$c/$1"; return; fi
  done
}

# Copies into $1 every DLL that the files $2... import, directly or through other DLLs.
copiar_dlls() {
  local destino=$1 pendientes=("${@:2}") archivo nombre ruta
  while [ ${#pendientes[@]} -gt 0 ]; do
    archivo=${pendientes[0]}
    pendientes=("${pendientes[@]:1}")
    while read -r nombre; do
      [ -e "$destino/$nombre" ] && continue
      ruta="$(buscar_dll "$nombre")"
      [ -n "$ruta" ] || continue
      cp "$ruta" "$destino/$nombre"
      pendientes+=("$destino/$nombre")
    done < <("$triplete-objdump" -p "$archivo" | sed -n 's/^\s*DLL Name: //p')
  done
}

carpeta="$dir/Quelvaro"
rm -rf "$carpeta" && mkdir -p "$carpeta/platforms" "$carpeta/styles" "$carpeta/translations"
cp "$dir/src/app/quelvaro.exe" "$dir/src/cli/quelvaro-cli.exe" "$carpeta/"
cp "$cache/qt/plugins/platforms/qwindows.dll" "$carpeta/platforms/"
cp "$cache/qt/plugins/styles/qwindowsvistastyle.dll" "$carpeta/styles/"
# Qt's own texts (Yes/No buttons, file dialog) in Spanish, as the rest of the interface.
cp "$cache/qt/translations/qtbase_es.qm" "$carpeta/translations/"
# The English interface: "quelvaro.exe --idioma english.ini", or copied over quelvaro.ini.
cp "$raiz/idiomas/english.ini" "$carpeta/"
copiar_dlls "$carpeta" "$carpeta"/*.exe "$carpeta"/platforms/*.dll "$carpeta"/styles/*.dll
# MinGW's own DLLs and libmdb come with their debugging sections, half the folder's size.
"$triplete-strip" --strip-unneeded "$carpeta"/*.exe "$carpeta"/*.dll "$carpeta"/*/*.dll
# Windows has Calibri and Arial, the fonts the window names, so no font files are needed.

zip_="$dir/quelvaro-windows.zip"
rm -f "$zip_"
(cd "$dir" && zip -q -r -9 "$zip_" Quelvaro)

# The installer, from the same folder; its uninstaller deletes, file by file, what the
# folder holds.
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")"
IFS=. read -r mayor menor parche retoque <<<"$version"
borrar="$dir/borrar-instalados.nsh"
{
  (cd "$carpeta" && find . -type f | sort) | sed 's|^\./||; s|/|\\|g; s|.*|Delete "$INSTDIR\\&"|'
  (cd "$carpeta" && find . -mindepth 1 -type d | sort -r) | sed 's|^\./||; s|/|\\|g; s|.*|RMDir "$INSTDIR\\&"|'
} >"$borrar"
instalador="$dir/quelvaro-$version-instalador.exe"
makensis -V2 -DVERSION="$version" -DVERSION_WINDOWS="${mayor:-0}.${menor:-0}.${parche:-0}.${retoque:-0}" \
  -DCARPETA="$carpeta" -DICONO="$dir/packaging/windows/quelvaro.ico" -DBORRAR="$borrar" \
  -DSALIDA="$instalador" "$raiz/packaging/windows/quelvaro.nsi"

echo "Quelvaro for Windows: $carpeta ($(du -sh "$carpeta" | cut -f1)), $zip_ ($(du -h "$zip_" | cut -f1)), $instalador ($(du -h "$instalador" | cut -f1))"
echo "build: $(($(date +%s) - inicio)) s"
