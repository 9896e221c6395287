#include "consistency_check.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "account.h"
#include "account_buttons.h"
#include "account_list.h"
#include "carry_forward.h"
#include "data_paths.h"
#include "data_records.h"
#include "grobal.h"
#include "ledger_load.h"
#include "month_books.h"
#include "month_slips.h"
#include "record_stream.h"
#include "text_helpers.h"

namespace {

constexpr int kButtonsForAccounts = kAccountColumns * kAccountRows - 1;

std::vector<AccountRecord> ReadAccountList(const std::string& basicPath) {
    std::vector<AccountRecord> records;
    RecordStream stream(AccountListPath(basicPath));
    while (!stream.atEnd()) {
        std::optional<AccountRecord> record = ReadAccountRecord(stream);
        if (!record) break;
        records.push_back(std::move(*record));
    }
    return records;
}

bool IsAccountName(const std::string& name) {
    return !Trim(name).empty() && !SameAccount(name, kInertAccountName);
}

// "3件目": where the record at `index` (from 0) of a file stands.
std::string RecordText(std::size_t index) { return std::to_string(index + 1) + "件目"; }

// "12行目", or "12〜14行目" for the lines of a slip.
std::string LinesText(int first, int last) {
    const std::string lastLine = std::to_string(last) + "行目";
    return first == last ? lastLine : std::to_string(first) + "〜" + lastLine;
}

void CheckAccountList(const std::vector<AccountRecord>& records, std::vector<Finding>& findings) {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string where = "勘定科目 " + RecordText(i);
        const std::string& name = records[i].name;
        if (static_cast<int>(i) >= kButtonsForAccounts) {
            findings.push_back({kBeyondButtons, where, name});
        }
        if (IsAccountName(name) && !seen.insert(Trim(name)).second) {
            findings.push_back({kDuplicateAccount, where, name});
        }
    }
}

// Names of the account list, trimmed, as SameAccount compares them.
std::set<std::string> KnownNames(const std::vector<AccountRecord>& records) {
    std::set<std::string> names;
    for (const AccountRecord& record : records) names.insert(Trim(record.name));
    return names;
}

// Notes each account name that the list lacks once, at its first place.
class UnknownAccounts {
  public:
    explicit UnknownAccounts(std::set<std::string> known) : known_(std::move(known)) {}
    void Note(const std::string& name, const std::string& where) {
        const std::string trimmed = Trim(name);
        if (trimmed.empty() || known_.count(trimmed) > 0) return;
        const auto [entry, added] = firstPlace_.try_emplace(trimmed, where, 0);
        (void)added;
        ++entry->second.second;
    }
    void Report(std::vector<Finding>& findings) const {
        for (const auto& [name, place] : firstPlace_) {
            findings.push_back({kUnknownAccount, place.first,
                                name + "（" + std::to_string(place.second) + "箇所）"});
        }
    }

  private:
    std::set<std::string> known_;
    std::map<std::string, std::pair<std::string, int>> firstPlace_;
};

bool IsDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The ledger dates a posting by the last five characters of its date, "MM/DD".
void CheckDate(const std::string& date, const std::string& month, const std::string& where,
               std::vector<Finding>& findings) {
    const std::string monthDay = RightCharacters(date, 5);
    const std::string lineMonth = MidCharacters(monthDay, 1, 2);
    const std::string day = MidCharacters(monthDay, 4, 2);
    const bool dayInRange = IsDigits(day) && day.size() == 2 && day >= "01" && day <= "31";
    if (!dayInRange) {
        findings.push_back({kDayOutOfRange, where, "日付「" + date + "」"});
    } else if (lineMonth != month || MidCharacters(monthDay, 3, 1) != "/") {
        findings.push_back({kDateOutsideMonth, where, "日付「" + date + "」"});
    }
}

std::string AmountsText(double debit, double credit) {
    const auto text = [](double amount) {
        const std::string formatted = FormatAmount(amount);
        return formatted.empty() ? std::string("0") : formatted;
    };
    return "借方 " + text(debit) + " 貸方 " + text(credit);
}

