/*
 * Runs --journal: it reads the requested months, refuses when files of the books cannot be read,
 * and writes the journal through WriteJournal. It then reports on err what the writer renamed,
 * evened, left out or could not open, followed by a count line. MonthsOf turns --from and --to, or
 * the single --month, into a list of department-0 months.
 */
#include "journal_command.h"

#include "books.h"
#include "command_text.h"
#include "journal_writer.h"
#include "messages.h"
#include "month_books.h"
#include "period_options.h"
#include "visible_text.h"

namespace {

std::vector<BooksMonth> MonthsOf(const CommandLine& options) {
    // The period from --from and --to wins. Otherwise the --month becomes a one-month period, and
    // a month that does not parse becomes a default-constructed YearMonth.
    const YearMonth month = ParseIsoMonth(options.month.value_or("")).value_or(YearMonth{});
    std::vector<BooksMonth> months;
    for (const YearMonth each :
         PeriodMonths(PeriodOfOptions(options).value_or(Period{month, month}))) {
        months.push_back({each, 0});
    }
    return months;
}

// "1,000", "0" for zero, the overflow mark when unknown.
std::string AmountText(Yen yen) {
    const std::string text = YenTotal(yen);
    // This keeps every amount field of the message filled, even when a side counts to zero.
    return text.empty() ? "0" : text;
}

void ReportNotes(const JournalExport& journal, std::ostream& err) {
    // Notes go out in a fixed order: renamed accounts, evened slips, slips left out, then unknown
    // openings, with one line for each item.
    for (const JournalNames::Change& change : journal.renamed) {
        err << "mototyou: "
            << Say(Message::JournalRenamed,
                   {VisibleText(change.listed), VisibleText(change.written)})
            << '\n';
    }
    for (const UnbalancedSlip& slip : journal.evened) {
        // The message gives the counted debit and credit, their difference and the account that
        // took it.
        err << "mototyou: "
            << Say(Message::JournalEvened,
                   {VisibleText(SlipNameText(slip)), AmountText(slip.counted.debit),
                    AmountText(slip.counted.credit), AmountText(slip.Difference()),
                    kSlipDifferenceAccount})
            << '\n';
    }
    for (const UnbalancedSlip& slip : journal.leftOut) {
        err << "mototyou: " << Say(Message::JournalLeftOut, {VisibleText(SlipNameText(slip))})
            << '\n';
    }
    for (const std::string& account : journal.unknownOpenings) {
        err << "mototyou: " << Say(Message::JournalUnknownOpening, {VisibleText(account)}) << '\n';
    }
}

}  // namespace

int RunJournalCommand(const CommandLine& options, const std::string& basicPath, std::ostream& err) {
    Books books(basicPath);
    const std::vector<std::shared_ptr<const MonthBooks>> months = books.Months(MonthsOf(options));
    // This check comes before the output path is resolved or anything is written, so unreadable
    // books leave no file behind.
    if (ReportUnreadable(BooksUnreadable(books, UnreadableFiles(months)), err)) return 2;
    // The absolute path is used for writing and for both messages, so the user sees where the file
    // went whatever the working folder was.
    const std::string path = AbsolutePath(options.journal.value_or(""));
    const JournalExport journal =
        WriteJournal(path, basicPath, months, ListedAccounts(books.AccountButtons()));
    // After a failure the notes are not printed, since no journal exists for them to describe.
    if (journal.failure) {
        err << "mototyou: " << VisibleText(WriteFailureMessage(path, *journal.failure)) << '\n';
        return 2;
    }
    ReportNotes(journal, err);
    // The success line also goes to err, which keeps any standard output free of messages.
    err << "mototyou: "
        << Say(Message::JournalWritten, {std::to_string(journal.transactions), VisibleText(path)})
        << '\n';
    return 0;
}
