#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; builds the Debian
# package, installs it, runs it from the PATH and removes it; then builds the same
# tests with AddressSanitizer and UndefinedBehaviorSanitizer in a folder of
# their own (build-sanitize/, or $BUILD_DIR-sanitize) and runs them again.
# Both builds treat warnings as errors.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/tools/install-deps.sh"

BUILD_DIR=$build "$root/tools/build.sh" -DMOTOTYOU_WERROR=ON
(cd "$build" && ctest --output-on-failure -j "$(nproc)")

# The Debian package as a user gets it: built, its desktop entry checked,
# installed with apt-get, run from the PATH, and removed again.
desktop-file-validate "$root/packaging/mototyou.desktop"
rm -f "$build"/mototyou_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/mototyou_*.deb)
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
(cd / && mototyou --version)
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq mototyou >/dev/null
if command -v mototyou >/dev/null || dpkg-query -W mototyou >/dev/null 2>&1; then
  echo "the mototyou package did not remove cleanly" >&2
  exit 1
fi

# Unoptimised with line tables only: it compiles faster than the normal build
# and keeps assertions on, while the stack traces still name file and line.
BUILD_DIR=$build-sanitize "$root/tools/build.sh" -DMOTOTYOU_SANITIZE=ON -DMOTOTYOU_WERROR=ON \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1"
(cd "$build-sanitize" && ctest --output-on-failure -j "$(nproc)")
