#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
set -euo pipefail

paquetes=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-translations-l10n
  mdbtools mdbtools-dev libglib2.0-dev
  libbenchmark-dev sqlite3 libsqlite3-dev libdtl-dev python3
  fonts-crosextra-carlito fonts-liberation2
  librsvg2-bin help2man desktop-file-utils appstream lintian file dpkg-dev
  g++-mingw-w64-x86-64-posix
)

faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
done

if [ ${#faltan[@]} -gt 0 ]; then
  echo "Installing: ${faltan[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get -o DPkg::Lock::Timeout=900 update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${faltan[@]}"
fi
