// The books belong to the slip-entry program: reading them from the command
// line creates nothing in them, not even the folders of a month or a year
// without files.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "books_fixture.h"
#include "program_run.h"

namespace {

namespace fs = std::filesystem;

// What stands under a folder: every path, folders included, with its kind,
// size and modification time.
struct Entry {
    fs::file_type type;
    std::uintmax_t size;
    fs::file_time_type modified;
    bool operator==(const Entry&) const = default;
};
using Tree = std::map<fs::path, Entry>;

Tree TreeOf(const fs::path& folder) {
    Tree tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const bool file = entry.is_regular_file();
        tree[entry.path()] = {entry.symlink_status().type(), file ? entry.file_size() : 0,
                              entry.last_write_time()};
    }
    return tree;
}

// Books as the slip-entry program leaves them: 設定 holding the account
// list but no page setup, the months' files.
void WriteBooksWithoutPageSetup(const TempBooks& books) {
    books.accounts({{"現金", "0", ""}, {"売上", "1", ""}});
    books.slips("2014:05", {Line("2014/05/12", "10,000", "現金", "売上入金", "売上", "10,000")});
    books.carryForwards("2014:05", {{"現金", "5000", "0"}});
}

// Books of the months' files alone, without a 設定 folder at all.
void WriteBooksWithoutSettings(const TempBooks& books) {
    books.slips("2014:05", {Line("2014/05/12", "10,000", "現金", "売上入金", "売上", "10,000")});
    books.carryForwards("2014:05", {{"現金", "5000", "0"}});
}

// Runs the program with `mode` on `books`, from `out`, and fails when the
// books' tree is not as it was.
void ExpectTreeKeptBy(const TempBooks& books, const fs::path& out,
                      const std::vector<std::string>& mode) {
    std::string name;
    for (const std::string& argument : mode) name += argument + " ";
    SCOPED_TRACE(name);
    const Tree before = TreeOf(books.base());
    ProgramSetup setup;
    setup.arguments = {"--base", books.base().string()};
    setup.arguments.insert(setup.arguments.end(), mode.begin(), mode.end());
    setup.folder = out;
    setup.environment = {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};
    const ProgramResult run = RunProgram(setup);
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(TreeOf(books.base()), before);
}

TEST(ReadsCreateNothing, NoCommandLineModeChangesTheBooksTree) {
    struct Case {
        const char* name;
        void (*write)(const TempBooks&);
    };
    const Case cases[] = {
        {"設定 without a page setup", WriteBooksWithoutPageSetup},
        {"no 設定 folder", WriteBooksWithoutSettings},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        c.write(books);
        const fs::path out = books.base().parent_path() / "out";
        fs::create_directories(out);
        const std::string pdf = (out / "ledgers.pdf").string();
        const std::string csv = (out / "ledgers.csv").string();
        const std::vector<std::vector<std::string>> modes = {
            {"--accounts"},
            {"--month", "2014-05", "--ledger", "現金"},
            {"--month", "2031-05", "--ledger", "現金"},
            {"--from", "2031-04", "--to", "2031-06", "--ledger", "現金"},
            {"--month", "2031-05", "--csv", csv, "--print", "all"},
            {"--from", "2031-04", "--to", "2031-06", "--csv", csv, "--print", "all"},
            {"--month", "2014-05", "--pdf", pdf, "--print", "all"},
            {"--month", "2031-05", "--pdf", pdf, "--print", "all"},
            {"--from", "2031-04", "--to", "2031-06", "--pdf", pdf, "--print", "all"},
            {"--month", "2031-05", "--printer", "no-such-queue", "--print", "all"},
            {"--month", "2031-05", "--check"},
            {"--search", "--from", "2031-04", "--to", "2031-06"},
            {"--month", "2031-05", "--trial-balance"},
            {"--from", "2031-04", "--to", "2031-06", "--trial-balance", "--monthly"},
            {"--from", "2031-04", "--to", "2031-06", "--journal", (out / "books.journal").string()},
        };
        for (const std::vector<std::string>& mode : modes) ExpectTreeKeptBy(books, out, mode);
    }
}

}  // namespace
