#include "interrupt_cleanup.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

constexpr int kSlots = 8;
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The handler reads these, so they are plain fixed storage: no allocation,
// and a slot is marked used only once its path is complete.
char gPaths[kSlots][PATH_MAX];
volatile sig_atomic_t gUsed[kSlots];

// Only unlink, sigaction and raise: all async-signal-safe.
extern "C" void RemoveAndRaise(int signalNumber) {
    const int savedErrno = errno;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (gUsed[slot]) unlink(gPaths[slot]);
    }
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signalNumber, &fallback, nullptr);
    errno = savedErrno;
    // Blocked until the handler returns, then ends the process.
    raise(signalNumber);
}

void InstallHandlersOnce() {
    static const bool installed = [] {
        for (const int signalNumber : kSignals) {
            struct sigaction current {};
            sigaction(signalNumber, nullptr, &current);
            // A handler of the program's own, or an ignored signal, is kept.
            if (current.sa_handler != SIG_DFL || (current.sa_flags & SA_SIGINFO) != 0) continue;
            struct sigaction cleanup {};
            cleanup.sa_handler = RemoveAndRaise;
            sigemptyset(&cleanup.sa_mask);
            for (const int other : kSignals) sigaddset(&cleanup.sa_mask, other);
            sigaction(signalNumber, &cleanup, nullptr);
        }
        return true;
    }();
    (void)installed;
}

}  // namespace

int RemoveOnInterrupt(const char* path) {
    const std::size_t length = std::strlen(path);
    if (length >= PATH_MAX) return -1;
    InstallHandlersOnce();
    for (int slot = 0; slot < kSlots; ++slot) {
        if (gUsed[slot]) continue;
        std::memcpy(gPaths[slot], path, length + 1);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        gUsed[slot] = 1;
        return slot;
    }
    return -1;
}

void ForgetOnInterrupt(int slot) {
    if (slot >= 0 && slot < kSlots) gUsed[slot] = 0;
}
