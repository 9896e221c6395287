#pragma once

#include <optional>
#include <string>
#include <vector>

// Options of the mototyou command line. Without a mode (--accounts, --ledger,
// --pdf, --printer, --csv, --check, --search, --trial-balance or --journal)
// the window opens.
struct CommandLine {
    std::string base;                   // --base DIR: the base folder instead of the executable's
    bool accounts = false;              // --accounts: list the account buttons
    std::optional<std::string> month;   // --month YYYY-MM: the month of the mode
    std::optional<std::string> ledger;  // --ledger NAME: print that account's ledger
    // --pdf FILE: print the month's ledgers into a PDF file.
    std::optional<std::string> pdf = std::nullopt;
    // --print posted|all|NAME: which ledgers --pdf, --printer or --csv writes.
    std::optional<std::string> print = std::nullopt;
    // --printer QUEUE: print the month's ledgers on that system print queue.
    std::optional<std::string> printer = std::nullopt;
    // --csv FILE: write the month's ledgers into a CSV file.
    std::optional<std::string> csv = std::nullopt;
    // --encoding utf-8|cp932: how --csv stores its text.
    std::optional<std::string> encoding = std::nullopt;
    // --from YYYY-MM --to YYYY-MM: the months of --ledger, --pdf or --csv
    // instead of --month (period_options.h), or the months --search reads.
    std::optional<std::string> from = std::nullopt;
    std::optional<std::string> to = std::nullopt;
    // --check: list what is inconsistent in the month's files.
    bool check = false;
    // --trial-balance: print the trial balance of the month or the period;
    // with --monthly, each month's closing balances (trial_balance_command.h).
    bool trialBalance = false;
    bool monthly = false;
    // --journal FILE: write the month's or the period's books as a journal
    // for plain-text accounting tools (journal_command.h).
    std::optional<std::string> journal = std::nullopt;
    // Qt's -platform was given: Qt picks the display.
    bool platformChosen = false;
    // --help or -h: print how to call the program; --version: print its version.
    bool help = false;
    bool version = false;
    // --search: the slip lines of the months --from to --to that meet the
    // conditions below, each optional (search_command.h).
    bool search = false;
    std::optional<std::string> date = std::nullopt;        // --date A..B
    std::optional<std::string> amount = std::nullopt;      // --amount MIN..MAX
    std::optional<std::string> account = std::nullopt;     // --account NAME
    std::optional<std::string> department = std::nullopt;  // --department N
    std::vector<std::string> text = {};                    // --text WORD, repeatable
};

struct ParsedCommandLine {
    CommandLine options;
    std::string error;  // one line saying what is wrong; empty when none
};

// Reads the arguments after the program name, passing over Qt's own options
// (qt_options.h), which QApplication takes. The modes exclude each other;
// --ledger, --pdf, --csv, --trial-balance and --journal need --month or a
// period (--from and --to, period_options.h), --printer and --check need
// --month, four digits, "-" and a month 01 to 12; --print needs --pdf,
// --printer or --csv, --encoding needs --csv, --monthly needs
// --trial-balance; --search and its options are checked by
// SearchOptionsError. An
// option that takes a value may be given once, but --text as often as
// wanted. --help and
// --version go before everything else but a malformed option.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// True for the modes that need no Qt: those that write their result as text
// on stdout (--accounts, --ledger, --check, --search and --trial-balance)
// and --journal.
bool PrintsText(const CommandLine& options);
