/*
 * Checks ParseDemoCommandLine against tables of argument lists, passing December 2026 as the
 * current month. A list either gives an error message or gives a folder, month and seed. A help
 * option wins over every other argument, even arguments that would otherwise be errors.
 */
#include "demo_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ParseDemoCommandLine, FolderMonthAndSeed) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string dir;
        int year;
        int month;
        std::uint32_t seed;
        bool error;
    };
    // Without --month the given current month is used, and without --seed kDefaultDemoSeed. The
    // month must be written with two month digits, and 13 is refused. Exactly one folder is
    // accepted, before or after the options.
    const Case cases[] = {
        {"today by default", {"books"}, "books", 2026, 12, kDefaultDemoSeed, false},
        {"month given", {"books", "--month", "2025-04"}, "books", 2025, 4, kDefaultDemoSeed, false},
        {"options first", {"--seed", "9", "--month", "2025-01", "b"}, "b", 2025, 1, 9, false},
        {"no folder", {"--month", "2025-04"}, "", 0, 0, 0, true},
        {"month 13", {"b", "--month", "2025-13"}, "", 0, 0, 0, true},
        {"month without zero", {"b", "--month", "2025-4"}, "", 0, 0, 0, true},
        {"month missing", {"b", "--month"}, "", 0, 0, 0, true},
        {"negative seed", {"b", "--seed", "-1"}, "", 0, 0, 0, true},
        {"unknown option", {"b", "--year", "2025"}, "", 0, 0, 0, true},
        {"two folders", {"a", "b"}, "", 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DemoOptions options = ParseDemoCommandLine(c.arguments, 2026, 12);
        EXPECT_EQ(!options.error.empty(), c.error) << options.error;
        // For an error, only the presence of a message is checked, not its wording or the other
        // fields.
        if (c.error) continue;
        EXPECT_EQ(options.dir, c.dir);
        EXPECT_EQ(options.year, c.year);
        EXPECT_EQ(options.month, c.month);
        EXPECT_EQ(options.seed, c.seed);
    }
}

TEST(ParseDemoCommandLine, HelpGoesBeforeEverythingElse) {
    // Help must come back without an error even where the rest, such as two folders or an unknown
    // option, would produce one.
    const std::vector<std::string> cases[] = {
        {"--help"}, {"-h"}, {"books", "--help"}, {"--year", "2025", "--help"}, {"a", "b", "-h"}};
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(arguments.front());
        const DemoOptions options = ParseDemoCommandLine(arguments, 2026, 12);
        EXPECT_TRUE(options.help);
        EXPECT_EQ(options.error, "");
    }
    EXPECT_FALSE(ParseDemoCommandLine({"books"}, 2026, 12).help);
}

}  // namespace
