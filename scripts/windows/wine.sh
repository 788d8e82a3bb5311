#!/usr/bin/env bash
# Runs a program of the Windows build under Wine, in the Wine prefix of the cache, finding the
# cache's DLLs and Qt plugins, the fonts the window names, and killed if it hangs (a crash can
# leave Wine waiting for minutes).
#
#   scripts/windows/wine.sh programa.exe [argumentos...]
#   QUELVARO_WINE_SOLO_CARPETA=1: only the DLLs beside the program and Windows' own
set -euo pipefail
source "$(dirname "$0")/comun.sh"
wine=/usr/lib/wine/wine64
export WINEPREFIX="${WINEPREFIX:-$cache/wine}"
export WINEDEBUG=-all
# Wine turns the arguments into UTF-16 by the locale's character set.
export LANG="${LANG:-C.UTF-8}"

if [ ! -e "$WINEPREFIX/system.reg" ]; then
  timeout 300 "$wine" wineboot -i >/dev/null 2>&1
  # Qt 6 is made for Windows 10 and later.
  timeout 60 "$wine" winecfg -v win10 >/dev/null 2>&1
fi

# The offscreen platform of Qt on Windows reads its fonts from one folder.
fuentes="$cache/fuentes-prueba"
if [ ! -d "$fuentes" ]; then
  mkdir -p "$fuentes"
  ln -sf /usr/share/fonts/truetype/crosextra/Carlito-*.ttf \
    /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf \
    /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf "$fuentes/"
fi

ruta_windows() { echo "Z:${1//\//\\}"; }
export QT_QPA_FONTDIR="$(ruta_windows "$fuentes")"

# The DLLs of the cache, unless the program must show that its own folder has what it needs.
if [ "${QUELVARO_WINE_SOLO_CARPETA:-0}" = 1 ]; then
  unset WINEPATH
else
  gcc_dlls="$(dirname "$("$triplete-gcc-posix" -print-libgcc-file-name)")"
  export WINEPATH="$(ruta_windows "$cache/qt/bin");$(ruta_windows "$cache/prefijo/bin");$(ruta_windows "$gcc_dlls");$(ruta_windows "/usr/$triplete/lib")"
fi

# Wine hands no QT_ variable of the host to a Windows program: they reach it through the user
# environment of the prefix instead, which Wine reads when a program starts.
for variable in QT_QPA_PLATFORM QT_QPA_FONTDIR QT_FORCE_STDERR_LOGGING; do
  if [ -n "${!variable:-}" ]; then
    "$wine" reg add 'HKCU\Environment' /v "$variable" /d "${!variable}" /f >/dev/null 2>&1
  else
    "$wine" reg delete 'HKCU\Environment' /v "$variable" /f >/dev/null 2>&1 || true
  fi
done

exec timeout --kill-after=10 "${QUELVARO_WINE_ESPERA:-600}" "$wine" "$@"
