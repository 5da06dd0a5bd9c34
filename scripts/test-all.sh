#!/usr/bin/env bash
# Builds and tests every flavour: native, native with AddressSanitizer and UndefinedBehaviorSanitizer,
# Windows x64 under Wine; the concurrency tests under ThreadSanitizer; then the fuzz targets for a
# bounded time. Installs the packages it needs first when run as root.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
require_packages all
jobs="${JOBS:-2}"
fuzz_seconds="${FUZZ_SECONDS:-30}"

for flavour in native asan windows; do
  echo "=== $flavour"
  cmake --preset "$flavour" >/dev/null
  cmake --build --preset "$flavour" -j "$jobs"
  repeat=()
  # Wine's server now and then drops a starting program ("recvmsg: Connection reset by peer"); a
  # test that fails for a reason of its own fails on every run.
  if [ "$flavour" = windows ]; then repeat=(--repeat until-pass:3); fi
  ctest --preset "$flavour" "${repeat[@]}"
done

echo "=== tsan (concurrency)"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs" --target applet_concurrency_test TetraPlaneMono8 grabcore5
ctest --preset tsan -R concurrency

echo "=== fuzz"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
bash fuzz/run.sh build/fuzz "$fuzz_seconds"
