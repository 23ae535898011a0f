#!/usr/bin/env bash
# Installs what is missing, builds and runs every test through CTest, twice:
# the normal build in build/, then the whole suite again built with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/, where any
# finding fails its test. The start tests open a real window, so each run sits
# under a virtual X server. Arguments go to both ctest runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

# The tests run outside a desktop session. Without a session bus address,
# the first program that asks for the bus (the accessibility bridge of every
# window) makes libdbus fork a bus launcher, and a fork taken while another
# thread holds the sanitizer's allocator lock leaves a child that never ends
# and a start that waits on it. An address that fails at once stands in for
# the bus a desktop has.
export DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-unix:path=/nonexistent/virelsa-test-bus}"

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

# The sanitizer build starts while the normal build's tests run, at the
# lowest priority: many of those tests wait on timers and servers, and the
# compiler takes what they leave. Its output follows theirs.
# Line tables are enough for the sanitizers' reports. -Og compiles in four
# fifths of -O1's time (half, for the largest sources) and keeps the code and
# the checks' data that every test program carries as small.
asan_log=$(mktemp)
set -m
nice -n 19 bash scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-Og -g1" -DCMAKE_C_FLAGS_DEBUG="-Og -g1" \
  -DVIRELSA_SANITIZE=ON -DVIRELSA_BUILD_BENCH=OFF </dev/null >"$asan_log" 2>&1 &
asan=$!
set +m
stop_asan() { kill -- "-$asan" 2>/dev/null || true; rm -f "$asan_log"; }
trap stop_asan EXIT

# CI works in a fresh clone on a small disk: the normal build's objects go
# before its tests run, and the rest of it once they have passed.
if [[ -n "${CI:-}" ]]; then
  find build -name '*.o' -delete
fi
run_tests build "$@"
if [[ -n "${CI:-}" ]]; then
  rm -rf build
fi

echo "== sanitizer build"
asan_rc=0
wait "$asan" || asan_rc=$?
cat "$asan_log"
trap - EXIT
rm -f "$asan_log"
if [[ $asan_rc -ne 0 ]]; then
  exit "$asan_rc"
fi
run_tests build-asan "$@"
