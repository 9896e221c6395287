#include "interrupt_cleanup.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

constexpr int kSlots = 8;
// The catchable signals whose default action ends the process, but for the
// real-time ones (SIGRTMIN to SIGRTMAX, known only at run time) and SIGXFSZ.
constexpr int kSignals[] = {SIGHUP,    SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                            SIGFPE,    SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
                            SIGSTKFLT, SIGXCPU, SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR,  SIGSYS};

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

// True while `signalNumber` has its default action: a handler of the
// program's own, or an ignored signal, is kept.
bool AtDefault(int signalNumber) {
    struct sigaction current {};
    sigaction(signalNumber, nullptr, &current);
    return current.sa_handler == SIG_DFL && (current.sa_flags & SA_SIGINFO) == 0;
}

// Calls `each` with every signal the handler removes the files on.
template <typename Each>
void ForEachEndingSignal(Each each) {
    for (const int signalNumber : kSignals) each(signalNumber);
    for (int signalNumber = SIGRTMIN; signalNumber <= SIGRTMAX; ++signalNumber) each(signalNumber);
}

void InstallHandlersOnce() {
    static const bool installed = [] {
        struct sigaction cleanup {};
        cleanup.sa_handler = RemoveAndRaise;
        sigemptyset(&cleanup.sa_mask);
        // While one handler runs, no other one starts over it.
        ForEachEndingSignal([&](int signalNumber) { sigaddset(&cleanup.sa_mask, signalNumber); });
        ForEachEndingSignal([&](int signalNumber) {
            if (AtDefault(signalNumber)) sigaction(signalNumber, &cleanup, nullptr);
        });
        if (AtDefault(SIGXFSZ)) signal(SIGXFSZ, SIG_IGN);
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
