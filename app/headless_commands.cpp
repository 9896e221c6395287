#include "headless_commands.h"

#include <optional>

#include "account.h"
#include "account_buttons.h"
#include "account_list.h"
#include "button_tables.h"
#include "command_line.h"
#include "command_text.h"
#include "grobal.h"
#include "ledger_columns.h"
#include "ledger_load.h"
#include "ledger_view.h"
#include "month_books.h"
#include "period_ledger.h"
#include "period_ledger_command.h"
#include "period_options.h"
#include "visible_text.h"

namespace {

void PrintRow(const CellTable& cells, int row, std::ostream& out) {
    for (int column = kDateColumn; column <= kLastLedgerColumn; ++column) {
        if (column > 1) out << '\t';
        out << VisibleText(cells.at(row, column));
    }
    out << '\n';
}

void PrintGrid(const CellTable& cells, std::ostream& out) {
    PrintRow(cells, kCarryForwardRow, out);
    for (int row = 2; !cells.at(row, kDescriptionColumn).empty(); ++row) PrintRow(cells, row, out);
}

std::vector<std::string> UnreadableAccountList(const std::string& basicPath) {
    ButtonTables buttons;
    buttons.ColCount = kAccountColumns;
    buttons.RowCount = kAccountRows;
    const std::string error = ReadKamoku(basicPath, buttons);
    if (error.empty()) return {};
    return {error};
}

}  // namespace

ButtonTables LoadAccountButtons(const std::string& basicPath) {
    ButtonTables buttons;
    buttons.ColCount = kAccountColumns;
    buttons.RowCount = kAccountRows;
    ReadKamoku(basicPath, buttons);
    return buttons;
}

void PrintAccounts(const std::string& basicPath, std::ostream& out) {
    const ButtonTables buttons = LoadAccountButtons(basicPath);
    for (const ButtonCell cell : AccountButtonsInOrder(buttons, ButtonWalk::List)) {
        out << cell.column << '\t' << cell.row << '\t'
            << VisibleText(buttons.ButtonName[cell.column][cell.row]) << '\t'
            << buttons.ButtonColor[cell.column][cell.row] << '\n';
    }
}

bool PrintLedger(const std::string& basicPath, const std::string& month,
                 const std::string& accountName, std::ostream& out) {
    const BooksMonth ledgerMonth{ParseIsoMonth(month).value_or(YearMonth{}), 0};
    return PrintLedger(basicPath,
                       std::make_shared<const MonthBooks>(ReadMonthBooks(basicPath, ledgerMonth)),
                       accountName, out);
}

bool PrintLedger(const std::string& basicPath, const std::shared_ptr<const MonthBooks>& books,
                 const std::string& accountName, std::ostream& out) {
    const ButtonTables buttons = LoadAccountButtons(basicPath);
    const std::optional<ButtonCell> button = FindAccountButton(buttons, accountName);
    if (!button) return false;
    // The rows the ledger needs; the table grows to hold them.
    CellTable cells(kCarryForwardRow, kLastLedgerColumn);
    std::string kari, kasi, allKari, allKasi;
    LedgerView view{cells, kari, kasi, allKari, allKasi};
    LoadLedger(view, Grobal::gFileReadRecord, books,
               buttons.ButtonName[button->column][button->row],
               buttons.ButtonColor[button->column][button->row]);
    PrintGrid(cells, out);
    out << "当月合計\t" << kari << '\t' << kasi << '\n';
    out << "累計\t" << allKari << '\t' << allKasi << '\n';
    return true;
}

int RunHeadless(const CommandLine& options, const std::string& basicPath, std::ostream& out,
                std::ostream& err) {
    if (ReportUnreadable(UnreadableAccountList(basicPath), err)) return 2;
    if (options.accounts) {
        PrintAccounts(basicPath, out);
        return 0;
    }
    const std::string name = options.ledger.value_or("");
    // The window shows no ledger for a placeholder button, so neither does this.
    if (SameAccount(name, kInertAccountName)) {
        err << "mototyou: the account button \"" << VisibleText(name) << "\" cannot be clicked\n";
        return 2;
    }
    if (const std::optional<Period> period = PeriodOfOptions(options)) {
        // The months are read once: to know they can be read, and for the ledger.
        const auto books = ReadPeriodBooks(basicPath, *period, 0);
        if (ReportUnreadable(UnreadableFiles(books), err)) return 2;
        if (PrintPeriodLedger(basicPath, books, name, out, err)) return 0;
    } else {
        // The month is read once: to know it can be read, and for the ledger.
        const BooksMonth month{ParseIsoMonth(options.month.value_or("")).value_or(YearMonth{}), 0};
        const auto books = std::make_shared<const MonthBooks>(ReadMonthBooks(basicPath, month));
        if (ReportUnreadable(books->unreadable, err)) return 2;
        if (PrintLedger(basicPath, books, name, out)) return 0;
    }
    err << "mototyou: no account button is named \"" << VisibleText(name) << "\"\n";
    return 2;
}
