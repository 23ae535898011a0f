#!/usr/bin/env bash
# Installs what is missing, builds and runs every test through CTest, twice:
# the normal build in build/, then the whole suite again built with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/, where any
# finding fails its test. The start tests open a real window, so each run sits
# under a virtual X server. Arguments go to both ctest runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

run_tests() {
  echo "== tests of $1"
  xvfb-run -a -s "-screen 0 1920x1080x24" \
    ctest --test-dir "$1" --output-on-failure -j "$(nproc)" "${@:2}"
}

# CI keeps no program: its normal build leaves out the debug information
# that only a debugger reads, a fifth of the libraries' compile time. The
# code is the same as in a build for running.
normal=()
if [[ -n "${CI:-}" ]]; then
  normal=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG")
fi
bash scripts/build.sh build "${normal[@]}"
run_tests build "$@"
# CI works in a fresh clone on a small disk: the normal build is done with
# once its tests have passed, and its room goes to the sanitizer build.
if [[ -n "${CI:-}" ]]; then
  rm -rf build
fi
# Line tables are enough for the sanitizers' reports; -O1 halves the code and
# the checks' data that every test program carries, and keeps the build small.
bash scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" \
  -DVIRELSA_SANITIZE=ON -DVIRELSA_BUILD_BENCH=OFF
run_tests build-asan "$@"
