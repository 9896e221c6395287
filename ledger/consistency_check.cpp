#include "consistency_check.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "account.h"
#include "account_buttons.h"
#include "account_list.h"
#include "books.h"
#include "carry_forward.h"
#include "data_paths.h"
#include "data_records.h"
#include "grobal.h"
#include "ledger_builder.h"
#include "month_books.h"
#include "month_slips.h"
#include "month_titles.h"
#include "record_stream.h"
#include "slip_rows.h"
#include "text_helpers.h"
#include "year_end_rollover.h"

namespace {

constexpr int kButtonsForAccounts = kAccountColumns * kAccountRows - 1;

// Where the checks put what they find; it goes on to the caller at once.
class Findings {
  public:
    explicit Findings(const std::function<void(const Finding&)>& each) : each_(each) {}
    void push_back(const Finding& finding) { each_(finding); }

  private:
    const std::function<void(const Finding&)>& each_;
};

std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

void NoteUnreadable(const MonthFile& file, Findings& findings) {
    if (!file.error.empty()) findings.push_back({kUnreadableFile, FileName(file.path), file.error});
}

std::vector<AccountRecord> ReadAccountList(const Books& books, Findings& findings) {
    std::string error;
    std::vector<AccountRecord> records = books.AccountRecords(error);
    if (!error.empty()) {
        findings.push_back({kUnreadableFile, FileName(AccountListPath(books.basicPath())), error});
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

void CheckAccountList(const std::vector<AccountRecord>& records, Findings& findings) {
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
    void Note(const std::string& name, const std::string& where,
              std::optional<SlipPlace> slip = std::nullopt) {
        const std::string trimmed = Trim(name);
        if (trimmed.empty() || known_.count(trimmed) > 0) return;
        const auto [entry, added] = firstPlace_.try_emplace(trimmed, Place{where, slip, 0});
        (void)added;
        ++entry->second.count;
    }
    void Report(Findings& findings) const {
        for (const auto& [name, place] : firstPlace_) {
            findings.push_back({kUnknownAccount, place.where,
                                name + "（" + std::to_string(place.count) + "箇所）", place.slip});
        }
    }

  private:
    struct Place {
        std::string where;
        std::optional<SlipPlace> slip;
        int count;
    };
    std::set<std::string> known_;
    std::map<std::string, Place> firstPlace_;
};

// The ledger dates a posting by the last five characters of its date, "MM/DD",
// and sorts it by the day its date names.
void CheckDate(const std::string& date, YearMonth month, const std::string& where,
               const SlipPlace& slip, Findings& findings) {
    const std::string monthDay = RightCharacters(date, 5);
    if (!DayOfSlipDate(date)) {
        findings.push_back({kDayOutOfRange, where, "日付「" + date + "」", slip});
    } else if (MidCharacters(monthDay, 1, 2) != ZeroSup(month.month, 2) ||
               MidCharacters(monthDay, 3, 1) != "/") {
        findings.push_back({kDateOutsideMonth, where, "日付「" + date + "」", slip});
    }
}

std::string AmountsText(double debit, double credit) {
    const auto text = [](double amount) {
        const std::string formatted = FormatAmount(amount);
        return formatted.empty() ? std::string("0") : formatted;
    };
    return "借方 " + text(debit) + " 貸方 " + text(credit);
}

// A slip as a bookkeeper finds it in the slip book: its date, its first
// 摘要 and its sums, "2014/06/02「入金」借方 300 貸方 100".
std::string SlipName(const std::vector<SlipLine>& lines, double debit, double credit) {
    const std::string date = lines.empty() ? std::string() : lines.front().date;
    return date + "「" + FirstDescription(lines) + "」" + AmountsText(debit, credit);
}

// The slips as the whole company's ledgers group them.
void CheckSlips(const MonthBooks& books, YearMonth month, UnknownAccounts& unknown,
                Findings& findings) {
    const std::string fileName = FileName(books.slipFile.path);
    NoteUnreadable(books.slipFile, findings);
    int lineNumber = 0;
    books.slips->ForEachSlip([&](std::size_t slipIndex, const std::vector<SlipLine>& lines) {
        double debit = 0, credit = 0;
        for (const SlipLine& line : lines) {
            debit += line.debitAmount.Number();
            credit += line.creditAmount.Number();
        }
        const std::string name = fileName + " " + SlipName(lines, debit, credit);
        const int firstLine = lineNumber + 1;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const SlipLine& line = lines[i];
            ++lineNumber;
            const std::string where = name + "（" + LinesText(lineNumber, lineNumber) + "）";
            const SlipPlace place{slipIndex, i};
            CheckDate(line.date, month, where, place, findings);
            unknown.Note(line.debitAccount, where, place);
            unknown.Note(line.creditAccount, where, place);
        }
        if (debit != credit) {
            findings.push_back(
                {kUnbalancedSlip, name + "（" + LinesText(firstLine, lineNumber) + "）",
                 "貸借差額 " + FormatAmount(std::abs(debit - credit)), SlipPlace{slipIndex, 0}});
        }
    });
}

// The cumulative debit and credit totals of the account's ledger in the month
// of `books`, as the window shows them; a total that cannot be known counts
// as 0, as its mark would read.
std::pair<double, double> CumulativeTotals(const std::shared_ptr<const MonthBooks>& books,
                                           const std::string& name, int accountClass) {
    const LedgerTotals totals = BuildLedger({books}, name, accountClass).months[0].cumulativeTotals;
    return {static_cast<double>(totals.debit.value_or(0)),
            static_cast<double>(totals.credit.value_or(0))};
}

// The record of `name` as the carry-forward row takes it: the first one.
std::pair<double, double> CarriedForward(const std::vector<CarryForwardRecord>& records,
                                         const std::string& name) {
    for (const CarryForwardRecord& record : records) {
        if (SameAccount(name, record.name)) {
            return {record.debit.Number(), record.credit.Number()};
        }
    }
    return {0, 0};
}

// Every account whose carry-forward differs from the cumulative totals of
// its ledger in `previous`, the month before.
void CompareWithPreviousTotals(const ButtonTables& buttons,
                               const std::shared_ptr<const MonthBooks>& previous,
                               const std::vector<CarryForwardRecord>& carried,
                               const std::string& fileName, Findings& findings) {
    for (const ButtonCell cell :
         AccountButtonsInOrder(buttons, ButtonWalk::Check, kInertAccountName)) {
        const std::string& name = buttons.ButtonName[cell.column][cell.row];
        const auto totals =
            CumulativeTotals(previous, name, buttons.ButtonColor[cell.column][cell.row]);
        const auto forward = CarriedForward(carried, name);
        if (totals == forward) continue;
        findings.push_back({kCarryForwardMismatch, fileName + " " + name,
                            AmountsText(forward.first, forward.second) + "、" +
                                MonthTitle(previous->month) + "の累計は" +
                                AmountsText(totals.first, totals.second),
                            std::nullopt, name});
    }
}

void CheckRollover(Books& books, const MonthBooks& april, const std::string& fileName,
                   Findings& findings) {
    std::shared_ptr<const MonthBooks> march = books.Month({AddMonths(april.month, -1), 0});
    if (!march->HasFiles()) march = nullptr;
    CheckYearEndRollover(march, april, ListedAccounts(books.AccountButtons(), ButtonWalk::Check),
                         fileName, [&](const Finding& finding) { findings.push_back(finding); });
}

// A file that cannot be read reads as empty, and every account would seem to
// differ: nothing is compared with what such a file would have given, and
// an unreadable file of the previous month is told here, as the current
// month's are where they are read.
void CheckCarryForwards(Books& books, YearMonth month, const MonthBooks& current,
                        const std::string& fileName, Findings& findings) {
    if (OpensFiscalYear(month) || !current.carryForwardFile.error.empty()) return;
    const std::shared_ptr<const MonthBooks> previous = books.Month({AddMonths(month, -1), 0});
    if (!previous->HasFiles()) return;
    if (!previous->Unreadable().empty()) {
        NoteUnreadable(previous->slipFile, findings);
        NoteUnreadable(previous->carryForwardFile, findings);
        return;
    }
    CompareWithPreviousTotals(books.AccountButtons(), previous, current.carryForwards, fileName,
                              findings);
}

}  // namespace

std::vector<Finding> CheckMonth(Books& books, YearMonth month) {
    std::vector<Finding> findings;
    CheckMonth(books, month, [&](const Finding& finding) { findings.push_back(finding); });
    return findings;
}

KeptFindings CheckMonthKeeping(Books& books, YearMonth month, std::size_t kept) {
    KeptFindings findings;
    CheckMonth(books, month, [&](const Finding& finding) {
        if (findings.first.size() < kept) findings.first.push_back(finding);
        ++findings.count;
    });
    return findings;
}

void CheckMonth(Books& books, YearMonth month, const std::function<void(const Finding&)>& each) {
    Findings findings(each);
    const std::vector<AccountRecord> accounts = ReadAccountList(books, findings);
    CheckAccountList(accounts, findings);
    if (books.FilesOf({month, 0}).yearFolder.empty()) return;

    const std::shared_ptr<const MonthBooks> monthBooks = books.Month({month, 0});
    const std::string carryName = FileName(monthBooks->carryForwardFile.path);
    // Without any file every account would seem to differ from the month
    // before; the one thing to say is that the month has no books.
    if (!monthBooks->HasFiles()) {
        findings.push_back({kNoBooks, MonthTitle(month), "この月の帳簿はありません"});
        return;
    }
    if (!monthBooks->slipFile.present) {
        findings.push_back(
            {kNoSlipFile, FileName(monthBooks->slipFile.path), "振替伝票のファイルがありません"});
    }

    UnknownAccounts unknown(KnownNames(accounts));
    CheckSlips(*monthBooks, month, unknown, findings);

    NoteUnreadable(monthBooks->carryForwardFile, findings);
    const std::vector<CarryForwardRecord>& carried = monthBooks->carryForwards;
    for (std::size_t i = 0; i < carried.size(); ++i) {
        unknown.Note(carried[i].name, carryName + " " + RecordText(i));
    }
    unknown.Report(findings);
    CheckCarryForwards(books, month, *monthBooks, carryName, findings);
    if (OpensFiscalYear(month)) CheckRollover(books, *monthBooks, carryName, findings);
}
