#!/usr/bin/env bash
# Installs every Debian package the simulator needs to build, run and test.
set -euo pipefail
pakete=(
  build-essential cmake
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-liberation2
  qt6-translations-l10n
  xvfb xauth
  poppler-utils
)
fehlt=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlt+=("$p")
done
if [ ${#fehlt[@]} -eq 0 ]; then
  exit 0
fi
als_root=()
if [ "$(id -u)" -ne 0 ]; then als_root=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${als_root[@]}" apt-get update -qq
"${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlt[@]}"
