#pragma once

#include <ostream>
#include <streambuf>
#include <string>

// The text modes' standard output, every write of it checked: a full disk, a
// closed descriptor or a broken device is remembered at the first failed
// write, after which the rest is dropped and the stream goes bad, so that a
// caller can stop early and the program can say why.
class CheckedOutput : public std::streambuf {
  public:
    explicit CheckedOutput(int descriptor) : descriptor_(descriptor) {
        setp(buffer_, buffer_ + sizeof buffer_);
    }
    // Why a write failed ("disk full", "Bad file descriptor"); empty while
    // every byte has been written.
    const std::string& error() const { return error_; }

  protected:
    int_type overflow(int_type character) override;
    int sync() override;

  private:
    bool Drain();

    int descriptor_;
    char buffer_[1 << 16];
    std::string error_;
};

// Flushes `out` (over `output`) and turns a failed write into the exit
// status 2 with "cannot write the output: REASON" on `err`; else `status`.
int FinishOutput(std::ostream& out, const CheckedOutput& output, int status, std::ostream& err);
