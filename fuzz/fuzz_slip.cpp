// The slip reader: any bytes as the month's 振伝 file, grouped into slips for
// the whole company and for a department, and turned into one account's
// ledger rows and sorted grid. The month reader that keeps the lines as
// stored must group them exactly as the slip reader does, and find the
// slips that name the account.

#include <cmath>
#include <optional>

#include "account.h"
#include "amount_text.h"
#include "fuzz_support.h"
#include "ledger.h"
#include "ledger_columns.h"
#include "ledger_view.h"
#include "month_slips.h"
#include "slip_reader.h"
#include "text_helpers.h"

namespace {

bool NamesAccount(const Slip& slip, const std::string& account) {
    for (const SlipLine& line : slip.lines) {
        if (SameAccount(account, line.debitAccount) || SameAccount(account, line.creditAccount)) {
            return true;
        }
    }
    return false;
}

// The shortcut every reader takes for an amount written plainly reads what
// the full reading does, the sign of a zero included.
void CheckPlainAmount(const std::string& text) {
    const std::optional<double> plain = PlainAmountNumber(text);
    if (!plain) return;
    const double read = ChangeSequence(text);
    Check(*plain == read && std::signbit(*plain) == std::signbit(read),
          "a plain amount reads otherwise than in full");
}

// The month reader against the slip reader: the same slips, and the slips
// naming `account` found among them.
void CheckMonthSlips(std::string_view bytes, int departmentIndex, const std::vector<Slip>& slips,
                     const std::string& account) {
    const MonthSlips month = MonthSlips::FromBytes(bytes, departmentIndex);
    Check(month.SlipCount() == slips.size(), "the month reader finds another number of slips");
    std::vector<std::size_t> naming;
    for (std::size_t i = 0; i < slips.size(); ++i) {
        Check(month.Lines(i) == slips[i].lines, "the month reader groups other lines");
        Check(month.OtherDepartment(i) == slips[i].otherDepartment,
              "the month reader marks departments otherwise");
        if (NamesAccount(slips[i], account)) naming.push_back(i);
    }
    Check(month.SlipsNaming(account) == naming, "the month reader finds other slips naming it");
}

// The debit account of the first line, whose ledger the harness then builds.
std::string FirstDebitAccount(std::string_view bytes, int departmentIndex) {
    RecordStream stream = RecordStream::FromBytes(bytes);
    std::vector<Slip> slips;
    while (auto slip = ReadSlip(stream, departmentIndex)) {
        Check(!slip->lines.empty(), "an empty slip");
        for (const SlipLine& line : slip->lines) {
            CheckPlainAmount(line.debitAmount.text());
            CheckPlainAmount(line.creditAmount.text());
        }
        slips.push_back(std::move(*slip));
    }
    Check(stream.atEnd(), "slips stopped before the end of the file");
    const std::string first = slips.empty() ? "" : slips.front().lines.front().debitAccount;
    CheckMonthSlips(bytes, departmentIndex, slips, first);
    return first;
}

void BuildLedger(const FuzzBooks& books, const std::string& account, int accountClass) {
    CellTable records(1, kLastLedgerColumn);
    CellTable cells(1, kLastLedgerColumn);
    std::string kari, kasi, allKari, allKasi;
    LedgerView view{cells, kari, kasi, allKari, allKasi};
    ShowMonthLedger(view, records, books, account, accountClass);
    int placed = 0;
    while (!cells.at(placed + 2, kDescriptionColumn).empty()) ++placed;
    int read = 0;
    while (!records.at(read + 1, kDescriptionColumn).empty()) ++read;
    Check(placed == read, "the grid holds another number of postings than were read");
    CheckLedgerCells(cells, accountClass);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzBooks books;
    const std::string_view bytes = InputBytes(data, size);
    FirstDebitAccount(bytes, 1);
    const std::string account = FirstDebitAccount(bytes, 0);
    books.slips(bytes);
    for (const int accountClass : {1, 2}) BuildLedger(books, account, accountClass);
    return 0;
}
