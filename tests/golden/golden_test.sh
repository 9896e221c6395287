#!/usr/bin/env bash
# golden_test.sh MOTOTYOU MOTOTYOU_DEMO: writes what the program shows of the
# demo year (demo_outputs.sh) into a folder of its own and compares it byte for
# byte with the outputs kept in demo_year/ beside this script. A difference
# fails with the first lines of the diff. To take a deliberate change of the
# outputs, run demo_outputs.sh into demo_year/ and commit the difference.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/demo_outputs.sh" "$1" "$2" "$work/now"
if ! diff -r "$here/demo_year" "$work/now" >"$work/diff"; then
  head -n 60 "$work/diff"
  exit 1
fi
