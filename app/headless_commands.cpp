#include "headless_commands.h"

#include <optional>

#include "account.h"
#include "account_buttons.h"
#include "account_list.h"
#include "books.h"
#include "command_text.h"
#include "ledger_builder.h"
#include "ledger_text.h"
#include "period_options.h"
#include "visible_text.h"

namespace {

void PrintAccountButtons(const ButtonTables& buttons, std::ostream& out) {
    for (const ButtonCell cell : AccountButtonsInOrder(buttons, ButtonWalk::List)) {
        out << cell.column << '\t' << cell.row << '\t'
            << VisibleText(buttons.ButtonName[cell.column][cell.row]) << '\t'
            << buttons.ButtonColor[cell.column][cell.row] << '\n';
    }
}

std::vector<std::string> UnreadableAccountList(const Books& books) {
    if (books.AccountListError().empty()) return {};
    return {books.AccountListError()};
}

// The ledger of the account's first button over `months`; nothing when no
// button carries the name.
std::optional<Ledger> ButtonLedger(const Books& books,
                                   const std::vector<std::shared_ptr<const MonthBooks>>& months,
                                   const std::string& accountName) {
    const ButtonTables& buttons = books.AccountButtons();
    const std::optional<ButtonCell> button = FindAccountButton(buttons, accountName);
    if (!button) return std::nullopt;
    return BuildLedger(months, buttons.ButtonName[button->column][button->row],
                       buttons.ButtonColor[button->column][button->row]);
}

std::vector<BooksMonth> MonthsOf(const Period& period) {
    std::vector<BooksMonth> months;
    for (const YearMonth month : PeriodMonths(period)) months.push_back({month, 0});
    return months;
}

}  // namespace

void PrintAccounts(const std::string& basicPath, std::ostream& out) {
    PrintAccountButtons(Books(basicPath).AccountButtons(), out);
}

bool PrintLedger(const std::string& basicPath, const std::string& month,
                 const std::string& accountName, std::ostream& out) {
    Books books(basicPath);
    const YearMonth shown = ParseIsoMonth(month).value_or(YearMonth{});
    const std::optional<Ledger> ledger =
        ButtonLedger(books, {books.Month({shown, 0})}, accountName);
    if (ledger) WriteMonthLedgerText(*ledger, out);
    return ledger.has_value();
}

int RunHeadless(const CommandLine& options, const std::string& basicPath, std::ostream& out,
                std::ostream& err) {
    Books books(basicPath);
    if (ReportUnreadable(UnreadableAccountList(books), err)) return 2;
    if (options.accounts) {
        PrintAccountButtons(books.AccountButtons(), out);
        return 0;
    }
    const std::string name = options.ledger.value_or("");
    // The window shows no ledger for a placeholder button, so neither does this.
    if (SameAccount(name, kInertAccountName)) {
        err << "mototyou: the account button \"" << VisibleText(name) << "\" cannot be clicked\n";
        return 2;
    }
    const std::optional<Period> period = PeriodOfOptions(options);
    const YearMonth month = ParseIsoMonth(options.month.value_or("")).value_or(YearMonth{});
    // The months are read once: to know they can be read, and for the ledger.
    const auto months = books.Months(MonthsOf(period.value_or(Period{month, month})));
    if (ReportUnreadable(UnreadableFiles(months), err)) return 2;
    if (const std::optional<Ledger> ledger = ButtonLedger(books, months, name)) {
        if (period) {
            WritePeriodLedgerText(*ledger, out, err);
        } else {
            WriteMonthLedgerText(*ledger, out);
        }
        return 0;
    }
    err << "mototyou: no account button is named \"" << VisibleText(name) << "\"\n";
    return 2;
}
