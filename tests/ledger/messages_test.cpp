// The messages of the two languages: each says the same with the same
// places to fill, and the language the process speaks is the one said.
#include "messages.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <string>

#include "write_failure.h"

namespace {

// The places a text marks, {1} to {9}.
std::set<char> PlacesOf(const std::string& text) {
    // Collects the digit of each {n}, with n from 1 to 9, into a set, so a place used twice counts
    // once and the order of places is dropped; {0} and {10} are not places.
    std::set<char> places;
    // Writing at + 2 < size rather than at < size - 2 keeps a text under three characters from
    // wrapping the unsigned size round; "{1}" is checked once, at 0.
    for (std::size_t at = 0; at + 2 < text.size(); ++at) {
        if (text[at] == '{' && text[at + 1] >= '1' && text[at + 1] <= '9' && text[at + 2] == '}')
            places.insert(text[at + 1]);
    }
    return places;
}

TEST(Messages, EveryMessageIsSaidInBothLanguagesWithTheSamePlaces) {
    const auto japanese = JapaneseMessages();
    const auto english = EnglishMessages();
    // Entry i of each table must be the same message, and both tables must hold kMessageCount
    // entries before the loop indexes them.
    ASSERT_EQ(japanese.size(), kMessageCount);
    ASSERT_EQ(english.size(), kMessageCount);
    for (std::size_t i = 0; i < kMessageCount; ++i) {
        SCOPED_TRACE(std::string(english[i].text) + " / " + japanese[i].text);
        EXPECT_NE(std::string(japanese[i].text), "");
        EXPECT_NE(std::string(english[i].text), "");
        EXPECT_NE(std::string(japanese[i].text), english[i].text);
        // Equal place sets let one list of fills serve either language, in whatever order each
        // text puts the places.
        EXPECT_EQ(PlacesOf(japanese[i].text), PlacesOf(english[i].text));
        // Every message is one line on the command line.
        EXPECT_EQ(std::string(japanese[i].text).find('\n'), std::string::npos);
        EXPECT_EQ(std::string(english[i].text).find('\n'), std::string::npos);
    }
}

// SayIn puts the n-th fill into every {n} of the chosen language's text: a place used twice gets
// its fill twice, braces inside a fill are copied as they are rather than filled again, and a
// place with no fill stays as written.
TEST(Messages, PlacesAreFilledInTheOrderOfTheirLanguage) {
    struct Case {
        const char* name;
        MessageLanguage language;
        Message message;
        std::initializer_list<std::string> fill;
        std::string said;
    };
    const Case cases[] = {
        {"Japanese",
         MessageLanguage::Japanese,
         Message::SearchMonthsBackwards,
         {"2025-04", "2025-03"},
         "--to 2025-03 が --from 2025-04 より前です"},
        {"English",
         MessageLanguage::English,
         Message::SearchMonthsBackwards,
         {"2025-04", "2025-03"},
         "--to 2025-03 comes before --from 2025-04"},
        {"a place used twice",
         MessageLanguage::English,
         Message::QueueRefuses,
         {"q"},
         "print queue q does not accept jobs; let it accept them with cupsaccept q, then print "
         "again"},
        {"braces in what fills",
         MessageLanguage::English,
         Message::UnknownOption,
         {"{2}"},
         "unknown option: {2}"},
        {"a place left without a fill",
         MessageLanguage::English,
         Message::UnknownOption,
         {},
         "unknown option: {1}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SayIn(c.language, c.message, c.fill), c.said);
    }
}

// The window speaks Japanese; the command line speaks the locale's
// language once it says so, and every part of the program with it.
TEST(Messages, TheProcessSpeaksTheLanguageItWasToldToSpeak) {
    // The language is process state that starts as Japanese, and this test must leave it that way.
    ASSERT_EQ(MessagesLanguage(), MessageLanguage::Japanese);
    const WriteFailure full = SystemFailure(ENOSPC);
    EXPECT_EQ(WriteFailureMessage("/tmp/out.pdf", full),
              "「/tmp/out.pdf」を書き出せませんでした。ディスクがいっぱいです（disk full）。"
              "空きを作ってから、もう一度書き出してください。");
    SpeakMessages(MessageLanguage::English);
    const std::string english = WriteFailureMessage("/tmp/out.pdf", full);
    // ELOOP gets no advice of its own: the expected text shows the error's wording in parentheses
    // and asks for another place, while ENOSPC gets the disk-full advice.
    const std::string other = WriteFailureMessage("/tmp/out.pdf", SystemFailure(ELOOP));
    // Set back before the checks, so nothing between the two switches can leave later tests
    // speaking English.
    SpeakMessages(MessageLanguage::Japanese);
    EXPECT_EQ(english,
              "could not write \"/tmp/out.pdf\": the disk is full (disk full). Free some space, "
              "then write it again.");
    EXPECT_EQ(other,
              "could not write \"/tmp/out.pdf\" (Too many levels of symbolic links). Choose "
              "another place.");
}

}  // namespace
