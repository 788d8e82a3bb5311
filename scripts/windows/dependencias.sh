#!/usr/bin/env bash
# Builds, once per machine, what the Windows cross build links against: Qt base (Core, Gui,
# Widgets, Test, the windows and offscreen platform plugins), SQLite and libmdb, all for
# x86_64-w64-mingw32 and all from Debian packages and Debian source packages (libmdb from the
# upstream tarball of Debian's release in ../shared/vendor-src, because the archive does not
# serve its Debian source).
#
#   scripts/windows/dependencias.sh [paso...]     pasos: paquetes fuentes sqlite libmdb dtl qt traducciones
#
# Everything goes into $QUELVARO_WINDOWS_CACHE (default ~/.cache/quelvaro-windows). A step that
# finished once is skipped (but for the packages); delete $QUELVARO_WINDOWS_CACHE/hecho/<paso>
# to redo it.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
fuentes="$cache/fuentes"
obra="$cache/obra"
prefijo="$cache/prefijo"
qt="$cache/qt"
hecho="$cache/hecho"
mdbtools_tar="$raiz/../shared/vendor-src/mdbtools-1.0.0.tar.gz"
cc="$triplete-gcc-posix"
trabajos="${QUELVARO_WINDOWS_TRABAJOS:-$(nproc)}"

como_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

