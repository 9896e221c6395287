#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "write_failure.h"

// Where a file may be written.
struct OutputRules {
    // The open books' folder (ending in "/"): an output that names one of
    // their files (BooksFileAt) is refused. Empty for a file that belongs to
    // the books or the user's settings itself.
    std::string booksFolder;
    // A symbolic link at the path is replaced by the file itself and never
    // followed: for the program's own files in the books and the user's
    // settings, which are written where they are named and nowhere else.
    bool replaceLink = false;
};

// A file written for the user (a PDF, a CSV, the saved page setup), which
// appears whole or not at all: the bytes go to a temporary file beside the
// file the path names, which takes its place only on commit(). Paths are
// bytes, passed to the file system as they are.
//
// Only a regular file is ever replaced. A path that names a folder, a device,
// a FIFO or a socket (directly or through symbolic links) is refused before
// anything is created, and so is a file of the open books. Unless the rules
// replace it, a symbolic link stays a link: the file it names is what gets
// replaced, or created when it names nothing yet. A file the user may not
// write (opened for writing as the kernel lets the user, through the link
// if there is one) is refused as write-protected, as the shell refuses it. A
// replaced file keeps its permissions; a new one gets 0666 less the umask.
//
// While the temporary file exists, any signal that ends the process removes
// it before the process ends as the signal ends it (interrupt_cleanup.h).
class OutputFile {
  public:
    OutputFile(const std::string& path, const OutputRules& rules);
    // Removes the temporary file unless commit() put it in place.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Why the file cannot be written; nothing while all is well.
    const std::optional<WriteFailure>& failure() const { return failure_; }
    // The temporary file, for a writer that opens it by name; empty after an
    // error.
    const std::string& temporaryPath() const { return temporary_; }
    // Appends `bytes` to the temporary file; false (with failure()) when
    // they could not all be written.
    bool write(std::string_view bytes);
    // Puts the temporary file in place of the target; false (with failure())
    // when it could not, and the earlier file is then as it was.
    bool commit();

  private:
    bool fail(const WriteFailure& failure);
    void removeTemporary();

    OutputRules rules_;
    std::string target_;     // the regular file that is replaced or made
    std::string temporary_;  // beside it
    int descriptor_ = -1;
    int cleanupSlot_ = -1;
    bool targetExists_ = false;
    unsigned targetMode_ = 0;
    std::optional<WriteFailure> failure_;
};

// What a failed write's errno says, as a phrase: "disk full" for ENOSPC,
// the system's own text otherwise.
std::string WriteErrorText(int errorNumber);

// True when `bytes` are well-formed UTF-8.
bool IsUtf8(std::string_view bytes);
