/*
 * Picks the command line's language from the locale variables, read through a lookup function so
 * the choice can be made without touching the process environment.
 */
#include "message_language.h"

#include <cstdlib>
#include <string_view>

namespace {

// The locale that names the messages' language; empty when none is set.
std::string_view MessagesLocale(const EnvironmentLookup& lookup) {
    // The first of these that is set and not empty wins. For example, LC_ALL="" with
    // LANG=en_US.UTF-8 gives English.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookup(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

}  // namespace

MessageLanguage CommandLineLanguage(const EnvironmentLookup& lookup) {
    const std::string_view locale = MessagesLocale(lookup);
    // "en_GB.UTF-8" matches by its prefix, while "en.UTF-8" or "english" does not and gives
    // Japanese.
    const bool english = locale == "en" || locale.starts_with("en_");
    return english ? MessageLanguage::English : MessageLanguage::Japanese;
}

MessageLanguage CommandLineLanguage() {
    return CommandLineLanguage([](const char* name) { return std::getenv(name); });
}
