#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, test and run the program (run as root).
set -euo pipefail
pacotes=(build-essential cmake ninja-build pkg-config qt6-base-dev libxcb1-dev libjpeg62-turbo-dev libgtest-dev libgmock-dev
         libbenchmark-dev clang libclang-rt-14-dev lld fonts-liberation2 fonts-dejavu xvfb xauth
         openbox xdotool x11-utils python3 qt6-translations-l10n)
pacotes+=(chromium) # the exported HTML pages are opened in a real browser by tools/verifica_html.sh
faltam=()
for p in "${pacotes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltam+=("$p")
done
if [ ${#faltam[@]} -gt 0 ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${faltam[@]}"
fi
