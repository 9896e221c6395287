#pragma once

#include <cstddef>
#include <vector>

// Where the pages of a period ledger break. The ledger's rows come in
// blocks that stand together on one page (a row alone, or a month's 月計 and
// 累計 rows), `blocks` giving the lines of each; `firstPage` and
// `otherPages` are the table lines the first page and every other page hold.
// With `carryRows`, every page but the last ends with a 次頁へ繰越 row and
// every page but the first starts with 前頁より繰越, each taking a line of
// its page. A block that the page cannot take whole starts the next page,
// and the page ends short of its last lines. Returns, for every page after
// the first, the index of the block it starts with.
std::vector<std::size_t> PeriodPageStarts(const std::vector<int>& blocks, int firstPage,
                                          int otherPages, bool carryRows);
