#include "period_pages.h"

#include <cstddef>
#include <vector>

#include "ledger_columns.h"
#include "ledger_pages.h"
#include "ledger_row_cells.h"
#include "month_titles.h"
#include "page_context.h"
#include "period_page_plan.h"
#include "period_rows.h"
#include "screen_offset.h"

namespace {

using Integer = PrintEngine::Integer;

constexpr const char* kMonthTotalCaption = "　　　　　　　　月　　計";
constexpr const char* kCumulativeCaption = "　　　　　　　　累　　計";
constexpr const char* kToNextPageCaption = "次頁へ繰越";
constexpr const char* kFromPreviousPageCaption = "前頁より繰越";

// What the rows printed so far carry over a page break: the cumulative
// totals from the period's start, the opening carry-forward included, and
// the balance.
struct Carried {
    LedgerTotals totals;
    Yen balance;
};

// Rows that stand together on one page: a row alone, or a month's 月計 and
// 累計.
struct Block {
    std::size_t firstRow = 0;
    int lines = 1;
};

std::vector<Block> Blocks(const std::vector<PeriodRow>& rows, bool totalsTogether) {
    std::vector<Block> blocks;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (totalsTogether && rows[row].kind == PeriodRowKind::CumulativeTotal) {
            ++blocks.back().lines;
        } else {
            blocks.push_back({row, 1});
        }
    }
    return blocks;
}

std::vector<int> BlockLines(const std::vector<Block>& blocks) {
    std::vector<int> lines;
    lines.reserve(blocks.size());
    for (const Block& block : blocks) lines.push_back(block.lines);
    return lines;
}

// Prints the lines of one period ledger, bringing each page its heading,
// footer and page number with the page's first line.
class PeriodPagePrinter {
  public:
    PeriodPagePrinter(PrintEngine& engine, PageContext& page, const Ledger& ledger,
                      const std::string& title, int pageCount)
        : engine_(engine),
          page_(page),
          ledger_(ledger),
          title_(title),
          dateText_(PeriodTitle(ledger.period)),
          pageCount_(pageCount) {}

    // Adds a line; returns the job's page it went on.
    int Add(const std::string& line) {
        engine_.AddPrint(page_, line);
        if (LineOnPage(engine_) == 2) StartPage();
        return page_.PagesDrawn();
    }

    int AddTotal(const char* caption, const LedgerTotals& totals) {
        RuleUnderCurrentLine(engine_, page_);
        return Add(LedgerTotalLine(caption, YenTotal(totals.debit), YenTotal(totals.credit)));
    }

    // Ends the page after its last table line, or, with `carried`, after a
    // 次頁へ繰越 row on that line, and starts the next with 前頁より繰越.
    void TurnPage(const Carried* carried) {
        const Integer lastLine = engine_.TableLinesOfPage(engine_.lPageLineNumber[0]);
        const Integer linesBefore = carried ? lastLine - 1 : lastLine;
        while (LineOnPage(engine_) - 1 < linesBefore) Add({});
        if (!carried) return;
        RuleUnderCurrentLine(engine_, page_);
        Add(CarryLine(kToNextPageCaption, *carried));
        Add(CarryLine(kFromPreviousPageCaption, *carried));
    }

    // The top of the line added last: the rule above it, were one drawn.
    double LastLineTop() const {
        const double lines = static_cast<double>(LineOnPage(engine_) - 1);
        return static_cast<double>(engine_.lPrintData[PrintEngine::kTableTop]) +
               lines * static_cast<double>(engine_.lPrintData[PrintEngine::kLineHeight]) + gScreenY;
    }

    double TableLeft() const {
        return static_cast<double>(engine_.lPrintData[PrintEngine::kTableLeft]) + gScreenX +
               PrintEngine::kLeftShift;
    }

  private:
    void StartPage() {
        LedgerHeadingPrint(engine_, page_, dateText_, title_);
        const double baseline = LedgerFooterBaseline(page_);
        const std::string number =
            std::to_string(engine_.lPageLineNumber[0]) + "/" + std::to_string(pageCount_);
        const double right = static_cast<double>(engine_.lPrintData[PrintEngine::kTableRight]);
        engine_.OutPrintP(page_, right - page_.TextWidth(number), baseline, number, "L");
    }

