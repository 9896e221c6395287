#!/usr/bin/env bash
# demo_outputs.sh MOTOTYOU MOTOTYOU_DEMO OUT: writes the demo books of the
# fiscal year April 2025 to March 2026 into a fresh base folder and, for
# every month of that year, what the text modes and the PDF show of them into
# OUT: the --ledger output of every account of --accounts, the --csv file of
# all accounts, the text of the --pdf of all accounts and the --check output
# with its exit code. golden_test.sh compares OUT with the files kept in
# demo_year/.
set -euo pipefail
program=$(realpath "$1")
demo=$(realpath "$2")
out=$3
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
mkdir -p "$out"
"$demo" "$base/books" --month 2026-03 --seed 1 >/dev/null

"$program" --base "$base/books" --accounts >"$out/accounts.txt"

months=(2025-04 2025-05 2025-06 2025-07 2025-08 2025-09 2025-10 2025-11 2025-12
        2026-01 2026-02 2026-03)
for month in "${months[@]}"; do
  {
    while IFS=$'\t' read -r _ _ name _; do
      printf '== %s\n' "$name"
      "$program" --base "$base/books" --month "$month" --ledger "$name" 2>&1 \
        || printf 'exit %d\n' $?
    done <"$out/accounts.txt"
  } >"$out/ledger-$month.txt"

  # The messages name the temporary folder, which differs from run to run.
  { "$program" --base "$base/books" --month "$month" --csv "$base/all.csv" --print all \
    && "$program" --base "$base/books" --month "$month" --pdf "$base/all.pdf" --print all; } \
    2>&1 | sed "s|$base|BASE|g" >"$out/messages-$month.txt"
  cp "$base/all.csv" "$out/csv-$month.csv"
  pdftotext -layout "$base/all.pdf" "$out/pdf-$month.txt"

  status=0
  "$program" --base "$base/books" --month "$month" --check >"$out/check-$month.txt" 2>&1 \
    || status=$?
  printf 'exit %d\n' "$status" >>"$out/check-$month.txt"
done
