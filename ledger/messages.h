#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>

// Every message the program says on the command line, in each language it
// speaks, and the window's texts for the same failures (a file not written,
// a print queue that refuses). One table per language holds them all
// (messages_japanese.cpp, messages_english.cpp), in the order of `Message`;
// the build fails when a table lacks a message or holds one out of place, so
// no message exists in one language only. A message's text marks what fills
// it as {1}, {2}, ...
//
// To add a message: name it below, where it belongs, and add its row at the
// same place in both tables.

enum class MessageLanguage { Japanese, English };

enum class Message {
    // --- Options: what is wrong with the arguments ---------------------------
    OptionNeedsValue,  // {1} option, {2} what it needs (a Value... message)
    ValueFolder,       // what an option needs: ...
    ValueWord,
    ValueMonth,
    ValueAccountName,
    ValueFileName,
    ValuePrintQueue,
    ValuePrintChoice,
    ValueEncoding,
    ValueDateRange,
    ValueAmountRange,
    ValueDepartment,
    OptionGivenTwice,  // {1} option
    UnknownOption,     // {1} argument
    ModesCombined,     // {1} {2} modes
    ModeNeedsMonth,    // {1} mode
    MonthOnlyWithModes,
    PrintOnlyWithModes,
    EncodingOnlyWithCsv,
    MonthlyOnlyWithTrialBalance,
    UnknownEncoding,  // {1} encoding
    MalformedMonth,   // {1} text
    MonthWithPeriod,
    FromNeedsTo,
    ToNeedsFrom,
    PeriodOnlyWithModes,
    PeriodEndsBeforeStart,  // {1} from {2} to
    PeriodCrossesApril,     // {1} from {2} to
    SearchNeedsMonth,       // {1} option
    SearchMonthsBackwards,  // {1} from {2} to
    MalformedDateRange,     // {1} text
    MalformedAmountRange,   // {1} text
    DateRangeBackwards,     // {1} text
    AmountRangeBackwards,   // {1} text
    DepartmentOutOfRange,   // {1} text
    SearchOnlyOption,       // {1} option
    MalformedWord,          // {1} word
    BaseNamesNoFolder,      // {1} folder
    // --- The books and the accounts ------------------------------------------
    NoBooksIn,  // {1} folder
    NoBooksFolderFound,
    NoBooksFolderChosen,
    ButtonCannotBeClicked,  // {1} name
    NoButtonNamed,          // {1} name
    CannotRead,             // {1} file {2} why (a Read... message or the system's text)
    ReadFolder,
    ReadFifo,
    ReadSocket,
    ReadDevice,
    ReadNotRegularFile,
    ReadTooLarge,  // {1} size (ByteCount, or in KiB or MiB)
    ByteCount,     // {1} bytes
    ReadLinkNamesNothing,
    CarryForwardBreak,        // {1} month {2} account {3} the period's first month
    PeriodMonthWithoutBooks,  // {1} month
    // --- What a mode did -----------------------------------------------------
    OneLedger,
    Ledgers,  // {1} count
    OnePage,
    Pages,                  // {1} count
    PeriodOfMonths,         // {1} first {2} last month
    CsvWritten,             // {1} ledgers {2} file
    CsvNothingToWrite,      // {1} month or period
    PdfWritten,             // {1} ledgers {2} pages {3} file
    PdfNothingToPrint,      // {1} month or period
    QueueSent,              // {1} ledgers {2} pages {3} queue
    QueueNothingToPrint,    // {1} month or period
    OutputNotWritten,       // {1} why
    JournalWritten,         // {1} transactions {2} file
    JournalRenamed,         // {1} the account as listed {2} as written
    JournalEvened,          // {1} slip {2} debits {3} credits {4} difference {5} account
    JournalLeftOut,         // {1} slip
    JournalUnknownOpening,  // {1} account
    // --- The program's own parts ---------------------------------------------
    NoDisplay,
    NoSuchPlatform,           // {1} platform
    CannotOpenDisplay,        // {1} display
    CannotOpenEitherDisplay,  // {1} X display {2} Wayland display
    PlatformFailed,           // {1} platform
    CannotLoadLibrary,        // {1} why
    LibraryLacks,             // {1} library {2} symbol
    // --- A file not written --------------------------------------------------
    WriteFailedBecause,  // {1} file {2} why {3} what to do
    WriteFailedSystem,   // {1} file {2} the system's text {3} what to do
    WriteNoSuchFolder,
    WriteNoPermission,
    WriteReadOnly,
    WriteFileSizeLimit,
    WriteDiskFull,
    WriteFolderThere,
    WriteDeviceThere,
    WriteFifoThere,
    WriteSocketThere,
    WriteNotRegularThere,
    WriteCutShort,
    WritePdfNotMade,
    WriteNoJapaneseFont,
    WriteNoCodePage,
    WriteUnencodable,      // {1} account {2} character
    WriteUnencodableLine,  // {1} line {2} character
    WriteBooksChanged,
    WriteBooksFileThere,  // {1} the books' file
    WriteProtected,
    WriteOutlineNotAdded,  // {1} why
    AdviseAnotherPlace,
    AdviseAnotherName,
    AdviseCheckFolder,
    AdviseCheckFolderPermission,
    AdviseCheckLimit,
    AdviseFreeSpace,
    AdviseCheckSpaceAndLimit,
    AdviseInstall,  // {1} packages
    AdviseUtf8,
    AdviseUtf8OrMend,
    AdviseAfterEntry,
    AdviseCheckFilePermission,
    AdviseWriteAgain,
    PdfEndsBadly,
    PdfHasNoPages,
    OutlineNotWritten,
    // --- Printing ------------------------------------------------------------
    PrintStoppedAtOnce,
    PrintStoppedAfter,  // {1} ledgers printed
    QueueNotFound,      // {1} queue {2} the queues there are
    NoQueues,
    KnownQueues,        // {1} names
    QueueRefuses,       // {1} queue
    QueueDidNotTake,    // {1} queue {2} the scheduler's reason (SchedulerReason)
    JobCancelled,       // {1} queue {2} job {3} the scheduler's reason
    JobAborted,         // {1} queue {2} job {3} the scheduler's reason
    SchedulerReason,    // {1} reason
    QueueNotAnswering,  // {1} queue
    // --- mototyou-demo -------------------------------------------------------
    DemoWrote,      // {1} accounts {2} months {3} first {4} last month {5} lines {6} folder
    DemoBadOption,  // {1} arguments
    DemoUnexpectedArgument,  // {1} argument
    DemoNoFolder,
    DemoCannotWrite,  // {1} file
};

inline constexpr std::size_t kMessageCount = static_cast<std::size_t>(Message::DemoCannotWrite) + 1;

struct MessageText {
    Message message;
    const char* text;
};

// Whether `table` holds every message once, in the order of `Message`.
constexpr bool InMessageOrder(std::span<const MessageText> table) {
    if (table.size() != kMessageCount) return false;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].message != static_cast<Message>(i) || table[i].text == nullptr) return false;
    }
    return true;
}

// The tables, each in the order of `Message`.
std::span<const MessageText> JapaneseMessages();
std::span<const MessageText> EnglishMessages();

// The language the process speaks from now on: the command line's modes set
// the one the user's locale asks for; the window leaves it Japanese.
void SpeakMessages(MessageLanguage language);
MessageLanguage MessagesLanguage();

// `message` in `language`, {1}, {2}, ... filled with `fill` in order.
std::string SayIn(MessageLanguage language, Message message,
                  std::initializer_list<std::string> fill = {});
// The same in the language the process speaks.
std::string Say(Message message, std::initializer_list<std::string> fill = {});
