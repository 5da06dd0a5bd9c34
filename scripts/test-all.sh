#!/usr/bin/env bash
# Builds and tests every flavour: native, native with AddressSanitizer and UndefinedBehaviorSanitizer,
# Windows x64 under Wine; the test programs that start threads under ThreadSanitizer; then the fuzz
# targets for a bounded time. Installs the packages it needs first when run as root.
#
# Every step runs whatever the steps before it gave, so one run tells them all. The output of each
# step's tests is also kept in build/<preset>/test-all.log; the last line gives each step's verdict,
# and the exit code is 1 when any step failed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
require_packages all
jobs="${JOBS:-2}"
fuzz_seconds="${FUZZ_SECONDS:-30}"

verdicts=()
failed_steps=0

# record STEP VERDICT STATUS: a verdict for the last line; a status other than 0 fails the run.
record() {
  verdicts+=("$1 $2")
  if [ "$3" -ne 0 ]; then failed_steps=$((failed_steps + 1)); fi
}

# build PRESET [BUILD ARGUMENTS]: configures and builds; false when either fails.
build() {
  local preset="$1"
  shift
  cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" -j "$jobs" "$@"
}

# ctest_verdict LOG STATUS: the counts of ctest's summary line ("95% tests passed, 4 tests failed
# out of 78"); false when the step failed: a test failed, ctest did, or it stopped before its
# summary (found no tests, say).
ctest_verdict() {
  local summary failed total
  local pattern='^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+$'
  summary="$(grep -E "$pattern" "$1" | tail -n 1 || true)"
  if [ -z "$summary" ]; then
    echo "gave no test summary (ctest exit status $2)"
    return 1
  fi
  failed="$(sed -E 's/.* ([0-9]+) tests? failed out of .*/\1/' <<<"$summary")"
  total="${summary##* }"
  if [ "$failed" -ne 0 ]; then
    echo "$((total - failed))/$total passed ($failed failed)"
    return 1
  fi
  if [ "$2" -ne 0 ]; then
    echo "$total/$total passed (but ctest exit status $2)"
    return 1
  fi
  echo "$total/$total passed"
}

# fuzz_verdict LOG STATUS: fuzz/run.sh heads each target with "=== fuzz_NAME for Ns" and stops at
# the first target that fails; false when the step failed or fuzzed no target.
fuzz_verdict() {
  local started last
  started="$(grep -c '^=== fuzz_' "$1" || true)"
  if [ "$started" -eq 0 ]; then
    echo "fuzzed no target (exit status $2)"
    return 1
  fi
  if [ "$2" -ne 0 ]; then
    last="$(grep '^=== fuzz_' "$1" | tail -n 1 | cut -d ' ' -f 2)"
    echo "$((started - 1)) targets clean before $last failed" \
      "(its input in build/fuzz/fuzz/artifacts/)"
    return 1
  fi
  echo "$started targets clean"
}

# run_ctest STEP PRESET [CTEST ARGUMENTS]: the tests, their output kept in build/PRESET/test-all.log.
run_ctest() {
  local step="$1" preset="$2" status=0 verdict
  shift 2
  local log="build/$preset/test-all.log"
  ctest --preset "$preset" "$@" 2>&1 | tee "$log" || status=$?
  verdict="$(ctest_verdict "$log" "$status")" || status=1
  record "$step" "$verdict" "$status"
}

for flavour in native asan windows; do
  echo "=== $flavour"
  if ! build "$flavour"; then
    record "$flavour" "build failed" 1
    continue
  fi
  repeat=()
  # Wine's server now and then drops a starting program ("recvmsg: Connection reset by peer"); a
  # test that fails for a reason of its own fails on every run.
  if [ "$flavour" = windows ]; then repeat=(--repeat until-pass:3); fi
  run_ctest "$flavour" "$flavour" "${repeat[@]}"
done

echo "=== tsan (test programs that start threads)"
# threaded_tests builds the programs labelled "threads" (starts_threads in tests/) and what they load.
if build tsan --target threaded_tests; then
  run_ctest tsan tsan -L '^threads$'
else
  record tsan "build failed" 1
fi

echo "=== fuzz"
if build fuzz; then
  status=0
  bash fuzz/run.sh build/fuzz "$fuzz_seconds" 2>&1 | tee build/fuzz/test-all.log || status=$?
  verdict="$(fuzz_verdict build/fuzz/test-all.log "$status")" || status=1
  record fuzz "$verdict" "$status"
else
  record fuzz "build failed" 1
fi

summary="$(printf '%s, ' "${verdicts[@]}")"
echo "${summary%, }"
[ "$failed_steps" -eq 0 ]
