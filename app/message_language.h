#pragma once

#include <functional>

#include "messages.h"

// The language the command line speaks (MessageLanguage): Japanese, the
// program's own, unless the user's locale asks for English.

// Reads one environment variable: its value, or nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The command line's language under the environment `lookup` reads: English
// when the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty
// names an English locale ("en" or "en_..."), else Japanese (C, POSIX and
// C.UTF-8 included), as a locale's messages are chosen.
MessageLanguage CommandLineLanguage(const EnvironmentLookup& lookup);

// The same under the process's environment.
MessageLanguage CommandLineLanguage();
