#!/usr/bin/env bash
# The main job: builds what the native flavour delivers (the applets with their design files, the
# host program and the stand-ins; no tests), one job per processor unless JOBS says otherwise, then
# runs the host program on TetraPlaneMono8 and the simulated board: create an instance, read and
# write the runtime's timeout on two DMA indices, free it. Extra arguments replace the default
# commands, e.g. scripts/run-host.sh count list. Installs the packages the native build needs first
# when run as root.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
require_packages native
cmake --preset native >/dev/null
cmake --build --preset native -j "${JOBS:-$(nproc)}" --target delivery
if [ $# -eq 0 ]; then
  # 2000600 is the runtime's own FG_TIMEOUT (runtime id 600) as the applet publishes it.
  set -- count get 2000600@0 set 2000600@1=5000 get 2000600@1 lasterror
fi
exec build/native/out/applet-host TetraPlaneMono8 "$@"
