#pragma once

// Temporary files that no signal ending the process may leave behind. Every
// catchable signal whose default action ends the process (SIGINT, SIGTERM,
// SIGHUP, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1 and the rest, the real-time
// signals included) gets a handler that removes the files registered at the
// moment it arrives, puts the signal's default action back and raises it
// again, so the process ends with the status that signal gives. A signal the
// process ignores (as under nohup) or handles itself stays so.
//
// SIGXFSZ is ignored instead: a write beyond the file-size limit (ulimit -f)
// then fails with EFBIG, which the writer tells, rather than ending the
// process.

// Registers `path` for removal; returns the slot to release, or -1 when no
// slot is free or the path is too long to keep (the file is then not removed
// on a signal).
int RemoveOnInterrupt(const char* path);

// Forgets the file of `slot` (once it has been renamed or removed).
void ForgetOnInterrupt(int slot);
