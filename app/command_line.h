#pragma once

#include <optional>
#include <string>
#include <vector>

// Options of the mototyou command line. Without a mode (--accounts, --ledger,
// --pdf, --csv or --check) the window opens.
struct CommandLine {
    std::string base;                   // --base DIR: the base folder instead of the executable's
    bool accounts = false;              // --accounts: list the account buttons
    std::optional<std::string> month;   // --month YYYY-MM: the month of the mode
    std::optional<std::string> ledger;  // --ledger NAME: print that account's ledger
    // --pdf FILE: print the month's ledgers into a PDF file.
    std::optional<std::string> pdf = std::nullopt;
    // --print posted|all|NAME: which ledgers --pdf or --csv writes.
    std::optional<std::string> print = std::nullopt;
    // --csv FILE: write the month's ledgers into a CSV file.
    std::optional<std::string> csv = std::nullopt;
    // --encoding utf-8|cp932: how --csv stores its text.
    std::optional<std::string> encoding = std::nullopt;
    // --from YYYY-MM --to YYYY-MM: the months of --ledger, --pdf or --csv
    // instead of --month (period_options.h).
    std::optional<std::string> from = std::nullopt;
    std::optional<std::string> to = std::nullopt;
    // --check: list what is inconsistent in the month's files.
    bool check = false;
    // Qt's -platform was given: Qt picks the display.
    bool platformChosen = false;
    // --help or -h: print how to call the program; --version: print its version.
    bool help = false;
    bool version = false;
};

struct ParsedCommandLine {
    CommandLine options;
    std::string error;  // one line saying what is wrong; empty when none
};

// Reads the arguments after the program name, passing over Qt's own options
// (qt_options.h), which QApplication takes. The modes exclude each other;
// --ledger, --pdf and --csv need --month or a period (--from and --to,
// period_options.h), --check needs --month, four digits, "-" and a month 01 to
// 12; --print needs --pdf or --csv, --encoding needs --csv. --help and
// --version go before everything else but a malformed option.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// How to call the program, for --help: the calls, then each option.
std::string UsageText();

// "2014-05", as the command line has checked it, as the date label shows it.
std::string MonthTextOfOption(const std::string& month);

// True for the modes that write their result as text on stdout (--accounts,
// --ledger and --check); they need no Qt.
bool PrintsText(const CommandLine& options);
