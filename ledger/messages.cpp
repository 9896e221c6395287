/*
 * Fills message texts from the per-language tables and holds the language that the whole process
 * speaks. gLanguage is atomic, so SpeakMessages and Say may run on different threads without a
 * data race on it.
 */
#include "messages.h"

#include <atomic>
#include <vector>

namespace {

std::atomic<MessageLanguage> gLanguage{MessageLanguage::Japanese};

// `text` with each {N} (N from 1 to 9) replaced by fill N; a mark without a
// fill stays as it is.
std::string Filled(const char* text, const std::vector<std::string>& fill) {
    std::string filled;
    for (const char* at = text; *at != '\0'; ++at) {
        // The && stops at the terminating '\0': if at[1] is '\0' it fails the digit test, so at[2]
        // is never read past the end.
        const bool mark = at[0] == '{' && at[1] >= '1' && at[1] <= '9' && at[2] == '}';
        const std::size_t index = mark ? static_cast<std::size_t>(at[1] - '1') : 0;
        // A mark whose fill is missing is copied as text. For example, "{2}" with only one fill
        // stays "{2}".
        if (mark && index < fill.size()) {
            filled += fill[index];
            // This skips the digit and the closing brace; the loop's ++at then steps past the
            // brace.
            at += 2;
        } else {
            filled += *at;
        }
    }
    return filled;
}

}  // namespace

void SpeakMessages(MessageLanguage language) { gLanguage = language; }

MessageLanguage MessagesLanguage() { return gLanguage; }

std::string SayIn(MessageLanguage language, Message message,
                  std::initializer_list<std::string> fill) {
    const std::span<const MessageText> table =
        language == MessageLanguage::English ? EnglishMessages() : JapaneseMessages();
    // Indexing by the enum value relies on each table keeping the order that InMessageOrder
    // checks.
    return Filled(table[static_cast<std::size_t>(message)].text, fill);
}

std::string Say(Message message, std::initializer_list<std::string> fill) {
    return SayIn(MessagesLanguage(), message, fill);
}
