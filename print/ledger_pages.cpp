/*
 * Lays out the general ledger page on a PrintEngine. OpenLedgerLayout fixes the columns and fonts;
 * SlipPrint adds the carried-forward row, each posting and the two total lines of a one-month
 * ledger; and the heading and footer are drawn when a page's first line arrives. Other tables
 * reuse the framed heading, footer and extent helpers through PageFrame, which places the company
 * name over a chosen column and drops the footer for taller pages. The extent functions measure
 * the width and height a page's drawing needs.
 */
#include "ledger_pages.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "company_heading.h"
#include "ledger_columns.h"
#include "mac_japanese_length.h"
#include "month_titles.h"
#include "page_context.h"
#include "text_helpers.h"

namespace {

using Integer = PrintEngine::Integer;

// The ledger layout.
constexpr const char* kTopOffsets = "20;20;20;20";
constexpr const char* kLineCapacities = "37;37";  // kLedgerPageLines
// There are seven widths, one per printed column and caption; the seventh is 残高, index
// kBalanceColumnIndex.
constexpr const char* kColumnWidths = "4;9;31;5;11;11;11";
constexpr const char* kColumnCaptions = "日付\t科目\t摘　　要\t \t借方\t貸方\t残高";
constexpr const char* kColumnAlignments = "L;M;L;L;R;R;R";
constexpr const char* kMincho = "ヒラギノ明朝 Pro W3";
constexpr const char* kReisho = "ＤＦ隷書体";
constexpr const char* kLayoutFontSize = "10";
// The 残高 column, from whose offset the company name is placed.
constexpr int kBalanceColumnIndex = 6;

// The row cells printed, in the order of the printed columns.
constexpr int kPrintedColumns[] = {kDateColumn,       kCounterAccountColumn, kDescriptionColumn,
                                   kSupplementColumn, kDebitColumn,          kCreditColumn,
                                   kBalanceColumn};

constexpr const char* kMonthTotalCaption = " 　　　　　　当　月　合　計";
constexpr const char* kCumulativeCaption = "　　　　　　　　累　　計";
// The company's legal form and name, from the 残高 column's offset.
constexpr double kCompanyFormOffset = 75;
constexpr double kCompanyNameOffset = 130;
constexpr double kFooterTop = 630;
constexpr double kFooterBottom = 640;

// Unknown or oversized totals print the overflow mark, and zero prints nothing, as YenTotal gives
// them.
std::string TotalLine(const char* caption, const LedgerTotals& totals) {
    return LedgerTotalLine(caption, YenTotal(totals.debit), YenTotal(totals.credit));
}

// Adds a line; the first line of a page brings the page's heading and footer.
void AddLedgerLine(PrintEngine& engine, PageContext& page, const Ledger& ledger,
                   const std::string& line, const std::string& title) {
    engine.AddPrint(page, line);
    // The count reads 2 right after a page's first line has been added, so the heading and footer
    // are drawn once per page.
    if (LineOnPage(engine) == 2) HeardFootPrint(engine, page, ledger, 0, 0, title);
}

// A name without a legal form before it takes the form's place.
double NameOffset(const CompanyHeading& company) {
    // A heading with no legal form starts its name at 75 rather than 130 from the 残高 column, the
    // place the form would otherwise take.
    return company.form.empty() ? kCompanyFormOffset : kCompanyNameOffset;
}

// The ledger page's frame: the company name over the 残高 column.
PageFrame LedgerFrame(const PrintEngine& engine) {
    // The company name is placed from the 残高 column's offset, and the footer is not dropped.
    return {static_cast<double>(engine.lSegmentSize[kBalanceColumnIndex]), 0};
}

// Splits a name into its characters as Mac Japanese codes them, each as its own text, so SetKamoku
// counts characters rather than bytes.
std::vector<std::string> Characters(const std::string& name) {
    std::vector<std::string> characters;
    for (const CodedCharacter& character : MacJapaneseCharacters(name)) {
        characters.push_back(character.text);
    }
    return characters;
}

}  // namespace

void OpenLedgerLayout(PrintEngine& engine, PageContext& page, Integer offsetX, Integer offsetY) {
    engine.OpenPrint(page, offsetX, offsetY, kTopOffsets, kLineCapacities, kColumnWidths,
                     kColumnCaptions, kColumnAlignments, kMincho, kLayoutFontSize);
}

