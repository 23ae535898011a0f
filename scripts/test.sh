#!/usr/bin/env bash
# Installs what is missing, builds and runs every test through CTest.
# The start tests open a real window, so the whole run sits under a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec xvfb-run -a -s "-screen 0 1920x1080x24" \
  ctest --test-dir build --output-on-failure -j "$(nproc)" "$@"