    // The totals as the 累計 row shows them, the balance as a posting's.
    std::string CarryLine(const char* caption, const Carried& carried) const {
        LedgerRowCells cells;
        cells[kDescriptionColumn - 1] = caption;
        cells[kDebitColumn - 1] = YenTotal(carried.totals.debit);
        cells[kCreditColumn - 1] = YenTotal(carried.totals.credit);
        cells[kBalanceColumn - 1] = YenCell(ShownBalance(carried.balance, ledger_.accountClass));
        return LedgerTableLine(cells);
    }

    PrintEngine& engine_;
    PageContext& page_;
    const Ledger& ledger_;
    const std::string& title_;
    std::string dateText_;
    int pageCount_;
};

// Prints a period ledger's rows block by block, turning the pages where the
// plan breaks them, and notes where each month went.
class PeriodLedgerPrint {
  public:
    PeriodLedgerPrint(PrintEngine& engine, PageContext& page, const Ledger& ledger,
                      const std::string& title)
        : ledger_(ledger),
          rows_(PeriodRows(ledger)),
          carryRows_(ledger.months.size() > 1),
          blocks_(Blocks(rows_, carryRows_)),
          pageStarts_(PeriodPageStarts(BlockLines(blocks_),
                                       static_cast<int>(engine.TableLinesOfPage(1)),
                                       static_cast<int>(engine.TableLinesOfPage(2)), carryRows_)),
          printer_(engine, page, ledger, title, static_cast<int>(pageStarts_.size()) + 1),
          carried_{{ledger.Opening().debit, ledger.Opening().credit}, ledger.Opening().balance} {}

    PeriodLedgerPlaces Print() {
        std::size_t nextStart = 0;
        for (std::size_t block = 0; block < blocks_.size(); ++block) {
            if (nextStart < pageStarts_.size() && pageStarts_[nextStart] == block) {
                printer_.TurnPage(carryRows_ ? &carried_ : nullptr);
                ++nextStart;
            }
            for (int line = 0; line < blocks_[block].lines; ++line) {
                PrintRow(rows_[blocks_[block].firstRow + static_cast<std::size_t>(line)]);
            }
        }
        return std::move(places_);
    }

  private:
    void PrintRow(const PeriodRow& row) {
        const LedgerMonth& month = ledger_.months[static_cast<std::size_t>(row.month)];
        switch (row.kind) {
            case PeriodRowKind::CarryForward:
                places_.firstPage = printer_.Add(
                    LedgerTableLine(CarryForwardCells(ledger_.Opening(), ledger_.accountClass)));
                places_.rowLeft = printer_.TableLeft();
                NoteMonth(row.month, places_.firstPage);
                break;
            case PeriodRowKind::Posting: {
                const LedgerPosting& posting =
                    month.postings[static_cast<std::size_t>(row.posting)];
                NoteMonth(
                    row.month,
                    printer_.Add(LedgerTableLine(PostingCells(posting, ledger_.accountClass))));
                carried_ = {posting.cumulativeTotals, posting.balance};
                break;
            }
            case PeriodRowKind::MonthTotal:
                NoteMonth(row.month, printer_.AddTotal(kMonthTotalCaption, month.monthTotals));
                break;
            case PeriodRowKind::CumulativeTotal:
                printer_.AddTotal(kCumulativeCaption, month.cumulativeTotals);
                carried_.totals = month.cumulativeTotals;
                break;
        }
    }

    // A month opens at its first row: the first month at the carry-forward,
    // a later one at its first posting, or at its 月計 when it has none.
    void NoteMonth(int month, int onPage) {
        if (static_cast<int>(places_.monthPages.size()) > month) return;
        places_.monthPages.push_back(onPage);
        places_.monthRowTops.push_back(printer_.LastLineTop());
    }

    const Ledger& ledger_;
    std::vector<PeriodRow> rows_;
    bool carryRows_;
    std::vector<Block> blocks_;
    std::vector<std::size_t> pageStarts_;
    PeriodPagePrinter printer_;
    Carried carried_;
    PeriodLedgerPlaces places_;
};

}  // namespace

PeriodLedgerPlaces PeriodSlipPrint(PrintEngine& engine, PageContext& page, const Ledger& ledger,
                                   const std::string& title) {
    page.NextPage();
    OpenLedgerLayout(engine, page, 0, 0);
    PeriodLedgerPlaces places = PeriodLedgerPrint(engine, page, ledger, title).Print();
    engine.ListPrint(page, LineOnPage(engine));
    return places;
}