paso_paquetes() {
  local paquetes=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
    dpkg-dev tcl autoconf automake libtool gettext autopoint bison flex
    wine64 zip fonts-dejavu-core libdtl-dev nsis icoutils librsvg2-bin
  )
  local faltan=() p
  for p in "${paquetes[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
  done
  if [ ${#faltan[@]} -gt 0 ]; then
    echo "Installing: ${faltan[*]}"
    como_root apt-get update -qq
    DEBIAN_FRONTEND=noninteractive como_root apt-get install -y -qq --no-install-recommends "${faltan[@]}"
  fi
}

# `apt-get source` needs a deb-src line for the release the machine runs.
paso_fuentes() {
  if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
    local version
    version="$(. /etc/os-release && echo "$VERSION_CODENAME")"
    echo "Adding a deb-src line for Debian $version"
    como_root tee /etc/apt/sources.list.d/quelvaro-deb-src.sources >/dev/null <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $version
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    como_root apt-get update -qq
  fi
  mkdir -p "$fuentes"
  (cd "$fuentes" && apt-get source -qq qt6-base sqlite3 2>&1 | grep -v '^W: Download is performed unsandboxed' || true)
  ls -d "$fuentes"/qt6-base-*/ "$fuentes"/sqlite3-*/ >/dev/null
}

directorio_fuente() { ls -d "$fuentes/$1"-*/ | head -n 1; }

# The amalgamation is generated on the host (it needs tclsh), then compiled as a DLL.
paso_sqlite() {
  local src dir
  src="$(directorio_fuente sqlite3)"
  dir="$obra/sqlite"
  rm -rf "$dir" && mkdir -p "$dir" "$prefijo/bin" "$prefijo/lib/pkgconfig" "$prefijo/include"
  (cd "$dir" && "$src/configure" --disable-tcl >/dev/null && make -s sqlite3.c >/dev/null)
  "$cc" -O2 -shared -o "$dir/sqlite3.dll" "$dir/sqlite3.c" \
    -DSQLITE_THREADSAFE=1 -DSQLITE_ENABLE_COLUMN_METADATA=1 -DSQLITE_DEFAULT_FOREIGN_KEYS=0 \
    -Wl,--out-implib,"$dir/libsqlite3.dll.a" -s
  cp "$dir/sqlite3.dll" "$prefijo/bin/"
  cp "$dir/libsqlite3.dll.a" "$prefijo/lib/"
  cp "$dir/sqlite3.h" "$dir/sqlite3ext.h" "$prefijo/include/"
  local version
  version="$(sed -n 's/^#define SQLITE_VERSION *"\(.*\)"/\1/p' "$dir/sqlite3.h")"
  cat >"$prefijo/lib/pkgconfig/sqlite3.pc" <<EOF
prefix=$prefijo
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: SQLite
Description: SQL database engine
Version: $version
Libs: -L\${libdir} -lsqlite3
Cflags: -I\${includedir}
EOF
}

# libmdb alone (no tools, no SQL, no ODBC), with its bundled stand-in for GLib and without
# iconv: Debian has neither for MinGW (the program decodes Jet text itself). The program opens
# a database from memory (mdb_open_buffer), which needs fmemopen: Windows gets one of ours.
paso_libmdb() {
  local dir="$obra/mdbtools"
  rm -rf "$dir" && mkdir -p "$dir"
  tar -xzf "$mdbtools_tar" -C "$dir" --strip-components=1
  cp "$raiz/scripts/windows/libmdb-fmemopen.c" "$dir/src/libmdb/fmemopen.c"
  sed -i '0,/^libmdb_la_SOURCES=.*/s//& fmemopen.c/' "$dir/src/libmdb/Makefile.am"
  (
    cd "$dir"
    autoreconf -i -f >/dev/null 2>&1
    ./configure --host="$triplete" CC="$cc" --prefix="$prefijo" \
      --disable-glib --disable-iconv --disable-man \
      --enable-shared --disable-static ac_cv_func_fmemopen=yes >/dev/null
    echo 'FILE *fmemopen(void *buffer, size_t len, const char *mode);' >>include/mdbprivate.h
    make -s -C src/libmdb -j"$trabajos" CFLAGS="-O2 -Wall"
    make -s -C src/libmdb install
    make -s -C include install
    install -m 644 libmdb.pc "$prefijo/lib/pkgconfig/"
  )
}

# dtl, the diff template library, is headers only: Debian's copy serves any target.
paso_dtl() {
  mkdir -p "$prefijo/include"
  rm -rf "$prefijo/include/dtl"
  cp -r /usr/include/dtl "$prefijo/include/"
}

# Qt's own texts in Spanish, where the Windows Qt looks for them: .qm files serve any target.
paso_traducciones() {
  mkdir -p "$qt/translations"
  cp /usr/share/qt6/translations/qtbase_es.qm "$qt/translations/"
}

# Debian's +dfsg source drops src/3rdparty/wintab, the pen-tablet API header the windows
# platform plugin includes: build the plugin without its tablet support.
parchear_qt_sin_wintab() {
  local plugin="$1/src/plugins/platforms/windows"
  sed -i 's/CONDITION QT_FEATURE_tabletevent$/CONDITION OFF/' "$plugin/CMakeLists.txt"
  sed -i 's/QT_CONFIG(tabletevent)/0/g' "$plugin"/*.cpp "$plugin"/*.h
}

# Parts of Qt the program never uses, left out to shorten the build.
sin_usar=(
  graphicsview mdiarea dockwidget calendarwidget datetimeedit colordialog fontdialog
  fontcombobox wizard commandlinkbutton undoview undogroup undostack undocommand lcdnumber
  dial splashscreen keysequenceedit toolbox systemtrayicon textodfwriter pdf movie
  textmarkdownreader textmarkdownwriter
)
sin_usar=("${sin_usar[@]/%/=OFF}")

paso_qt() {
  local src dir
  src="$(directorio_fuente qt6-base)"
  dir="$obra/qt"
  grep -q 'CONDITION OFF' "$src/src/plugins/platforms/windows/CMakeLists.txt" || parchear_qt_sin_wintab "$src"
  rm -rf "$qt" "$hecho/traducciones" # the translations live in the Qt folder
  QUELVARO_WINDOWS_RAICES="" cmake -S "$src" -B "$dir" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$raiz/scripts/windows/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DQT_BUILD_BENCHMARKS=OFF -DQT_BUILD_MANUAL_TESTS=OFF -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF \
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_testlib=ON \
    -DFEATURE_jpeg=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF \
    -DFEATURE_system_textmarkdownreader=OFF \
    "${sin_usar[@]/#/-DFEATURE_}" >"$cache/qt-configure.log"
  cmake --build "$dir" -j "$trabajos"
  cmake --install "$dir" >/dev/null
  "$triplete-strip" --strip-unneeded "$qt"/bin/*.dll "$qt"/plugins/*/*.dll
}

duracion() {
  local s=$1
  if [ "$s" -ge 60 ]; then echo "$((s / 60)) min $((s % 60)) s"; else echo "$s s"; fi
}

paso() {
  local nombre=$1 inicio
  # The list of packages grows with the scripts and is checked in a moment: never skipped.
  if [ -e "$hecho/$nombre" ] && [ "$nombre" != paquetes ]; then
    echo "== $nombre: already done ($(cat "$hecho/$nombre"))"
    return
  fi
  echo "== $nombre"
  inicio=$(date +%s)
  "paso_$nombre"
  local tiempo
  tiempo="$(duracion $(($(date +%s) - inicio)))"
  mkdir -p "$hecho"
  echo "took $tiempo on $(date -u +%F)" >"$hecho/$nombre"
  echo "== $nombre: $tiempo"
}

pasos=("$@")
[ ${#pasos[@]} -gt 0 ] || pasos=(paquetes fuentes sqlite libmdb dtl qt traducciones)
mkdir -p "$cache"
for p in "${pasos[@]}"; do
  declare -F "paso_$p" >/dev/null || { echo "unknown step: $p" >&2; exit 2; }
done
total=$(date +%s)
for p in "${pasos[@]}"; do paso "$p"; done
echo "== all: $(duracion $(($(date +%s) - total))); $(du -sh "$cache" | cut -f1) in $cache"
