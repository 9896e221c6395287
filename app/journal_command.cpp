#include "journal_command.h"

#include "books.h"
#include "command_text.h"
#include "journal_writer.h"
#include "message_language.h"
#include "month_books.h"
#include "period_options.h"
#include "visible_text.h"

namespace {

std::vector<BooksMonth> MonthsOf(const CommandLine& options) {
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
    return text.empty() ? "0" : text;
}

// The lines the notes are told in, in the command line's language.
std::string RenamedLine(const JournalNames::Change& change, MessageLanguage language) {
    const std::string listed = VisibleText(change.listed), written = VisibleText(change.written);
    return language == MessageLanguage::English
               ? "the account \"" + listed + "\" is written \"" + written + "\" in the journal"
               : "勘定科目「" + listed + "」は仕訳帳に「" + written + "」と書きました";
}

std::string EvenedLine(const UnbalancedSlip& slip, MessageLanguage language) {
    const std::string debit = AmountText(slip.counted.debit);
    const std::string credit = AmountText(slip.counted.credit);
    const std::string difference = AmountText(slip.Difference());
    return VisibleText(SlipNameText(slip)) +
           (language == MessageLanguage::English
                ? ": the ledgers count debits " + debit + " and credits " + credit +
                      "; the difference " + difference + " went to " + kSlipDifferenceAccount
                : ": 元帳の借方 " + debit + " と貸方 " + credit + " の差 " + difference + " を「" +
                      kSlipDifferenceAccount + "」に書きました");
}

std::string LeftOutLine(const UnbalancedSlip& slip, MessageLanguage language) {
    return VisibleText(SlipNameText(slip)) +
           (language == MessageLanguage::English
                ? ": an amount cannot be known; the slip is left out of the journal"
                : ": 金額が数えられないので仕訳帳に書きませんでした");
}

std::string UnknownOpeningLine(const std::string& account, MessageLanguage language) {
    return language == MessageLanguage::English
               ? "the carry-forward of " + VisibleText(account) +
                     " cannot be known; it is left out of the openings"
               : "「" + VisibleText(account) +
                     "」の繰越高が数えられないので開始仕訳に書きませんでした";
}

std::string WrittenLine(std::size_t transactions, const std::string& path,
                        MessageLanguage language) {
    return language == MessageLanguage::English
               ? std::to_string(transactions) + " transactions written to " + VisibleText(path)
               : "仕訳 " + std::to_string(transactions) + " 件を " + VisibleText(path) +
                     " に書きました";
}

void ReportNotes(const JournalExport& journal, MessageLanguage language, std::ostream& err) {
    for (const JournalNames::Change& change : journal.renamed) {
        err << "mototyou: " << RenamedLine(change, language) << '\n';
    }
    for (const UnbalancedSlip& slip : journal.evened) {
        err << "mototyou: " << EvenedLine(slip, language) << '\n';
    }
    for (const UnbalancedSlip& slip : journal.leftOut) {
        err << "mototyou: " << LeftOutLine(slip, language) << '\n';
    }
    for (const std::string& account : journal.unknownOpenings) {
        err << "mototyou: " << UnknownOpeningLine(account, language) << '\n';
    }
}

}  // namespace

int RunJournalCommand(const CommandLine& options, const std::string& basicPath, std::ostream& err) {
    Books books(basicPath);
    const std::vector<std::shared_ptr<const MonthBooks>> months = books.Months(MonthsOf(options));
    if (ReportUnreadable(BooksUnreadable(books, UnreadableFiles(months)), err)) return 2;
    const std::string path = AbsolutePath(options.journal.value_or(""));
    const JournalExport journal =
        WriteJournal(path, basicPath, months, ListedAccounts(books.AccountButtons()));
    if (journal.failure) {
        err << "mototyou: " << VisibleText(WriteFailureMessage(path, *journal.failure)) << '\n';
        return 2;
    }
    const MessageLanguage language = CommandLineLanguage();
    ReportNotes(journal, language, err);
    err << "mototyou: " << WrittenLine(journal.transactions, path, language) << '\n';
    return 0;
}
