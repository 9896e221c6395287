#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test in an order drawn from
# a seed; checks the Debian package without installing it
# (tools/check-package.sh); then builds the suites that read, compute, print
# and write the books with AddressSanitizer and UndefinedBehaviorSanitizer in
# a folder of their own (build-sanitize/, or $BUILD_DIR-sanitize) and runs
# them there. Both builds treat warnings as errors.
#
# The machine's packages stay as they were. Only under CI (CI=true), on a
# machine where dpkg knows no mototyou package, is the package also installed
# with apt-get, run from the PATH and purged again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/tools/install-deps.sh" lintian

# ctest starts the cases in the order the seed draws (tests/seeded_order.cmake);
# the same seed gives the same order again.
seed=${MOTOTYOU_TEST_SEED:-$(((RANDOM << 15) | RANDOM))}
export MOTOTYOU_TEST_SEED=$seed
echo "Test order seed $seed: MOTOTYOU_TEST_SEED=$seed bash tools/run-tests.sh repeats the order."

# Runs the suites of the build in `$1`, with ctest's further options after it.
# ctest would start the cases that failed last time first: it forgets them.
run_suites() {
  rm -f "$1/Testing/Temporary/CTestCostData.txt"
  (cd "$1" && ctest --output-on-failure -j "$(nproc)" "${@:2}")
}

BUILD_DIR=$build "$root/tools/build.sh" -DMOTOTYOU_WERROR=ON
run_suites "$build"

desktop-file-validate "$root/packaging/mototyou.desktop"
rm -f "$build"/mototyou_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/mototyou_*.deb)
bash "$root/tools/check-package.sh" "$deb"
if [ "${CI:-}" = true ] && ! dpkg-query -W mototyou >/dev/null 2>&1; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
  (cd / && mototyou --version)
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq mototyou >/dev/null
  if command -v mototyou >/dev/null || dpkg-query -W mototyou >/dev/null 2>&1; then
    echo "the mototyou package did not remove cleanly" >&2
    exit 1
  fi
fi

# Unoptimised with line tables only: it compiles faster than the normal build
# and keeps assertions on, while the stack traces still name file and line.
# Only the suites labelled "sanitize" are built and run: the window's and the
# controls' drawing, the print queue and the runs of the program under memory
# caps and on huge files stay with the normal build.
sanitize=$build-sanitize
cmake -S "$root" -B "$sanitize" -DMOTOTYOU_SANITIZE=ON -DMOTOTYOU_WERROR=ON \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" >/dev/null
cmake --build "$sanitize" -j "$(nproc)" --target sanitizer_suites
run_suites "$sanitize" -L sanitize
