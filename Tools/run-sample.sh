#!/usr/bin/env bash
# Installs what is missing, builds, and runs the sample game folder through the host.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/Tools/deps.sh"
build="${KWINDOW_BUILD:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)"
if [ -x "$build/bin/kwindow-host" ]; then
  "$build/bin/kwindow-host" --game "$root/Data/Sample" "$@"
else
  echo "The host program is not built yet: the sample run comes with the console."
fi
