#!/usr/bin/env bash
# The main job: builds the native flavour and the applet libraries with the simulated board.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset native >/dev/null
cmake --build --preset native -j "${JOBS:-2}"
ls build/native/out
