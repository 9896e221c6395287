#include "ledger_outline.h"

#include <QPageLayout>
#include <QPointF>
#include <QRectF>

#include "month_titles.h"
#include "pdf_outline.h"

namespace {

// Where the job's drawing lands on the PDF's pages: the page context's
// origin is the printable area's top left corner and its units are points
// shrunk by the fit, while PDF's y runs up from the paper's bottom edge.
class PdfPlacement {
  public:
    PdfPlacement(const QPageLayout& layout, double fit)
        : paperHeight_(layout.fullRect(QPageLayout::Point).height()),
          origin_(layout.paintRect(QPageLayout::Point).topLeft()),
          fit_(fit) {}

    PdfPoint At(double x, double y) const {
        return {origin_.x() + x * fit_, paperHeight_ - (origin_.y() + y * fit_)};
    }

  private:
    double paperHeight_;
    QPointF origin_;
    double fit_;
};

// One top entry per ledger, under it one per month of the period, opening
// the page at that month's first row.
std::vector<OutlineEntry> PeriodOutline(const Period& period,
                                        const std::vector<PrintedLedger>& printed,
                                        const PdfPlacement& placement) {
    const std::vector<YearMonth> months = PeriodMonths(period);
    std::vector<OutlineEntry> outline;
    for (const PrintedLedger& ledger : printed) {
        OutlineEntry entry{ledger.account, ledger.firstPage, {}, {}};
        for (std::size_t m = 0; m < months.size() && m < ledger.monthPages.size(); ++m) {
            entry.children.push_back({PeriodMonthTitle(months[m]),
                                      ledger.monthPages[m],
                                      {},
                                      placement.At(ledger.rowLeft, ledger.monthRowTops[m])});
        }
        outline.push_back(std::move(entry));
    }
    return outline;
}

// The trial balance's entry: its first page, under it one per page naming
// the group it holds.
OutlineEntry TrialBalanceOutline(const TrialBalancePlaces& places) {
    OutlineEntry entry{places.title, places.pages.empty() ? 1 : places.pages.front().page, {}, {}};
    for (const TrialBalancePlaces::Group& group : places.pages) {
        entry.children.push_back({group.name, group.page, {}, {}});
    }
    return entry;
}

}  // namespace

std::string AppendLedgerOutline(const std::string& file, const QPageLayout& layout,
                                const PrinterOutcome& outcome, const Period& period) {
    const PrintResult& result = outcome.result;
    if (result.printed.empty() && !result.trialBalance) return {};
    std::vector<OutlineEntry> outline;
    if (result.trialBalance) outline.push_back(TrialBalanceOutline(*result.trialBalance));
    for (OutlineEntry& entry :
         PeriodOutline(period, result.printed, PdfPlacement(layout, outcome.scale))) {
        outline.push_back(std::move(entry));
    }
    return AppendPdfOutline(file, outline);
}
