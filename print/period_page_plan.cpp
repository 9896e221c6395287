#include "period_page_plan.h"

#include <numeric>

std::vector<std::size_t> PeriodPageStarts(const std::vector<int>& blocks, int firstPage,
                                          int otherPages, bool carryRows) {
    const int carryLine = carryRows ? 1 : 0;
    int linesLeft = std::accumulate(blocks.begin(), blocks.end(), 0);
    // The last page needs no 次頁へ繰越: what is left fits when it fits the
    // page's room without it.
    int room = firstPage;
    std::vector<std::size_t> starts;
    std::size_t next = 0;
    while (linesLeft > room) {
        const int space = room - carryLine;
        // Every page takes a block at least, so that the pages come to an
        // end however few lines they hold.
        int used = blocks[next++];
        while (next < blocks.size() && used + blocks[next] <= space) used += blocks[next++];
        linesLeft -= used;
        starts.push_back(next);
        room = otherPages - carryLine;
    }
    return starts;
}
