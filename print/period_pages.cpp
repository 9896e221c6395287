#include "period_pages.h"

#include <algorithm>

#include "ledger_pages.h"
#include "month_titles.h"
#include "page_context.h"
#include "screen_offset.h"

namespace {

using Integer = PrintEngine::Integer;

constexpr const char* kMonthTotalCaption = "　　　　　　　　月　　計";
constexpr const char* kCumulativeCaption = "　　　　　　　　累　　計";

int RowCount(const Ledger& ledger) {
    int rows = 1;
    for (const LedgerMonth& month : ledger.months) {
        rows += static_cast<int>(month.postings.size()) + 2;
    }
    return rows;
}

// The pages `lines` table lines take in the open layout: a page holds its
// line capacity less the caption line, the first page and the others each
// their own.
int PageCount(const PrintEngine& engine, int lines) {
    const auto held = [](Integer capacity) { return std::max<Integer>(capacity, 2) - 1; };
    const Integer first = held(engine.lMaxPage[0]);
    const Integer others = held(engine.lMaxPage[1]);
    if (lines <= first) return 1;
    return static_cast<int>(1 + (lines - first + others - 1) / others);
}

// Prints the lines of one period ledger, bringing each page its heading,
// footer and page number with the page's first line.
class PeriodPagePrinter {
  public:
    PeriodPagePrinter(PrintEngine& engine, PageContext& page, const Ledger& ledger,
                      const std::string& title)
        : engine_(engine),
          page_(page),
          title_(title),
          dateText_(PeriodTitle(ledger.period)),
          pageCount_(PageCount(engine, RowCount(ledger))) {}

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

    PrintEngine& engine_;
    PageContext& page_;
    const std::string& title_;
    std::string dateText_;
    int pageCount_;
};

}  // namespace

PeriodLedgerPlaces PeriodSlipPrint(PrintEngine& engine, PageContext& page, const Ledger& ledger,
                                   const std::string& title) {
    page.NextPage();
    OpenLedgerLayout(engine, page, 0, 0);
    PeriodPagePrinter printer(engine, page, ledger, title);
    PeriodLedgerPlaces places;
    places.firstPage =
        printer.Add(LedgerTableLine(CarryForwardCells(ledger.Opening(), ledger.accountClass)));
    places.rowLeft = printer.TableLeft();
    for (const LedgerMonth& month : ledger.months) {
        int first = 0;
        double firstTop = 0;
        for (const LedgerPosting& posting : month.postings) {
            const int onPage =
                printer.Add(LedgerTableLine(PostingCells(posting, ledger.accountClass)));
            if (first == 0) {
                first = onPage;
                firstTop = printer.LastLineTop();
            }
        }
        const int totalPage = printer.AddTotal(kMonthTotalCaption, month.monthTotals);
        places.monthPages.push_back(first != 0 ? first : totalPage);
        places.monthRowTops.push_back(first != 0 ? firstTop : printer.LastLineTop());
        printer.AddTotal(kCumulativeCaption, month.cumulativeTotals);
    }
    engine.ListPrint(page, LineOnPage(engine));
    return places;
}
