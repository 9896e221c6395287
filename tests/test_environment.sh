#!/bin/sh
# Runs a test command with the environment every test is pinned to: Qt's
# offscreen platform, Tokyo's time zone, a UTF-8 locale and GoogleTest's
# random order (it prints the seed; --gtest_random_seed=N repeats an order).
# The sanitizer build reports every leak except those inside fontconfig's own
# caches, which Qt never frees (lsan_suppressions.txt); builds without the
# sanitizers ignore those settings.
here=$(cd "$(dirname "$0")" && pwd)
export QT_QPA_PLATFORM=offscreen TZ=Asia/Tokyo LC_ALL=C.UTF-8 LANG=C.UTF-8 GTEST_SHUFFLE=1
# The test command's seed draws GoogleTest's order too (1 to 99999).
if [ -n "${MOTOTYOU_TEST_SEED:-}" ]; then
  export GTEST_RANDOM_SEED=$((MOTOTYOU_TEST_SEED % 99999 + 1))
fi
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$here/lsan_suppressions.txt:print_suppressions=0"
exec "$@"
