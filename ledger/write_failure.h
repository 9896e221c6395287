#pragma once

#include <string>

// Why a file written for the user (a PDF, a CSV) was not written.
struct WriteFailure {
    enum class Cause {
        System,           // a call failed with `errorNumber`
        Folder,           // a folder stands at the path
        Device,           // a device node stands at the path
        Fifo,             // a FIFO stands at the path
        Socket,           // a socket stands at the path
        NotRegularFile,   // something else that is no regular file
        CutShort,         // the file ended before its end: a write was cut short
        PdfNotMade,       // the PDF writer could not make the pages
        NoJapaneseFont,   // no face can draw the ledgers; `detail` names the packages
        NoCodePage,       // the cp932 code page is not available
        Unencodable,      // cp932 cannot hold `detail` ("U+2122 '™'") in `where`'s ledger
        UnencodableLine,  // cp932 cannot hold `detail` in the slip line `where` names
        OutlineNotAdded,  // the PDF's outline could not be added; `detail` says why
        BooksChanged,     // the books' files changed while the ledgers were read
        BooksFile,        // the path names `detail`, a file of the open books
        WriteProtected    // the user may not write the file the path names
    };
    Cause cause = Cause::System;
    int errorNumber = 0;
    std::string detail;
    // Where a character cp932 cannot hold stands: the account of the ledger
    // (Unencodable), or a slip line found ("振伝2014:05 の 3 行目",
    // UnencodableLine).
    std::string where;
};

// A failed call's failure.
WriteFailure SystemFailure(int errorNumber);

// Why the file was not written, as the window's Japanese sentences tell it
// after their first one: "。" and the reason, or the system's own text in
// brackets.
std::string WriteFailureReason(const WriteFailure& failure);

// One line telling the user, in the language the process speaks
// (messages.h), that the file at `path` was not written, why, and what to do
// about it. A full disk keeps the words "disk full"; a cause without a
// reason of ours gives the system's text.
std::string WriteFailureMessage(const std::string& path, const WriteFailure& failure);
