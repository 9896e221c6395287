#!/usr/bin/env bash
# Runs every benchmark on the benchmark month (50,000 slip lines over 134
# accounts) and the benchmark year (twelve such months) and prints each
# figure beside its target:
#
#   bash bench/run.sh [RUNS] [speed]
#
# RUNS (20 by default) is how many times each whole command is timed. With
# "speed" only the three reading figures are measured (2, 6 and 8: the
# month's and the year's --ledger against ledger-cli and the year's
# search), each with the load average beside it; every run ends with those
# three in a summary.
# Installs what is missing (Google Benchmark, ledger-cli, hledger, Xvfb, GNU time),
# builds into build/ (or $BUILD_DIR) and writes the month into
# $BUILD_DIR/bench-books with its journal for ledger-cli, and the year into
# $BUILD_DIR/bench-year with its journal beside it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
runs=${1:-20}
only=${2:-}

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
# The files just written are written back first: the kernel writing them out
# beside a measurement slows it.
sync

# The machine's load average over the last minute.
load() { cut -d' ' -f1 /proc/loadavg; }

# figure NAME ALTERNATE_ARGS...: runs bench/alternate, prints what it prints
# and the load average, and keeps its last line's figure (the ratio) and the
# first command's median as NAME_ratio and NAME_median for the summary.
figure() {
  local name=$1
  shift
  local before report
  before=$(load)
  report=$("$build/bench/alternate" "$@")
  echo "$report"
  echo "load average $before before, $(load) after"
  printf -v "${name}_ratio" '%s' "$(tail -1 <<<"$report" | awk '{print $NF}')"
  printf -v "${name}_median" '%s' "$(head -1 <<<"$report" | awk '{print $3}')"
  printf -v "${name}_load" '%s' "$before"
}

month_ledger() {
  echo
  echo "== 2. mototyou --ledger against ledger-cli, whole processes by turns (target: ratio 0.03 or less)"
  figure month "$runs" "${mototyou[@]}" --month "$month" --ledger 現金 \
    -- ledger -f "$journal" reg '^現金$'
}

year_search() {
  echo
  echo "== 6. mototyou --search with every condition over the year, whole process (target: under 50 ms)"
  figure search "$runs" "$build/bin/mototyou" --base "$year" --search \
    --from 2026-04 --to 2027-03 --date 2026-05-01..2027-02-28 --amount 1000..2000000 \
    --account 現金 --text 精算 --department 2 -- true
}

year_ledger() {
  echo
  echo "== 8. A fiscal year's ledger: --from 2026-04 --to 2027-03 --ledger 現金 against ledger-cli (target: ratio 0.03 or less)"
  figure year "$runs" "$build/bin/mototyou" --base "$year" --from 2026-04 --to 2027-03 \
    --ledger 現金 -- ledger -f "$year_journal" reg '^現金$'
}

summary() {
  echo
  echo "== Reading, in one run: the month's and the year's --ledger against ledger-cli, the year's search"
  echo "month --ledger ratio $month_ratio (median ${month_median} ms, load $month_load; target 0.03)"
  echo "year --ledger ratio $year_ratio (median ${year_median} ms, load $year_load; target 0.03)"
  echo "year --search median ${search_median} ms (load $search_load; target under 50 ms)"
}

if [[ $only == speed ]]; then
  month_ledger
  year_search
  year_ledger
  summary
  exit 0
fi

echo
echo "== 1. One account's ledger built in process (target: 400 MB/s of slip file or more)"
"$build/bench/ledger_bench"

month_ledger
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

year_search

echo
echo "== 7. A search with every condition in the months kept, as the window searches (target: under 20 ms)"
"$build/bench/search_bench"

year_ledger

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

summary
