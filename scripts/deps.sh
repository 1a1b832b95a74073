#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, when some are missing.
set -euo pipefail

packages=(cmake g++ make qt6-base-dev libqt6sql6-sqlite libsqlite3-dev qt6-translations-l10n fonts-liberation2
    libgtest-dev libbenchmark-dev desktop-file-utils poppler-utils clang libclang-rt-14-dev
    appstream ccache dpkg-dev time)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
