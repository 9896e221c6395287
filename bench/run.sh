#!/usr/bin/env bash
# Runs every benchmark on the benchmark month (50,000 slip lines over 134
# accounts) and the benchmark year (twelve such months) and prints each
# figure beside its target:
#
#   bash bench/run.sh [RUNS]
#
# RUNS (20 by default) is how many times each whole command is timed.
# Installs what is missing (Google Benchmark, ledger-cli, hledger, Xvfb, GNU time),
# builds into build/ (or $BUILD_DIR) and writes the month into
# $BUILD_DIR/bench-books with its journal for ledger-cli, and the year into
# $BUILD_DIR/bench-year with its journal beside it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
runs=${1:-20}

"$root/tools/install-deps.sh" libbenchmark-dev ledger hledger xvfb time libx11-dev
BUILD_DIR=$build "$root/tools/build.sh"

books=$build/bench-books
journal=$build/bench-books.journal
rm -rf "$books"
"$build/bin/mototyou-bench-books" "$books" --journal "$journal"
mototyou=("$build/bin/mototyou" --base "$books")
month=2026-05
year=$build/bench-year
year_journal=$build/bench-year.journal
rm -rf "$year"
"$build/bin/mototyou-bench-books" "$year" --year --journal "$year_journal"

echo
echo "== 1. One account's ledger built in process (target: 400 MB/s of slip file or more)"
"$build/bench/ledger_bench"

echo
echo "== 2. mototyou --ledger against ledger-cli, whole processes by turns (target: ratio 0.05 or less)"
"$build/bench/alternate" "$runs" "${mototyou[@]}" --month "$month" --ledger 現金 \
  -- ledger -f "$journal" reg '^現金$'
echo "start-up alone (mototyou --accounts):"
"$build/bench/alternate" "$runs" "${mototyou[@]}" --accounts -- true | head -1

echo
echo "== 3. An account click in the window, to the grid repainted (target: 16 ms or less)"
"$build/bench/window_bench"

echo
echo "== 4. All 134 ledgers to PDF (target: 400 pages/s or more, peak memory under 200 MB)"
pdf=$build/bench-all.pdf
for print in all 現金; do
  report=$( { /usr/bin/time -f '%e %M' "${mototyou[@]}" --month "$month" --pdf "$pdf" \
              --print "$print" 2>&1 >/dev/null; } )
  read -r seconds kilobytes < <(tail -1 <<<"$report")
  pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
  awk -v p="$print" -v n="$pages" -v s="$seconds" -v k="$kilobytes" 'BEGIN {
    printf "--print %s: %d pages in %.2f s = %.0f pages/s, peak memory %.0f MB\n",
           p, n, s, n / s, k / 1024 }'
done

echo
echo "== 5. Start-up to the month picker shown (target: under 250 ms)"
display=:97
Xvfb "$display" -screen 0 1400x1100x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
times=()
for _ in $(seq "$runs"); do
  times+=("$(DISPLAY=$display "$build/bench/startup_probe" カレンダー "${mototyou[@]}" 2>/dev/null)")
done
printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END {
  printf "median %.1f ms, fastest %.1f ms over %d starts\n", t[int((NR + 1) / 2)], t[1], NR }'

echo
echo "== 6. mototyou --search with every condition over the year, whole process (target: under 100 ms)"
"$build/bench/alternate" "$runs" "$build/bin/mototyou" --base "$year" --search \
  --from 2026-04 --to 2027-03 --date 2026-05-01..2027-02-28 --amount 1000..2000000 \
  --account 現金 --text 精算 --department 2 -- true | head -1

echo
echo "== 7. A search with every condition in the months kept, as the window searches (target: under 20 ms)"
"$build/bench/search_bench"

