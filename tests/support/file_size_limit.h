#pragma once

#include <signal.h>
#include <sys/resource.h>

// While it lives, no regular file this process writes can grow beyond
// `bytes`: a write past the limit fails with EFBIG (SIGXFSZ is ignored
// meanwhile, so the process goes on). Unlike a read-only folder this stops
// root too, so a test can make a save fail half-way wherever it runs.
// Keep its scope to the write under test: it holds for every thread.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &savedAction_);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes < saved_.rlim_max ? bytes : saved_.rlim_max;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        sigaction(SIGXFSZ, &savedAction_, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    struct sigaction savedAction_ {};
};
