#!/usr/bin/env bash
# Installs the Debian packages the client and its tests need (only those missing).
set -euo pipefail
packages=(g++ clang libclang-rt-14-dev lld cmake ninja-build ccache pkg-config
  libsdl2-dev zlib1g-dev libjpeg62-turbo-dev libqrencode-dev libopencc-dev libopencc-data
  libgtest-dev libgmock-dev libbenchmark-dev libfreetype-dev fonts-wqy-microhei python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
