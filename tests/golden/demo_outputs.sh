#!/usr/bin/env bash
# demo_outputs.sh MOTOTYOU MOTOTYOU_DEMO OUT: writes the demo books of the
# fiscal year April 2025 to March 2026 into a fresh base folder and, for
# every month of that year, what the text modes and the PDF show of them into
# OUT: the --ledger output of every account of --accounts, the --csv file of
# all accounts, the text of the --pdf of all accounts and the --check output
# with its exit code. Then the same over two periods (the whole year, and a
# quarter that does not start in April): the period --ledger of every account,
# the period CSV, the text of the period PDF and its outline (titles and the
# pages they open); and --search over the year, without and with conditions.
# golden_test.sh compares OUT with the files kept in demo_year/.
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

# The outline of a PDF, one entry a line: indented by depth, its title and
# the page it opens.
outline() {
  qpdf --json=2 --json-key=outlines "$1" | jq -r '
    def walk_entries(depth): .[] | ("  " * depth) + .title + "\tpage " +
      (.destpageposfrom1 | tostring), (.kids | walk_entries(depth + 1));
    .outlines | walk_entries(0)'
}

periods=(2025-04:2026-03 2025-10:2025-12)
for period in "${periods[@]}"; do
  from=${period%:*}
  to=${period#*:}
  name=period-$from-$to
  {
    while IFS=$'\t' read -r _ _ account _; do
      printf '== %s\n' "$account"
      "$program" --base "$base/books" --from "$from" --to "$to" --ledger "$account" 2>&1 \
        || printf 'exit %d\n' $?
    done <"$out/accounts.txt"
  } >"$out/$name-ledger.txt"

  { "$program" --base "$base/books" --from "$from" --to "$to" --csv "$base/period.csv" --print all \
    && "$program" --base "$base/books" --from "$from" --to "$to" --pdf "$base/period.pdf" \
      --print all; } 2>&1 | sed "s|$base|BASE|g" >"$out/$name-messages.txt"
  cp "$base/period.csv" "$out/$name.csv"
  pdftotext -layout "$base/period.pdf" "$out/$name-pdf.txt"
  outline "$base/period.pdf" >"$out/$name-outline.txt"
done

# Each search with its exit code: none found exits 1.
search() {
  local file=$1
  shift
  status=0
  "$program" --base "$base/books" --search --from 2025-04 --to 2026-03 "$@" >"$out/$file" 2>&1 \
    || status=$?
  printf 'exit %d\n' "$status" >>"$out/$file"
}
search search-year.txt
search search-amount.txt --amount 50000..60000
search search-account-date.txt --account 売掛金 --date 2025-06-10..2025-09-30
search search-words-department.txt --text 売上 --department 2
search search-nothing.txt --text 見つからない言葉
