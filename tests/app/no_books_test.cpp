// Every command-line mode refuses a base folder that holds no books, as the
// window's folder dialog does, and makes nothing in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "books_fixture.h"
#include "program_run.h"

namespace {

namespace fs = std::filesystem;

// Every path under `folder`, to see that a run made or removed nothing.
std::set<std::string> Contents(const fs::path& folder) {
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        paths.insert(fs::relative(entry.path(), folder).string());
    }
    return paths;
}

struct Mode {
    const char* name;
    std::vector<std::string> arguments;  // OUT names a file beside the books
};

const Mode kModes[] = {
    {"--accounts", {"--accounts"}},
    {"--ledger", {"--month", "2026-12", "--ledger", "現金"}},
    {"--ledger over a period", {"--from", "2026-04", "--to", "2026-12", "--ledger", "現金"}},
    {"--check", {"--month", "2026-12", "--check"}},
    {"--search", {"--search", "--from", "2026-04", "--to", "2026-12"}},
    {"--pdf", {"--month", "2026-12", "--pdf", "OUT"}},
    {"--csv", {"--month", "2026-12", "--csv", "OUT"}},
    {"--printer", {"--month", "2026-12", "--printer", "mototyou-queue"}},
};

// What stands in a folder that holds no books.
struct Folder {
    const char* name;
    void (*make)(const fs::path& base);
};

const Folder kFolders[] = {
    {"an empty folder", [](const fs::path&) {}},
    {"a settings folder without the account list",
     [](const fs::path& base) {
         fs::create_directories(base / "設定");
         std::ofstream(base / "設定" / "元帳プリンター設定") << "A4";
     }},
    {"other files only", [](const fs::path& base) { std::ofstream(base / "メモ.txt") << "x"; }},
};

ProgramResult RunMode(const TempBooks& books, const Mode& mode, const fs::path& runFolder,
                      std::vector<std::pair<std::string, std::string>> environment = {}) {
    ProgramSetup setup;
    setup.folder = runFolder;
    setup.arguments = {"--base", books.base().string()};
    for (const std::string& argument : mode.arguments) {
        setup.arguments.push_back(argument == "OUT" ? (runFolder / "out").string() : argument);
    }
    environment.insert(environment.begin(),
                       {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}});
    setup.environment = environment;
    return RunProgram(setup);
}

}  // namespace

TEST(NoBooks, EveryModeRefusesAFolderWithoutBooksAndMakesNothing) {
    for (const Folder& folder : kFolders) {
        for (const Mode& mode : kModes) {
            SCOPED_TRACE(std::string(mode.name) + " on " + folder.name);
            TempBooks books;
            folder.make(books.base());
            const std::set<std::string> before = Contents(books.base());
            const fs::path runFolder = books.base().parent_path() / "run";
            fs::create_directories(runFolder);
            const ProgramResult run = RunMode(books, mode, runFolder);
            EXPECT_TRUE(run.exited);
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.err, "mototyou: 帳簿がありません: " + books.base().string() + "\n");
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(Contents(books.base()), before);
            EXPECT_FALSE(fs::exists(runFolder / "out"));
        }
    }
}

// The line speaks English where the locale asks for English, as --help does.
TEST(NoBooks, TheLineIsEnglishUnderAnEnglishLocale) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> environment;
        std::string line;
    };
    const Case cases[] = {
        {"LANG", {{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}}, "no books in "},
        {"LC_MESSAGES", {{"LC_ALL", ""}, {"LC_MESSAGES", "en_GB.UTF-8"}}, "no books in "},
        {"C.UTF-8", {{"LC_ALL", "C.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "帳簿がありません: "},
    };
    for (const Case& c : cases) {
        for (const Mode& mode : {kModes[0], kModes[5]}) {
            SCOPED_TRACE(std::string(c.name) + " " + mode.name);
            TempBooks books;
            const fs::path runFolder = books.base().parent_path() / "run";
            fs::create_directories(runFolder);
            const ProgramResult run = RunMode(books, mode, runFolder, c.environment);
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.err, "mototyou: " + c.line + books.base().string() + "\n");
        }
    }
}

// A folder holding either half of the books is taken, as the folder dialog
// takes it.
TEST(NoBooks, EitherTheAccountListOrTheDataFolderIsEnough) {
    TempBooks withAccounts;
    withAccounts.accounts({{"現金", "0", ""}});
    TempBooks withData;
    fs::create_directories(withData.base() / "振替伝票データ");
    for (const TempBooks* books : {&withAccounts, &withData}) {
        SCOPED_TRACE(books == &withData ? "data folder" : "account list");
        const fs::path runFolder = books->base().parent_path() / "run";
        fs::create_directories(runFolder);
        const ProgramResult run = RunMode(*books, kModes[0], runFolder);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
    }
}
