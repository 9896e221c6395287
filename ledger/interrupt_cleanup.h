#pragma once

// Temporary files that SIGINT, SIGTERM or SIGHUP must not leave behind. The
// handlers remove the files registered at the moment the signal arrives, put
// the signal's default action back and raise it again, so the process ends
// with the status that signal gives. A signal the process ignores (as under
// nohup) stays ignored.

// Registers `path` for removal; returns the slot to release, or -1 when no
// slot is free or the path is too long to keep (the file is then not removed
// on a signal).
int RemoveOnInterrupt(const char* path);

// Forgets the file of `slot` (once it has been renamed or removed).
void ForgetOnInterrupt(int slot);
