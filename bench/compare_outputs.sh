#!/usr/bin/env bash
# Runs the text outputs that read the slip files with two builds of mototyou
# and compares them byte for byte (standard output, standard error and exit
# status), so that a change meant only to make reading faster is seen to
# change nothing a user gets:
#
#   bash bench/compare_outputs.sh OLD_BIN NEW_BIN [MONTH_BOOKS [YEAR_BOOKS [DEMO_BOOKS]]]
#
# OLD_BIN and NEW_BIN are folders holding a mototyou (and the
# libmototyou-gui.so beside it). The books default to the benchmark month
# and year in build/ (bench/run.sh writes them; this writes them when they
# are missing) and the demo books when MOTOTYOU_DEMO is given. Compared:
# --ledger of every account over the month and over the year, the year's
# --trial-balance and --journal, and searches with each condition alone and
# all together (with LEDGERS_ONLY=1 the ledgers alone, for an OLD_BIN of
# before those modes). Prints the first difference and exits 1 when there is
# one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
old=${1:?usage: compare_outputs.sh OLD_BIN NEW_BIN [MONTH_BOOKS [YEAR_BOOKS [DEMO_BOOKS]]]}
new=${2:?usage: compare_outputs.sh OLD_BIN NEW_BIN [MONTH_BOOKS [YEAR_BOOKS [DEMO_BOOKS]]]}
month_books=${3:-$build/bench-books}
year_books=${4:-$build/bench-year}
demo_books=${5:-}

if [ ! -d "$month_books" ]; then "$build/bin/mototyou-bench-books" "$month_books" >/dev/null; fi
if [ ! -d "$year_books" ]; then "$build/bin/mototyou-bench-books" "$year_books" --year >/dev/null; fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
compared=0

# run BIN SIDE NAME ARGS...: the command's outputs into $work/NAME.SIDE.*,
# with the file $written it writes, when one is named.
run() {
  local bin=$1 side=$2 name=$3
  shift 3
  local status=0
  LD_LIBRARY_PATH=$bin "$bin/mototyou" "$@" >"$work/$name.$side.out" 2>"$work/$name.$side.err" ||
    status=$?
  echo "$status" >"$work/$name.$side.status"
  if [ -n "$written" ]; then
    mv "$written" "$work/$name.$side.file" 2>/dev/null || : >"$work/$name.$side.file"
  fi
}

# same NAME ARGS...: runs both builds and stops at the first difference.
written=
same() {
  local name=$1
  shift
  run "$old" old "$name" "$@"
  run "$new" new "$name" "$@"
  local parts=(out err status)
  if [ -n "$written" ]; then parts+=(file); fi
  for part in "${parts[@]}"; do
    if ! cmp -s "$work/$name.old.$part" "$work/$name.new.$part"; then
      echo "DIFFERENT $part: mototyou $*" >&2
      diff <(head -c 100000 "$work/$name.old.$part") <(head -c 100000 "$work/$name.new.$part") |
        head -20 >&2
      exit 1
    fi
  done
  rm -f "$work/$name".*
  compared=$((compared + 1))
}

accounts() {
  LD_LIBRARY_PATH=$old "$old/mototyou" --base "$1" --accounts | cut -f3
}

ledgers() {
  local books=$1
  shift
  local i=0
  while IFS= read -r account; do
    same "ledger$i" --base "$books" "$@" --ledger "$account"
    i=$((i + 1))
  done < <(accounts "$books")
}

searches() {
  local books=$1 from=$2 to=$3 account=$4 word=$5
  local base=(--base "$books" --search --from "$from" --to "$to")
  same search-date "${base[@]}" --date "$from-10..$to-20"
  same search-amount "${base[@]}" --amount 1000..2000000
  same search-account "${base[@]}" --account "$account"
  same search-text "${base[@]}" --text "$word"
  same search-department "${base[@]}" --department 2
  same search-all "${base[@]}" --date "$from-01..$to-28" --amount 1000..2000000 \
    --account "$account" --text "$word" --department 2
}

ledgers "$month_books" --month 2026-05
ledgers "$year_books" --from 2026-04 --to 2027-03
if [ -z "${LEDGERS_ONLY:-}" ]; then
  same trial-month --base "$year_books" --month 2026-05 --trial-balance
  same trial-year --base "$year_books" --from 2026-04 --to 2027-03 --trial-balance --monthly
  same check-month --base "$month_books" --month 2026-05 --check
  written=$work/journal
  same journal-year --base "$year_books" --from 2026-04 --to 2027-03 --journal "$written"
  written=
  searches "$year_books" 2026-04 2027-03 現金 精算
fi
if [ -n "$demo_books" ]; then
  ledgers "$demo_books" --from "${MOTOTYOU_DEMO_FROM:-2025-04}" --to "${MOTOTYOU_DEMO_TO:-2026-03}"
fi
echo "$compared outputs identical"
