#!/usr/bin/env bash
# Builds and tests every flavour: native, native with AddressSanitizer and UndefinedBehaviorSanitizer,
# Windows x64 under Wine; the test programs that start threads under ThreadSanitizer; then the fuzz
# targets for a bounded time. Installs the packages it needs first when run as root.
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

echo "=== tsan (test programs that start threads)"
cmake --preset tsan >/dev/null
# threaded_tests builds the programs labelled "threads" (starts_threads in tests/) and what they load.
cmake --build --preset tsan -j "$jobs" --target threaded_tests
ctest --preset tsan -L '^threads$'

echo "=== fuzz"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
bash fuzz/run.sh build/fuzz "$fuzz_seconds"
