#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those missing, with one update and one install.
# `deps.sh fuzz` adds the clang toolchain that only the fuzzing build uses; `deps.sh balance` adds
# matplotlib for the balance report's plots.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev libgl1-mesa-dri
  libbullet-dev nlohmann-json3-dev libspdlog-dev libcli11-dev
  libstb-dev libtweeny-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  python3
)
if [ "${1:-}" = fuzz ]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi
if [ "${1:-}" = balance ]; then
  packages+=(python3-matplotlib)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "deps: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "deps: missing packages (${missing[*]}) and no root or sudo to install them." >&2
  echo "deps: install them as root: apt-get install ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if ! "${sudo[@]}" apt-get update -q; then
  echo "deps: apt-get update failed; check the network or the apt sources." >&2
  exit 1
fi
if ! "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
  echo "deps: could not install ${missing[*]}" >&2
  exit 1
fi