void CheckSlips(const std::string& file, const std::string& fileName, const std::string& month,
                UnknownAccounts& unknown, std::vector<Finding>& findings) {
    // The slips as every ledger groups them.
    const MonthSlips slips(file, 0);
    int lineNumber = 0;
    for (std::size_t slip = 0; slip < slips.SlipCount(); ++slip) {
        const int firstLine = lineNumber + 1;
        double debit = 0, credit = 0;
        for (const SlipLine& line : slips.Lines(slip)) {
            ++lineNumber;
            const std::string where = fileName + " " + LinesText(lineNumber, lineNumber);
            CheckDate(line.date, month, where, findings);
            unknown.Note(line.debitAccount, where);
            unknown.Note(line.creditAccount, where);
            debit += ChangeSequence(line.debitAmount);
            credit += ChangeSequence(line.creditAmount);
        }
        if (debit != credit) {
            findings.push_back({kUnbalancedSlip, fileName + " " + LinesText(firstLine, lineNumber),
                                AmountsText(debit, credit)});
        }
    }
}

// The cumulative debit and credit totals of the account's ledger in the month
// of `books`, as the window shows them; a total that cannot be known counts
// as 0, as its mark would read.
std::pair<double, double> CumulativeTotals(const MonthBooks& books, YearMonth month,
                                           const std::string& name, int accountClass) {
    const LedgerTotals totals =
        BuildAccountLedger(books, month, 0, name, accountClass).cumulativeTotals;
    return {static_cast<double>(totals.debit.value_or(0)),
            static_cast<double>(totals.credit.value_or(0))};
}

bool MonthHasFiles(const std::string& basicPath, const std::string& monthText) {
    const std::string folder = YearFolderPath(basicPath, monthText);
    if (folder.empty()) return false;
    std::error_code error;
    return std::filesystem::exists(SlipFilePath(folder, monthText), error) ||
           std::filesystem::exists(CarryForwardFilePath(folder, monthText, ""), error);
}

// The record of `name` as the carry-forward row takes it: the first one.
std::pair<double, double> CarriedForward(const std::vector<CarryForwardRecord>& records,
                                         const std::string& name) {
    for (const CarryForwardRecord& record : records) {
        if (SameAccount(name, record.name)) {
            return {ParseLeadingNumber(record.debit), ParseLeadingNumber(record.credit)};
        }
    }
    return {0, 0};
}

void CheckCarryForwards(const std::string& basicPath, const std::string& monthText,
                        const std::vector<CarryForwardRecord>& carried, const std::string& fileName,
                        std::vector<Finding>& findings) {
    const YearMonth previousMonth = AddMonths(MonthOfText(monthText).value_or(YearMonth{}), -1);
    const std::string previous = MonthInForceText(previousMonth);
    if (MonthTextMonth(monthText) == "04" || !MonthHasFiles(basicPath, previous)) return;
    ButtonTables buttons;
    buttons.ColCount = kAccountColumns;
    buttons.RowCount = kAccountRows;
    ReadKamoku(basicPath, buttons);
    const MonthBooks books =
        ReadMonthBooksIn(YearFolderPath(basicPath, previous), LedgerMonth{previous, 0});
    for (const ButtonCell cell :
         AccountButtonsInOrder(buttons, ButtonWalk::Check, kInertAccountName)) {
        const std::string& name = buttons.ButtonName[cell.column][cell.row];
        const auto totals = CumulativeTotals(books, previousMonth, name,
                                             buttons.ButtonColor[cell.column][cell.row]);
        const auto forward = CarriedForward(carried, name);
        if (totals == forward) continue;
        findings.push_back({kCarryForwardMismatch, fileName + " " + name,
                            AmountsText(forward.first, forward.second) + "、" +
                                MidCharacters(previous, 1, 8) + "の累計は" +
                                AmountsText(totals.first, totals.second)});
    }
}

}  // namespace

std::vector<Finding> CheckMonth(const std::string& basicPath, const std::string& monthText) {
    std::vector<Finding> findings;
    const std::vector<AccountRecord> accounts = ReadAccountList(basicPath);
    CheckAccountList(accounts, findings);
    // The check only reads: it creates no folder.
    const std::string folder = YearFolderPath(basicPath, monthText);
    if (folder.empty()) return findings;

    UnknownAccounts unknown(KnownNames(accounts));
    const std::string slipFile = SlipFilePath(folder, monthText);
    const std::string slipName = std::filesystem::path(slipFile).filename().string();
    CheckSlips(slipFile, slipName, MonthTextMonth(monthText), unknown, findings);

    const std::string carryFile = CarryForwardFilePath(folder, monthText, "");
    const std::string carryName = std::filesystem::path(carryFile).filename().string();
    const std::vector<CarryForwardRecord> carried = ReadCarryForwardFile(carryFile);
    for (std::size_t i = 0; i < carried.size(); ++i) {
        unknown.Note(carried[i].name, carryName + " " + RecordText(i));
    }
    unknown.Report(findings);
    CheckCarryForwards(basicPath, monthText, carried, carryName, findings);
    return findings;
}
