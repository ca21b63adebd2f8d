#!/usr/bin/env bash
# Installs the Debian packages that are missing and builds one configuration.
# Usage: scripts/setup.sh release|debug|asan
set -euo pipefail
cd "$(dirname "$0")/.."
config=${1:-release}

missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done < scripts/packages.txt

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi

jobs=${BURROW_JOBS:-$(nproc)}
case "$config" in
  release) dir=build/release; args=(-DCMAKE_BUILD_TYPE=Release) ;;
  debug)   dir=build/debug;   args=(-DCMAKE_BUILD_TYPE=Debug) ;;
  asan)    dir=build/asan;    args=(-DCMAKE_BUILD_TYPE=Debug -DBURROW_SANITIZE=ON
                                    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "setup: unknown configuration '$config' (release, debug or asan)" >&2; exit 2 ;;
esac

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$dir" -G Ninja "${args[@]}" "${launcher[@]}" >/dev/null
cmake --build "$dir" -j "$jobs"
