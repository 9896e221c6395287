#pragma once

#include <optional>
#include <string>

#include "company_names.h"
#include "ledger.h"
#include "ledger_row_cells.h"
#include "print_engine.h"

class PageContext;

// Prints the one-month ledger `ledger` in its month form as a ruled table of
// seven columns (date, counter-account, description, supplement, debit,
// credit, balance), starting on the current page: the carry-forward row and
// every posting (one whose description is blank as well), as the grid shows
// them (LedgerRowCells), followed by the month-total and cumulative-total
// rows with a rule above each. Every page gets the heading with `title` and
// the footer, a page that holds only the total rows included. Returns
// whether anything was printed. The job is not moved to a new page at the
// end.
bool SlipPrint(PrintEngine& engine, PageContext& page, const Ledger& ledger,
               PrintEngine::Integer offsetX, PrintEngine::Integer offsetY,
               const std::string& title);

// The current page's heading (the ledger's month-end date "YYYY年MM月末現在",
// the company name, `title`) and footer (the company's name in English), the
// names those the engine holds (company_heading.h). The offsets are not used.
void HeardFootPrint(PrintEngine& engine, PageContext& page, const Ledger& ledger,
                    PrintEngine::Integer offsetX, PrintEngine::Integer offsetY,
                    const std::string& title);

// --- The pieces of a ledger page, for ledgers laid out row by row ----------

// Opens the ledger layout (columns, captions, fonts, line capacity) on the
// current page.
void OpenLedgerLayout(PrintEngine& engine, PageContext& page, PrintEngine::Integer offsetX,
                      PrintEngine::Integer offsetY);

// Opens another table on the current page in the ledger layout's font and
// offsets: `capacities`, `widths`, `captions` and `alignments` as
// PrintEngine::OpenPrint reads them.
void OpenTableLayout(PrintEngine& engine, PageContext& page, const std::string& capacities,
                     const std::string& widths, const std::string& captions,
                     const std::string& alignments);

// A row as the table line the layout prints: seven columns (no department),
// texts trimmed, the counter-account spaced out.
std::string LedgerTableLine(const LedgerRowCells& cells);

// A total row's table line: the caption in the description column, the
// debit and credit figures in theirs.
std::string LedgerTotalLine(const std::string& caption, const std::string& debit,
                            const std::string& credit);

// The line number of the current page the last line went on (from 2; 1
// before the page's first line).
PrintEngine::Integer LineOnPage(const PrintEngine& engine);

// A rule under the current line, across the table, as above a total row.
void RuleUnderCurrentLine(PrintEngine& engine, PageContext& page);

// The current page's heading (`dateText`, the company name, `title`) and
// footer (the company's name in English), the names those the engine holds.
void LedgerHeadingPrint(PrintEngine& engine, PageContext& page, const std::string& dateText,
                        const std::string& title);

// The footer's baseline; leaves the footer's font set.
double LedgerFooterBaseline(PageContext& page);

// --- Pages of other tables, headed and footed as a ledger page is ----------

// Where such a page puts the company name (from the page origin, as the
// ledger page puts it over its 残高 column) and how far its footer moves down
// from the ledger page's, below a table longer than the ledger's.
struct PageFrame {
    double companyLeft = 0;
    double footerDrop = 0;
};

// The frame of a page whose layout the engine holds: the company name over
// the table's last column, the footer below its last line.
PageFrame TablePageFrame(const PrintEngine& engine);

// The ledger page's heading and footer on a page framed by `frame`.
void FramedHeadingPrint(PrintEngine& engine, PageContext& page, const std::string& dateText,
                        const std::string& title, const PageFrame& frame);
double FramedFooterBaseline(PageContext& page, const PageFrame& frame);

// The table lines, caption row included, a ledger page holds; a longer table
// moves the footer down (TablePageFrame).
inline constexpr int kLedgerPageLines = 37;

// A counter-account name spaced out for its column: two characters get an
// ASCII space between them, three get ideographic spaces, four get ASCII
// spaces; other names stay as they are.
std::string SetKamoku(const std::string& name);

// The room a ledger page's drawing needs from the page origin, in the page
// context's units, measured with its fonts: the shifted table, the company
// name, the footer and the deepest table line, with the company's names
// `names` (HeadingOf).
struct PageExtent {
    double width = 0;
    double height = 0;
};
PageExtent LedgerPageExtent(PageContext& page, const std::optional<CompanyNames>& names);

// The same room for the table layout `engine` holds, framed by `frame`.
PageExtent TablePageExtent(PageContext& page, const PrintEngine& engine, const PageFrame& frame,
                           const std::optional<CompanyNames>& names);
