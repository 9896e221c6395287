/*
 * Runs a mode that writes ledgers on those --print selects, after reporting anything that cannot
 * be read. It reads the books, works out the --month or the --from/--to period, lets ChooseLedgers
 * pick the ledgers, and passes them with a label to the mode callback, whose result becomes the
 * exit status.
 */
#include "chosen_ledgers_mode.h"

#include <optional>
#include <sstream>

#include "books.h"
#include "command_text.h"
#include "ledger_choice.h"
#include "messages.h"
#include "period_options.h"

int RunOnChosenLedgers(const CommandLine& options, const std::string& basicPath, std::ostream& err,
                       const ChosenLedgersMode& mode) {
    Books books(basicPath);
    const std::optional<Period> period = PeriodOfOptions(options);
    const YearMonth month = ParseIsoMonth(options.month.value_or("")).value_or(YearMonth{});
    // Without a period the covered range is the single --month, e.g. 2014-05 to 2014-05; a month
    // that does not parse becomes a default YearMonth.
    const Period covered = period.value_or(Period{month, month});
    // Files that cannot be read are told before a --print that names nothing.
    std::ostringstream choiceError;
    const std::optional<LedgerSelection> selection =
        ChooseLedgers(options.print, books.AccountButtons(), covered, choiceError);
    // A refused choice still builds ChosenLedgers on an empty selection, so files that cannot be
    // read are reported before the choice error.
    ChosenLedgers chosen(books, selection.value_or(LedgerSelection{covered, {}, {}, 0}),
                         period ? LedgerForm::Period : LedgerForm::Month);
    std::vector<std::string> unreadable = chosen.Unreadable();
    if (!books.AccountListError().empty()) {
        // The account list's error goes ahead of the month files' errors.
        unreadable.insert(unreadable.begin(), books.AccountListError());
    }
    if (ReportUnreadable(unreadable, err)) return 2;
    if (!selection) {
        err << choiceError.str();
        return 2;
    }
    // The label is the period message from --from and --to, or the --month text as given.
    return mode(chosen, period ? Say(Message::PeriodOfMonths, {*options.from, *options.to})
                               : options.month.value_or(""));
}
