#!/usr/bin/env bash
# Installs what is missing, builds, and runs the sample game folder through the host. The host's
# log (host.log) and its screenshots land in one output folder: $KWINDOW_OUT, else
# <build>/sample-run. The run writes into its game folder (Interface.xdat, the server time file,
# the window places), so it plays a fresh copy of Data/Sample in <out>/Sample and the checkout
# stays as it is. Further arguments go to the host (--scenario FILE, --convert, --no-convert).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/Tools/deps.sh"
build="${KWINDOW_BUILD:-$root/build}"
out="${KWINDOW_OUT:-$build/sample-run}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target kwindow-host
# The copy keeps the files' times (cp -a): the host converts the definition documents into
# Interface.xdat itself when the file is missing (a fresh checkout) or older than a document or
# the schema, and a copy stamped anew would make a stale one look current.
game="$out/Sample"
mkdir -p "$out"
rm -rf "$game"
cp -a "$root/Data/Sample" "$game"
# --strict: a finding of the definition checks fails the run.
"$build/bin/kwindow-host" --game "$game" --out "$out" --strict "$@"
echo "The host's log and screenshots are in $out"
