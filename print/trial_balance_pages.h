#pragma once

#include <string>
#include <vector>

#include "ledger_pages.h"
#include "print_engine.h"
#include "trial_balance.h"
#include "trial_balance_summary.h"

class PageContext;

// Which table of a trial balance goes on paper.
enum class TrialBalanceSheet {
    Balances,  // 残高試算表, portrait
    Trend,     // 月次推移表 over the trial balance's months, landscape
};

// What a trial balance job prints: `trial` as the sheet chosen, the trend
// showing `figure`.
struct TrialBalancePaper {
    TrialBalance trial;
    TrialBalanceSheet sheet = TrialBalanceSheet::Balances;
    TrendFigure figure = TrendFigure::Closing;
};

// Where a trial balance's pages went in the job (pages counted from 1).
struct TrialBalancePlaces {
    std::string title;  // 残高試算表 or 月次推移表
    struct Group {
        std::string name;
        int page = 0;
    };
    // Per page, what it holds: a group's heading ("1 資産"), or 合計.
    std::vector<Group> pages;
};

// "2026年04月〜2026年12月", or "2026年12月" for a period of one month.
std::string TrialBalancePeriodTitle(const Period& period);

// The sheet's title: 残高試算表, or 月次推移表 with its figure
// ("月次推移表（月末残高）").
std::string TrialBalanceSheetTitle(const TrialBalancePaper& paper);

// Prints `paper` from the top of a new page, one page per group of classes
// in class order, each headed as a ledger page is (ledger_pages.h) with the
// period, the company name the engine holds and the sheet's title, and
// numbered "N/M" at the bottom right within these pages. A group's page
// holds its heading row, its accounts and, on the 残高試算表, its subtotal
// under a rule; the 残高試算表 ends with a page of the totals, 貸借差額 and
// the slips behind it, 当期損益 and the check 資産 = 負債 + 純資産 + 当期損益.
// Every page holds its rows whole: a longer table than a ledger page's
// moves the footer down, and the job's fit shrinks the page to the paper
// (TrialBalancePageExtent). The job is not moved to a new page at the end.
TrialBalancePlaces TrialBalancePrint(PrintEngine& engine, PageContext& page,
                                     const TrialBalancePaper& paper);

// The room the pages of `paper` need on `page` (LedgerPageExtent).
PageExtent TrialBalancePageExtent(PageContext& page, const TrialBalancePaper& paper,
                                  const std::optional<CompanyNames>& names);
