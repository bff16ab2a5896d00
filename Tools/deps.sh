#!/usr/bin/env bash
# Installs the Debian packages the build needs that are missing (through sudo when not root):
# the g++ build and the include-rule check (python3); with --clang also the clang builds with
# sanitizers and fuzzing (clang-14 with its runtimes, llvm-14 for llvm-symbolizer's readable
# stacks); with --fonts also the font packages that Tools/make-sample-font.sh draws from.
set -euo pipefail
pkgs=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
      libxml2-dev libpng-dev libcurl4-openssl-dev libssl-dev nlohmann-json3-dev zlib1g-dev
      libfreetype-dev fonts-dejavu-core python3)
for arg in "$@"; do
  case "$arg" in
    --clang) pkgs+=(clang-14 libclang-rt-14-dev llvm-14) ;;
    --fonts) pkgs+=(fonts-dejavu-extra fonts-wqy-zenhei fonts-tlwg-loma) ;;
    *) echo "usage: deps.sh [--clang] [--fonts]" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
