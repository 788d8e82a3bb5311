#!/usr/bin/env bash
# Builds the Debian package (cpack -G DEB) from the build of scripts/build.sh and checks it
# without installing it: every installed file present, the desktop entry, the metainfo and
# the MIME types valid, lintian without errors, both programs showing the package's version,
# and the quelvaro-cli taken out of the package comparing two small modules.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/instalar-dependencias.sh"
dir="${QUELVARO_BUILD_DIR:-$raiz/build}"
"$raiz/scripts/build.sh"
rm -f "$dir"/quelvaro_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
paquete="$(ls "$dir"/quelvaro_*.deb)"

trabajo="$(mktemp -d)"
trap 'rm -rf "$trabajo"' EXIT
dpkg-deb -x "$paquete" "$trabajo/raiz"
usr="$trabajo/raiz/usr"

fallo() {
  echo "$paquete: $*" >&2
  exit 1
}

for archivo in bin/quelvaro bin/quelvaro-cli \
  share/applications/quelvaro.desktop \
  share/icons/hicolor/scalable/apps/quelvaro.svg \
  share/icons/hicolor/16x16/apps/quelvaro.png \
  share/icons/hicolor/48x48/apps/quelvaro.png \
  share/metainfo/io.github.quelvaro.quelvaro.metainfo.xml \
  share/man/man1/quelvaro.1.gz share/man/man1/quelvaro-cli.1.gz \
  share/mime/packages/quelvaro.xml \
  share/quelvaro/english.ini \
  share/doc/quelvaro/copyright; do
  [ -s "$usr/$archivo" ] || fallo "missing /usr/$archivo"
done

desktop-file-validate "$usr/share/applications/quelvaro.desktop"
grep -qx 'Exec=quelvaro --idioma "/usr/share/quelvaro/english.ini" %F' \
  "$usr/share/applications/quelvaro.desktop" \
  || fallo "the desktop entry's English action does not name /usr/share/quelvaro/english.ini"
appstreamcli validate --no-net "$usr/share/metainfo/io.github.quelvaro.quelvaro.metainfo.xml"
lintian --fail-on error "$paquete"

# The MIME types, read into a database of their own beside the system's.
mkdir -p "$trabajo/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$usr/share/mime/packages/quelvaro.xml" \
  "$trabajo/mime/packages/"
update-mime-database "$trabajo/mime" 2>/dev/null
for tipo in 'esword8-bible:*.bbl' 'esword9-bible:*.bblx' 'mysword-bible:*.mybible' \
  'theword-bible:*.ont' 'theword-bible:*.ot' 'theword-bible:*.nt'; do
  grep -qF "$tipo" "$trabajo/mime/globs2" || fallo "no MIME type for ${tipo#*:}"
done

version="$(dpkg-deb -f "$paquete" Version)"
[ "$("$usr/bin/quelvaro-cli" --version)" = "quelvaro-cli $version" ] \
  || fallo "quelvaro-cli --version does not say $version"
[ "$(QT_QPA_PLATFORM=offscreen "$usr/bin/quelvaro" --version)" = "Quelvaro $version" ] \
  || fallo "quelvaro --version does not say $version"

# An e-Sword 8 module against an e-Sword 9 one that lacks a verse.
"$dir/tools/generar-modulo" --solo 65 "$trabajo/origen.bbl" >/dev/null
"$dir/tools/generar-modulo" --solo 65 --quitar 65:1:3 "$trabajo/comparar.bblx" >/dev/null
estado=0
"$usr/bin/quelvaro-cli" -e "$trabajo/origen.bbl" "$trabajo/comparar.bblx" >"$trabajo/informe.txt" \
  || estado=$?
[ "$estado" -eq 1 ] || fallo "quelvaro-cli ended with $estado, not 1 (differences found)"
grep -q 'Judas' "$trabajo/informe.txt" || fallo "the report does not name the missing verse"
echo "$paquete: checked"