// Uses the ledger's top offsets, font and size with the caller's columns, always at offset 0,0.
void OpenTableLayout(PrintEngine& engine, PageContext& page, const std::string& capacities,
                     const std::string& widths, const std::string& captions,
                     const std::string& alignments) {
    engine.OpenPrint(page, 0, 0, kTopOffsets, capacities, widths, captions, alignments, kMincho,
                     kLayoutFontSize);
}

// texts is indexed from zero while the column constants count from one, hence column - 1. Cells
// are trimmed and tab-separated, with no tab before the date.
std::string LedgerTableLine(const LedgerRowCells& texts) {
    std::string line;
    for (const int column : kPrintedColumns) {
        if (column != kDateColumn) line += '\t';
        const std::string text = Trim(texts[static_cast<std::size_t>(column - 1)]);
        line += column == kCounterAccountColumn ? SetKamoku(text) : text;
    }
    return line;
}

std::string LedgerTotalLine(const std::string& caption, const std::string& debit,
                            const std::string& credit) {
    // The date and counter-account cells are empty, and the caption sits in the description cell.
    // The supplement and balance cells stay empty.
    return "\t\t" + caption + "\t\t" + debit + "\t" + credit + "\t";
}

Integer LineOnPage(const PrintEngine& engine) { return engine.lPageLineNumber[1]; }

void RuleUnderCurrentLine(PrintEngine& engine, PageContext& page) {
    const double y = static_cast<double>(engine.lPrintData[PrintEngine::kTableTop]) +
                     static_cast<double>(LineOnPage(engine)) *
                         static_cast<double>(engine.lPrintData[PrintEngine::kLineHeight]);
    engine.OutPlotP(page, static_cast<double>(engine.lPrintData[PrintEngine::kTableLeft]), y,
                    static_cast<double>(engine.lPrintData[PrintEngine::kTableRight]), y);
}

// A blank description is shown as an ideographic space and still prints, so
// the paper carries every posting that its balances and totals count.
bool SlipPrint(PrintEngine& engine, PageContext& page, const Ledger& ledger, Integer offsetX,
               Integer offsetY, const std::string& title) {
    assert(ledger.months.size() == 1);
    const LedgerMonth& month = ledger.months.front();
    OpenLedgerLayout(engine, page, offsetX, offsetY);
    AddLedgerLine(engine, page, ledger,
                  LedgerTableLine(CarryForwardCells(month.carryForward, ledger.accountClass)),
                  title);
    for (const LedgerPosting& posting : month.postings) {
        AddLedgerLine(engine, page, ledger,
                      LedgerTableLine(PostingCells(posting, ledger.accountClass)), title);
    }
    if (LineOnPage(engine) == 1) return false;
    // One rule goes above the month total, and one goes between it and the cumulative total.
    RuleUnderCurrentLine(engine, page);
    AddLedgerLine(engine, page, ledger, TotalLine(kMonthTotalCaption, month.monthTotals), title);
    RuleUnderCurrentLine(engine, page);
    AddLedgerLine(engine, page, ledger, TotalLine(kCumulativeCaption, month.cumulativeTotals),
                  title);
    engine.ListPrint(page, LineOnPage(engine));
    return true;
}

void HeardFootPrint(PrintEngine& engine, PageContext& page, const Ledger& ledger, Integer, Integer,
                    const std::string& title) {
    LedgerHeadingPrint(engine, page, MonthTitle(ledger.period.first) + "末現在", title);
}

void LedgerHeadingPrint(PrintEngine& engine, PageContext& page, const std::string& dateText,
                        const std::string& title) {
    FramedHeadingPrint(engine, page, dateText, title, LedgerFrame(engine));
}

PageFrame TablePageFrame(const PrintEngine& engine) {
    // A table longer than kLedgerPageLines drops the footer by the extra lines' height; for
    // example, 45 lines at height 12 drop it by (45 - 37) × 12 = 96. The company goes over the
    // segment before lSegmentNumber, and the index is kept at 0 or above.
    const Integer lines = std::max<Integer>(engine.lMaxPage[0], kLedgerPageLines);
    return {
        static_cast<double>(engine.lSegmentSize[std::max<Integer>(engine.lSegmentNumber - 1, 0)]),
        static_cast<double>((lines - kLedgerPageLines) *
                            engine.lPrintData[PrintEngine::kLineHeight])};
}

