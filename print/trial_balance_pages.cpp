#include "trial_balance_pages.h"

#include <algorithm>
#include <cstddef>

#include "month_titles.h"
#include "page_context.h"

namespace {

// The 残高試算表's table is as wide as the ledger's (96 cells), its 残高
// column where the ledger's is, so that the company name stands as there.
constexpr const char* kBalanceWidths = "42;11;11;11;11";
// Tab-separated like the lines themselves, one caption for each of the five widths.
constexpr const char* kBalanceCaptions = "科目\t前期繰越\t借方\t貸方\t残高";
constexpr const char* kBalanceAlignments = "L;R;R;R;R";
// The trend: the account's name, then a figure column per month.
constexpr const char* kTrendNameWidth = "20";
constexpr const char* kFigureWidth = "11";
// Colour of lines marked red; colour 0 is restored after each line.
constexpr std::uint32_t kRed = 0xb00000;
// The unbalanced slips the totals page names; the rest are counted.
constexpr std::size_t kSlipsListed = 20;

// A table line of a page, and how it is set off.
struct SheetLine {
    std::string text;  // fields separated by tabs
    // Set on a group's subtotal and on 当期損益, so that a rule parts them from the rows above.
    bool ruleAbove = false;
    bool red = false;
};

// The name becomes the page's entry in TrialBalancePlaces; on a group page it is also the first
// line.
struct SheetPage {
    std::string name;  // the group's heading, or 合計
    std::vector<SheetLine> lines;
};

// A text as one field: a tab in the books' texts would split it.
std::string Field(std::string text) {
    std::replace(text.begin(), text.end(), '\t', ' ');
    return text;
}

// Each figure gets a leading tab, so the string appended to a label fills the columns after it; an
// empty list gives an empty string.
std::string Figures(std::initializer_list<Yen> figures) {
    std::string line;
    for (const Yen figure : figures) line += "\t" + YenTotal(figure);
    return line;
}

std::string AccountName(const TrialBalanceAccount& account) {
    std::string name = Field(account.account.name);
    const std::vector<YearMonth> breaks = account.Breaks();
    for (std::size_t k = 0; k < breaks.size(); ++k) {
        name += (k == 0 ? "　⚠ " : "、") + PeriodMonthTitle(breaks[k]);
    }
    return name;
}

SheetPage BalanceGroupPage(const TrialBalance& trial, const TrialBalanceGroup& group) {
    SheetPage page{ClassGroupHeading(group.accountClass), {}};
    page.lines.push_back({page.name});
    // group.accounts holds indexes into trial.accounts, not the accounts themselves.
    for (const std::size_t place : group.accounts) {
        const TrialBalanceAccount& account = trial.accounts[place];
        page.lines.push_back(
            {AccountName(account) + Figures({account.opening, account.period.debit,
                                             account.period.credit, account.closing})});
    }
    // The subtotal comes from the group's own totals, not from adding the rows printed above.
    page.lines.push_back(
        {std::string(ClassGroupName(group.accountClass)) + "　計" +
             Figures({group.opening, group.period.debit, group.period.credit, group.closing}),
         true});
    return page;
}

// The totals, 貸借差額 with the slips behind it, 当期損益 and the check.
SheetPage TotalsPage(const TrialBalance& trial, const BalanceCheck& check) {
    SheetPage page{"合計", {}};
    // The tab after 合計 leaves 前期繰越 empty, Figures puts debit and credit under 借方 and 貸方, and the
    // trailing tab leaves 残高 empty.
    page.lines.push_back({"合計\t" + Figures({trial.totals.debit, trial.totals.credit}) + "\t"});
    // The 貸借差額 block, with its slips, is printed only when total debits and credits differ.
    if (trial.Difference() != Yen{0}) {
        // Three empty fields plus Figures' own tab put the difference under 残高.
        page.lines.push_back({"貸借差額\t\t\t" + Figures({trial.Difference()}), false, true});
        // At most kSlipsListed slips are named; with 25 unbalanced slips, 20 lines follow and then
        // "ほか 5 件".
        const std::size_t listed = std::min(trial.unbalancedSlips.size(), kSlipsListed);
        for (std::size_t k = 0; k < listed; ++k) {
            const UnbalancedSlip& slip = trial.unbalancedSlips[k];
            // Indented by a full-width space, with the slip's counted debit and credit under 借方
            // and 貸方 and its difference under 残高.
            page.lines.push_back(
                {"　" + Field(SlipNameText(slip)) + "\t" +
                     Figures({slip.counted.debit, slip.counted.credit, slip.Difference()}),
                 false, true});
        }
        if (trial.unbalancedSlips.size() > listed) {
            page.lines.push_back(
                {"　ほか " + std::to_string(trial.unbalancedSlips.size() - listed) + " 件", false,
                 true});
        }
    }
    // The side that is compared with 資産: liabilities plus net assets plus the period's profit.
    const Yen otherSide = YenSum(YenSum(check.liabilities, check.netAssets), check.profit);
    page.lines.push_back({"当期損益\t\t\t" + Figures({check.profit}), true});
    page.lines.push_back({"資産\t\t\t" + Figures({check.assets})});
    page.lines.push_back({"負債 + 純資産 + 当期損益\t\t\t" + Figures({otherSide})});
    // This last line turns red only when the check's difference is not zero.
    page.lines.push_back(
        {"差額（資産 − 負債 − 純資産 − 当期損益）\t\t\t" + Figures({check.Difference()}), false,
         check.Difference() != Yen{0}});
    return page;
}

std::vector<SheetPage> BalancePages(const TrialBalance& trial) {
    // Summarized once, so that the group pages and the totals page are built from the same
    // summary.
    const TrialBalanceSummary summary = Summarize(trial);
    std::vector<SheetPage> pages;
    for (const TrialBalanceGroup& group : summary.groups) {
        pages.push_back(BalanceGroupPage(trial, group));
    }
    pages.push_back(TotalsPage(trial, summary.check));
    return pages;
}

// The trend has no subtotals and no totals page; each account's row has one figure per entry of
// account.months, taken from TrendValue for the chosen figure.
std::vector<SheetPage> TrendPages(const TrialBalance& trial, TrendFigure figure) {
    std::vector<SheetPage> pages;
    for (const TrialBalanceGroup& group : Summarize(trial).groups) {
        SheetPage page{ClassGroupHeading(group.accountClass), {}};
        page.lines.push_back({page.name});
        for (const std::size_t place : group.accounts) {
            const TrialBalanceAccount& account = trial.accounts[place];
            std::string line = Field(account.account.name);
            for (std::size_t month = 0; month < account.months.size(); ++month) {
                line += "\t" + YenTotal(TrendValue(account, month, figure));
            }
            page.lines.push_back({line});
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

std::vector<SheetPage> PagesOf(const TrialBalancePaper& paper) {
    return paper.sheet == TrialBalanceSheet::Balances ? BalancePages(paper.trial)
                                                      : TrendPages(paper.trial, paper.figure);
}

// A ledger page's lines, or more for the longest page, with the caption row.
std::string LineCapacities(const std::vector<SheetPage>& pages) {
    // The line count starts at a ledger page's lines less the caption row and is raised to the
    // longest page's line count, then the caption row is added back. If kLedgerPageLines were 40
    // and the longest page had 55 lines, the result would be "56;56". Every page gets the same
    // capacity, so all of the sheet's tables are equally long.
    std::size_t lines = kLedgerPageLines - 1;
    for (const SheetPage& page : pages) lines = std::max(lines, page.lines.size());
    const std::string capacity = std::to_string(lines + 1);
    return capacity + ";" + capacity;
}

// Opens the sheet's table layout on the current page.
void OpenSheetLayout(PrintEngine& engine, PageContext& page, const TrialBalancePaper& paper,
                     const std::string& capacities) {
    if (paper.sheet == TrialBalanceSheet::Balances) {
        OpenTableLayout(engine, page, capacities, kBalanceWidths, kBalanceCaptions,
                        kBalanceAlignments);
        return;
    }
    // The trend's layout is built from the period's months: with three months it becomes widths
    // "20;11;11;11", captions "科目" plus three month titles, and alignments "L;R;R;R".
    std::string widths = kTrendNameWidth, captions = "科目", alignments = "L";
    for (const YearMonth month : PeriodMonths(paper.trial.period)) {
        widths += std::string(";") + kFigureWidth;
        captions += "\t" + PeriodMonthTitle(month);
        alignments += ";R";
    }
    OpenTableLayout(engine, page, capacities, widths, captions, alignments);
}

// Prints one page of the sheet: its lines, the heading and footer with the
// first, "N/M" at the bottom right, and the table's frame.
class SheetPagePrinter {
  public:
    // The date and title are computed once, so every page carries the same heading; pageCount is
    // the M of "N/M".
    SheetPagePrinter(PrintEngine& engine, PageContext& page, const TrialBalancePaper& paper,
                     int pageCount)
        : engine_(engine),
          page_(page),
          dateText_(TrialBalancePeriodTitle(paper.trial.period)),
          title_(TrialBalanceSheetTitle(paper)),
          pageCount_(pageCount) {}

    // Prints `sheet` as page `number`; returns the job's page it went on.
    int Print(const SheetPage& sheet, int number) {
        int onPage = 0;
        for (const SheetLine& line : sheet.lines) {
            // The rule is drawn before the line is added, so it stands above that line.
            if (line.ruleAbove) RuleUnderCurrentLine(engine_, page_);
            page_.SetColor(line.red ? kRed : 0);
            engine_.AddPrint(page_, line.text);
            // Resetting after each line keeps red from carrying into the next line or into the
            // heading drawn below.
            page_.SetColor(0);
            if (LineOnPage(engine_) == 2) {
                onPage = page_.PagesDrawn();
                StartPage(number);
            }
        }
        engine_.ListPrint(page_, LineOnPage(engine_));
        return onPage;
    }

  private:
    void StartPage(int number) {
        const PageFrame frame = TablePageFrame(engine_);
        FramedHeadingPrint(engine_, page_, dateText_, title_, frame);
        const double baseline = FramedFooterBaseline(page_, frame);
        const std::string text = std::to_string(number) + "/" + std::to_string(pageCount_);
        const double right = static_cast<double>(engine_.lPrintData[PrintEngine::kTableRight]);
        // Shifting x left by the text's width and drawing left-aligned puts the text's end at the
        // table's right edge.
        engine_.OutPrintP(page_, right - page_.TextWidth(text), baseline, text, "L");
    }

    PrintEngine& engine_;
    PageContext& page_;
    std::string dateText_;
    std::string title_;
    int pageCount_;
};

}  // namespace

std::string TrialBalancePeriodTitle(const Period& period) {
    // A period whose first and last months are the same is titled by that month alone.
    return period.first == period.last ? PeriodMonthTitle(period.first) : PeriodTitle(period);
}

std::string TrialBalanceSheetTitle(const TrialBalancePaper& paper) {
    if (paper.sheet == TrialBalanceSheet::Balances) return "残高試算表";
    // Any figure other than Closing is titled as the month's change.
    return paper.figure == TrendFigure::Closing ? "月次推移表（月末残高）"
                                                : "月次推移表（月の増減）";
}

TrialBalancePlaces TrialBalancePrint(PrintEngine& engine, PageContext& page,
                                     const TrialBalancePaper& paper) {
    // Every page is built before any printing, so the page count for "N/M" and the shared line
    // capacity are known from the start.
    const std::vector<SheetPage> sheets = PagesOf(paper);
    const std::string capacities = LineCapacities(sheets);
    SheetPagePrinter printer(engine, page, paper, static_cast<int>(sheets.size()));
    TrialBalancePlaces places{
        paper.sheet == TrialBalanceSheet::Balances ? "残高試算表" : "月次推移表", {}};
    for (std::size_t k = 0; k < sheets.size(); ++k) {
        // Each sheet page starts on a new page and reopens the layout, because the layout belongs
        // to the current page.
        page.NextPage();
        OpenSheetLayout(engine, page, paper, capacities);
        // Pages are numbered from 1 within this sheet, not within the whole job.
        const int onPage = printer.Print(sheets[k], static_cast<int>(k) + 1);
        places.pages.push_back({sheets[k].name, onPage});
    }
    return places;
}

PageExtent TrialBalancePageExtent(PageContext& page, const TrialBalancePaper& paper,
                                  const std::optional<CompanyNames>& names) {
    PrintEngine engine;
    // The capacities are computed from the same pages as in TrialBalancePrint, so the room
    // measured matches the pages printed.
    OpenSheetLayout(engine, page, paper, LineCapacities(PagesOf(paper)));
    return TablePageExtent(page, engine, TablePageFrame(engine), names);
}
