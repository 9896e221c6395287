/*
 * Prints the account list and single ledgers as text, reading the books through Books without a
 * window. ButtonLedger is the shared path: it finds the account's first button and reads the
 * requested months side by side. It keeps each month's unreadable files and the account's part of
 * that month in slots indexed by month, then feeds those parts to a LedgerBuilder in month order.
 * RunHeadless checks, in order, the account list, the placeholder name, the unreadable month files
 * and whether a button carries the name. Each failure writes one line to err and returns 2.
 */
#include "headless_commands.h"

#include <optional>

#include "account.h"
#include "account_buttons.h"
#include "account_list.h"
#include "books.h"
#include "command_text.h"
#include "ledger_builder.h"
#include "ledger_text.h"
#include "messages.h"
#include "period_options.h"
#include "visible_text.h"

namespace {

void PrintAccountButtons(const ButtonTables& buttons, std::ostream& out) {
    // The column and row of each cell index both ButtonName and ButtonColor, so the name and the
    // class printed on one line belong to the same button.
    for (const ButtonCell cell : AccountButtonsInOrder(buttons, ButtonWalk::List)) {
        out << cell.column << '\t' << cell.row << '\t'
            << VisibleText(buttons.ButtonName[cell.column][cell.row]) << '\t'
            << buttons.ButtonColor[cell.column][cell.row] << '\n';
    }
}

std::vector<std::string> UnreadableAccountList(const Books& books) {
    // An empty error text means the list was read, which gives an empty list and nothing for
    // ReportUnreadable to report.
    if (books.AccountListError().empty()) return {};
    return {books.AccountListError()};
}

// The ledger of the account's first button over `months`, the months read
// side by side and gathered for the account on the threads that read them
// (Books::EachMonthSideBySide), then added in order; nothing when no button
// carries the name. `unreadable` receives the files of the months that are
// there but cannot be read.
std::optional<Ledger> ButtonLedger(Books& books, const std::vector<BooksMonth>& months,
                                   const std::string& accountName,
                                   std::vector<std::string>& unreadable) {
    const ButtonTables& buttons = books.AccountButtons();
    const std::optional<ButtonCell> button = FindAccountButton(buttons, accountName);
    // There is one slot per month, indexed by the position that gather receives. Each thread
    // writes only its own elements, and the results come back in the order of `months` whatever
    // order the threads finish in.
    std::vector<std::vector<std::string>> files(months.size());
    std::vector<AccountMonth> gathered(months.size());
    const auto gather = [&](std::size_t i, const std::shared_ptr<const MonthBooks>& month) {
        files[i] = month->Unreadable();
        // The months are read even when no button carries the name, so their unreadable files are
        // still collected and RunHeadless can report those first.
        if (button) {
            gathered[i] = AccountMonthOf(*month, buttons.ButtonName[button->column][button->row],
                                         buttons.ButtonColor[button->column][button->row]);
        }
    };
    books.EachMonthSideBySide(months, gather);
    for (const std::vector<std::string>& month : files) {
        unreadable.insert(unreadable.end(), month.begin(), month.end());
    }
    if (!button) return std::nullopt;
    LedgerBuilder builder(buttons.ButtonName[button->column][button->row],
                          buttons.ButtonColor[button->column][button->row]);
    // Months are added in the order of `months`. Each AccountMonth is moved out, since `gathered`
    // is not used again.
    for (AccountMonth& month : gathered) builder.AddGathered(std::move(month));
    return std::move(builder).Finish();
}

std::vector<BooksMonth> MonthsOf(const Period& period) {
    std::vector<BooksMonth> months;
    // Every month of the period is read for department 0.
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
    // A month text that does not parse falls back to a default-constructed YearMonth instead of
    // failing.
    const YearMonth shown = ParseIsoMonth(month).value_or(YearMonth{});
    std::vector<std::string> unreadable;
    const std::optional<Ledger> ledger = ButtonLedger(books, {{shown, 0}}, accountName, unreadable);
    if (ledger) WriteMonthLedgerText(*ledger, out);
    return ledger.has_value();
}

int RunHeadless(const CommandLine& options, const std::string& basicPath, std::ostream& out,
                std::ostream& err) {
    Books books(basicPath);
    // The account list is checked before any mode, so --accounts also stops with 2 when the list
    // cannot be read.
    if (ReportUnreadable(UnreadableAccountList(books), err)) return 2;
    if (options.accounts) {
        PrintAccountButtons(books.AccountButtons(), out);
        return 0;
    }
    // Without --ledger the name is empty, and it goes through the same checks as any other name.
    const std::string name = options.ledger.value_or("");
    // The window shows no ledger for a placeholder button, so neither does this.
    if (SameAccount(name, kInertAccountName)) {
        err << "mototyou: " << Say(Message::ButtonCannotBeClicked, {VisibleText(name)}) << '\n';
        return 2;
    }
    const std::optional<Period> period = PeriodOfOptions(options);
    // The single month is used only when no period was given: for example, --month 2024-05 alone
    // becomes the period from 2024-05 to 2024-05.
    const YearMonth month = ParseIsoMonth(options.month.value_or("")).value_or(YearMonth{});
    // The months are read once: to know they can be read, and for the ledger.
    std::vector<std::string> unreadable;
    const std::optional<Ledger> ledger =
        ButtonLedger(books, MonthsOf(period.value_or(Period{month, month})), name, unreadable);
    // Unreadable files are reported before the missing-button message, so a name that is not found
    // is only reported when every month could be read.
    if (ReportUnreadable(unreadable, err)) return 2;
    if (!ledger) {
        err << "mototyou: " << Say(Message::NoButtonNamed, {VisibleText(name)}) << '\n';
        return 2;
    }
    // The form follows whether --from and --to gave a period, not how many months the ledger
    // holds: a period of one month still prints in its period form.
    if (period) {
        WritePeriodLedgerText(*ledger, out, err);
    } else {
        WriteMonthLedgerText(*ledger, out);
    }
    return 0;
}
