#!/usr/bin/env bash
# Configures (once) and builds Virelsa.
#   scripts/build.sh                      build/ for running and testing
#   scripts/build.sh <dir> [cmake args]   another build folder, e.g. the
#                                         sanitizer build of scripts/test.sh
# ccache is used when it is installed (not on CI); nothing needs it.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
shift || true
# Configured again whenever arguments are given, so that a folder made
# earlier with other settings takes the ones asked for now.
if [[ ! -f "$dir/build.ninja" || $# -gt 0 ]]; then
  launcher=()
  # A CI run starts from a fresh clone with nothing cached: there ccache
  # would only take disk.
  if [[ -z "${CI:-}" ]] && command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@"
fi
cmake --build "$dir" -j "$(nproc)"