echo
echo "== 8. A fiscal year's ledger: --from 2026-04 --to 2027-03 --ledger 現金 against ledger-cli (target: 20 times faster or more)"
"$build/bench/alternate" "$runs" "$build/bin/mototyou" --base "$year" --from 2026-04 --to 2027-03 \
  --ledger 現金 -- ledger -f "$year_journal" reg '^現金$'

echo
echo "== 9. The year's ledgers of every account to PDF (target: 1,000 pages/s or more, peak memory under 300 MB, flat)"
# The peak over 1, 3, 6 and 12 months, for one account and for all, and on a
# year of twice the lines.
double_year=$build/bench-year-double
rm -rf "$double_year"
"$build/bin/mototyou-bench-books" "$double_year" --year --lines 100000 >/dev/null
year_pdf=$build/bench-year.pdf
for span in "year 2026-04 2026-04 all" "year 2026-04 2026-06 all" "year 2026-04 2026-09 all" \
            "year 2026-04 2027-03 all" "year 2026-04 2026-04 現金" "year 2026-04 2027-03 現金" \
            "double 2026-04 2026-04 all" "double 2026-04 2027-03 all"; do
  read -r books from to print <<<"$span"
  base=$year
  [[ $books == double ]] && base=$double_year
  report=$( { /usr/bin/time -f '%e %M' "$build/bin/mototyou" --base "$base" --from "$from" --to "$to" \
              --pdf "$year_pdf" --print "$print" 2>&1 >/dev/null; } )
  read -r seconds kilobytes < <(tail -1 <<<"$report")
  pages=$(pdfinfo "$year_pdf" | awk '/^Pages:/ {print $2}')
  awk -v b="$books" -v f="$from" -v t="$to" -v p="$print" -v n="$pages" -v s="$seconds" -v k="$kilobytes" 'BEGIN {
    printf "%s %s to %s --print %s: %d pages in %.2f s = %.0f pages/s, peak memory %.0f MB\n",
           b, f, t, p, n, s, n / s, k / 1024 }'
done

echo
echo "== 10. The year's ledgers of every account to CSV (peak memory flat over months)"
year_csv=$build/bench-year.csv
for span in "2026-04 2026-04 utf-8" "2026-04 2027-03 utf-8" "2026-04 2027-03 cp932"; do
  read -r from to encoding <<<"$span"
  report=$( { /usr/bin/time -f '%e %M' "$build/bin/mototyou" --base "$year" --from "$from" --to "$to" \
              --csv "$year_csv" --encoding "$encoding" --print all 2>&1 >/dev/null; } )
  read -r seconds kilobytes < <(tail -1 <<<"$report")
  awk -v f="$from" -v t="$to" -v e="$encoding" -v s="$seconds" -v k="$kilobytes" \
      -v bytes="$(stat -c %s "$year_csv")" 'BEGIN {
    printf "%s to %s --encoding %s: %.0f MB of CSV in %.2f s, peak memory %.0f MB\n",
           f, t, e, bytes / 1048576, s, k / 1024 }'
done

echo
echo "== 11. The year's trial balance: --trial-balance against ledger-cli's bal, whole processes by turns (target: 20 times faster or more)"
"$build/bench/alternate" "$runs" "$build/bin/mototyou" --base "$year" --from 2026-04 --to 2027-03 \
  --trial-balance -- ledger -f "$year_journal" bal
echo "in process (target: the months held under 50 ms):"
"$build/bench/trial_balance_bench"

echo
echo "== 12. The year as a journal: --journal against hledger print reading it back (target: 5 times faster or more)"
# hledger takes about a minute and 4 GB to print the year: three turns each.
written_journal=$build/bench-year-written.journal
"$build/bin/mototyou" --base "$year" --from 2026-04 --to 2027-03 --journal "$written_journal"
"$build/bench/alternate" 3 bash -c "$(printf '%q ' "$build/bin/mototyou" --base "$year" \
  --from 2026-04 --to 2027-03 --journal "$written_journal") 2>/dev/null" \
  -- hledger -f "$written_journal" print
