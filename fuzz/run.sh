#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time: fuzz/run.sh <build dir> <seconds each>.
# Inputs that add coverage collect in <build dir>/fuzz/corpus; a crash leaves its input in
# <build dir>/fuzz/artifacts and fails the run.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 <build dir> <seconds per target>" >&2
  exit 2
fi
here="$(cd "$(dirname "$0")" && pwd)"
fuzz="$(cd "$1" && pwd)/fuzz"
seconds="$2"

# target name, dictionary (empty: none)
targets=(
  "design_image:"
  "design_description:$here/design_description.dict"
  "inspect_conf:"
  "lut_file:"
  "config_file:"
)

for entry in "${targets[@]}"; do
  target="${entry%%:*}"
  dictionary="${entry#*:}"
  corpus="$fuzz/corpus/$target"
  mkdir -p "$corpus" "$fuzz/artifacts"
  options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$fuzz/artifacts/$target-")
  if [ -n "$dictionary" ]; then
    options+=(-dict="$dictionary")
  fi
  echo "=== fuzz_$target for ${seconds}s"
  "$fuzz/fuzz_$target" "${options[@]}" "$corpus" "$fuzz/seeds/$target"
done
