#!/usr/bin/env bash
# Configures (once) and builds Virelsa.
#   scripts/build.sh                      build/ for running and testing
#   scripts/build.sh <dir> [cmake args]   another build folder, e.g. the
#                                         sanitizer build of scripts/test.sh
# ccache is used when it is installed; nothing needs it.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
shift || true
if [[ ! -f "$dir/build.ninja" ]]; then
  launcher=()
  if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@"
fi
cmake --build "$dir" -j "$(nproc)"
