/*
 * Tests how the books folder is found. BasicPathFor turns a folder option into an absolute path
 * ending in '/'. BaseFolderError checks that a --base folder exists. FindBooksFolder chooses
 * between --base, the executable's folder and a remembered folder, and HoldsBooks and
 * HoldsBooksFolders report what a folder contains. Each case uses TempBooks folders of its own.
 */
#include "base_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "books_fixture.h"

namespace fs = std::filesystem;

// Joining a name directly and joining it after another '/' must both reach the same folder; the
// doubled separator still resolves.
TEST(BasicPathFor, EndsInSeparatorSoBothAppendFormsNameItemsInside) {
    const TempBooks books;
    const fs::path& base = books.base();
    fs::create_directories(base / "設定");
    fs::create_directories(base / "振替伝票データ");

    const std::string path = BasicPathFor(base.string());

    EXPECT_EQ(path, base.string() + "/");
    EXPECT_TRUE(fs::is_directory(path + "設定"));
    EXPECT_TRUE(fs::is_directory(path + "/振替伝票データ"));
}

TEST(BasicPathFor, RelativeOptionBecomesAbsolute) {
    // The test checks only that the result is absolute, ends in '/' and keeps the given part,
    // since the folder it resolves against varies.
    const std::string path = BasicPathFor("some/where");
    EXPECT_TRUE(fs::path(path).is_absolute());
    EXPECT_EQ(path.back(), '/');
    EXPECT_NE(path.find("some/where/"), std::string::npos);
}

TEST(BasicPathFor, WithoutOptionIsTheExecutablesFolder) {
    const std::string path = BasicPathFor("");
    // On Linux /proc/self/exe links to the running test binary, so the expected value is that
    // binary's folder.
    EXPECT_EQ(path, fs::read_symlink("/proc/self/exe").parent_path().string() + "/");
}

TEST(BaseFolderError, OnlyAnExistingFolderWillDo) {
    const TempBooks books;
    fs::create_directories(books.base());
    const std::string file = (books.base() / "勘定科目").string();
    std::ofstream(file) << "x";
    const std::string missing = (books.base() / "無い").string();
    // An empty option means no --base was given, so there is no error. A missing path and a
    // regular file both get the same message.
    EXPECT_EQ(BaseFolderError(""), "");
    EXPECT_EQ(BaseFolderError(books.base().string()), "");
    EXPECT_EQ(BaseFolderError(missing), "--base のフォルダがありません: " + missing);
    EXPECT_EQ(BaseFolderError(file), "--base のフォルダがありません: " + file);
}

// The books folder is looked for in order: --base, the executable's folder
// when it is laid out as the program's own, the folder the user chose last
// when it still holds books; else nobody knows and the user is asked.
TEST(FindBooksFolder, TakesTheFirstSourceThatAnswers) {
    // option exists but holds nothing; beside has 設定; besideData has 振替伝票データ; remembered has an
    // account list; empty is never created.
    const TempBooks option, beside, besideData, remembered, empty;
    fs::create_directories(option.base());
    fs::create_directories(beside.base() / "設定");
    fs::create_directories(besideData.base() / "振替伝票データ");
    remembered.accounts({{"現金", "0", ""}});
    // The path of a folder that is never created, standing for "nothing there".
    const std::string none = empty.base().string();
    struct Case {
        const char* name;
        std::string base, executable, remembered;
        std::optional<std::string> expected;
        bool settingsRead;  // the remembered folder was asked for
    };
    const Case cases[] = {
        {"--base wins over books beside the program", option.base().string(),
         beside.base().string(), remembered.base().string(), option.basicPath(), false},
        {"--base is taken even without books", option.base().string(), none, "", option.basicPath(),
         false},
        {"the executable's folder with 設定", "", beside.base().string(),
         remembered.base().string(), beside.basicPath(), false},
        {"the executable's folder with 振替伝票データ", "", besideData.base().string(), "",
         besideData.basicPath(), false},
        {"the remembered folder when nothing lies beside the program", "", none,
         remembered.base().string(), remembered.basicPath(), true},
        {"a remembered folder that lost its books is passed over", "", none, none, std::nullopt,
         true},
        {"nothing remembered: the user is asked", "", none, "", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool settingsRead = false;
        // The lambda records whether FindBooksFolder asked for the remembered folder. Cases
        // settled by --base or by the executable's folder expect it never to be asked.
        const auto remembered = [&] {
            settingsRead = true;
            return c.remembered;
        };
        EXPECT_EQ(FindBooksFolder(c.base, c.executable, remembered), c.expected);
        EXPECT_EQ(settingsRead, c.settingsRead);
    }
}

TEST(HoldsBooks, AccountListOrDataFolder) {
    const TempBooks accounts, data, settingsOnly, empty;
    accounts.accounts({{"現金", "0", ""}});
    fs::create_directories(data.base() / "振替伝票データ");
    fs::create_directories(settingsOnly.base() / "設定");
    struct Case {
        const char* name;
        std::string folder;
        bool holdsBooks, holdsBooksFolders;
    };
    // A settings folder alone counts for HoldsBooksFolders but not for HoldsBooks.
    const Case cases[] = {
        {"account list", accounts.base().string(), true, true},
        {"data folder", data.base().string(), true, true},
        {"an empty settings folder", settingsOnly.base().string(), false, true},
        {"an empty folder", empty.base().string(), false, false},
        {"no folder at all", (empty.base() / "無い").string(), false, false},
        {"a name too long to look at", (empty.base() / std::string(300, 'x')).string(), true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HoldsBooks(c.folder), c.holdsBooks);
        EXPECT_EQ(HoldsBooksFolders(c.folder), c.holdsBooksFolders);
    }
}