void FramedHeadingPrint(PrintEngine& engine, PageContext& page, const std::string& dateText,
                        const std::string& title, const PageFrame& frame) {
    const double top = static_cast<double>(engine.lPrintData[PrintEngine::kTableTop]);
    const double pageWidth = static_cast<double>(engine.lPrintData[PrintEngine::kPageWidth]);
    page.SetFont(kMincho, 14, false);
    engine.OutPrintP(page, static_cast<double>(engine.lPrintData[PrintEngine::kTableLeft]), top - 8,
                     dateText, "L");
    const CompanyHeading company = HeadingOf(engine.companyNames);
    if (!company.form.empty()) {
        page.SetFont(kReisho, 12, false);
        engine.OutPrintP(page, frame.companyLeft + kCompanyFormOffset, top - 8, company.form, "L");
    }
    page.SetFont(kReisho, 14, false);
    engine.OutPrintP(page, frame.companyLeft + NameOffset(company), top - 8, company.name, "L");
    engine.CenterPrintP(page, company.english, 0, pageWidth, kFooterTop + frame.footerDrop,
                        kFooterBottom + frame.footerDrop);
    page.SetFont(kMincho, 18, true);
    engine.CenterPrintP(page, title, 0, pageWidth, top - 8, 10);
}

// Two-character names get a space between, three get ideographic spaces, and four get single
// spaces; other lengths print as given. For example, 現金 becomes 現 金.
std::string SetKamoku(const std::string& name) {
    const std::vector<std::string> c = Characters(name);
    switch (c.size()) {
        case 2:
            return c[0] + " " + c[1];
        case 3:
            return c[0] + "\u3000" + c[1] + "\u3000" + c[2];
        case 4:
            return c[0] + " " + c[1] + " " + c[2] + " " + c[3];
        default:
            return name;
    }
}

double LedgerFooterBaseline(PageContext& page) { return FramedFooterBaseline(page, {}); }

double FramedFooterBaseline(PageContext& page, const PageFrame& frame) {
    page.SetFont(kReisho, 14, false);
    // The 10-high footer band's baseline rises from its bottom by half of what the truncated width
    // of "As" at 14 points leaves, truncated. A width of 6 gives 640 - 2 = 638, plus the frame's
    // drop.
    return kFooterBottom + frame.footerDrop -
           std::trunc((kFooterBottom - kFooterTop - std::trunc(page.TextWidth("As"))) / 2);
}

PageExtent LedgerPageExtent(PageContext& page, const std::optional<CompanyNames>& names) {
    PrintEngine engine;
    OpenLedgerLayout(engine, page, 0, 0);
    return TablePageExtent(page, engine, LedgerFrame(engine), names);
}

PageExtent TablePageExtent(PageContext& page, const PrintEngine& engine, const PageFrame& frame,
                           const std::optional<CompanyNames>& names) {
    const double shift = PrintEngine::kLeftShift;
    // The size at lSegmentNumber is taken as the table's full width, and the table's bottom is its
    // top plus lMaxPage[0] lines.
    const double tableWidth = static_cast<double>(engine.lSegmentSize[engine.lSegmentNumber]);
    const double lineHeight = static_cast<double>(engine.lPrintData[PrintEngine::kLineHeight]);
    const double tableBottom = static_cast<double>(engine.lPrintData[PrintEngine::kTableTop]) +
                               static_cast<double>(engine.lMaxPage[0]) * lineHeight;
    const CompanyHeading company = HeadingOf(names);
    page.SetFont(kReisho, 14, false);
    // The company name ends one shift past its start and text width, and the footer needs its own
    // width plus a shift on each side.
    const double companyEnd =
        frame.companyLeft + NameOffset(company) + shift + page.TextWidth(company.name);
    const double footerWidth = page.TextWidth(company.english) + 2 * shift;
    const double footerBaseline = FramedFooterBaseline(page, frame);
    // The footer's lowest point is its baseline plus the line height less the ascent.
    const double footerBottom = footerBaseline + page.LineHeight() - page.TextAscent();
    // A centred table ends at its width plus the shift on either side.
    const double width = std::max({tableWidth + 2 * shift, companyEnd, footerWidth});
    return {width, std::max(tableBottom, footerBottom)};
}
