#!/usr/bin/env bash
# Installs what building and testing Rarizarez needs on Debian 12, if missing.
set -euo pipefail
packages=(cmake g++ make qt6-base-dev libgl-dev xvfb xauth x11-utils fonts-dejavu-core fonts-liberation poppler-utils time locales)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
