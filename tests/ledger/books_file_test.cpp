// Which paths name a file of the open books, however they lead there.
#include "books_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "books_fixture.h"

namespace {

namespace fs = std::filesystem;

// Paths relative to the base folder. BooksFileAt answers with such a relative name, whatever path
// led to the file.
const char* const kSlipFile = "振替伝票データ/2014/振伝2014:05";
const char* const kCarryForwardFile = "振替伝票データ/2014/繰越2014:05";
const char* const kAccountList = "設定/勘定科目";
const char* const kPageSetup = "設定/元帳プリンター設定";

// Writes an account list, slip files for two months in two years, one month's carry-forwards and a
// page setup, so most cases name files that exist.
void WriteBooks(const TempBooks& books) {
    books.accounts({{"現金", "0", ""}});
    books.slips("2014:05", {Line("2014/05/07", "1,000", "現金", "入金", "売上", "1,000")});
    books.slips("2013:12", {Line("2013/12/07", "1,000", "現金", "入金", "売上", "1,000")});
    books.carryForwards("2014:05", {{"現金", "100", "0"}});
    std::ofstream(books.base() / kPageSetup) << "paper=A4";
}

TEST(BooksFileAt, NamesTheBooksFileWhateverPathLeadsThere) {
    struct Case {
        const char* name;
        // The output's path, made in the folder beside the books if need be.
        std::function<fs::path(const TempBooks& books, const fs::path& beside)> path;
        std::optional<std::string> booksFile;
    };
    // The answer follows the file, not the spelling: a .. path, a symbolic link and a hard link
    // give the books' own name. A new month's slip file, a new name in a year folder and the
    // company-names file count even though they were never written. A copy, a file beside the
    // books, or an unknown name in the base or settings folder gives nullopt.
    const Case cases[] = {
        {"the month's slip file",
         [](const TempBooks& b, const fs::path&) { return b.base() / kSlipFile; }, kSlipFile},
        {"the carry-forward file",
         [](const TempBooks& b, const fs::path&) { return b.base() / kCarryForwardFile; },
         kCarryForwardFile},
        {"the account list",
         [](const TempBooks& b, const fs::path&) { return b.base() / kAccountList; }, kAccountList},
        {"the page setup",
         [](const TempBooks& b, const fs::path&) { return b.base() / kPageSetup; }, kPageSetup},
        {"the company's names, saved or not",
         [](const TempBooks& b, const fs::path&) { return b.base() / "設定/会社名"; },
         "設定/会社名"},
        {"another year's slip file",
         [](const TempBooks& b, const fs::path&) {
             return b.base() / "振替伝票データ/2013/振伝2013:12";
         },
         "振替伝票データ/2013/振伝2013:12"},
        {"a path through ..",
         [](const TempBooks& b, const fs::path&) {
             return b.base() / "振替伝票データ/2014/../../設定/勘定科目";
         },
         kAccountList},
        {"a symbolic link to the slip file",
         [](const TempBooks& b, const fs::path& beside) {
             // The link lies outside the books, but it resolves to the slip file, so the answer is
             // the slip file's books name.
             fs::create_symlink(b.base() / kSlipFile, beside / "link");
             return beside / "link";
         },
         kSlipFile},
        {"a second name of the carry-forward file",
         [](const TempBooks& b, const fs::path& beside) {
             // A hard link is the same file under a second name, so it counts even though its path
             // never enters the books folder.
             fs::create_hard_link(b.base() / kCarryForwardFile, beside / "hard");
             return beside / "hard";
         },
         kCarryForwardFile},
        {"a new month's slip file",
         [](const TempBooks& b, const fs::path&) {
             return b.base() / "振替伝票データ/2014/振伝2014:07";
         },
         "振替伝票データ/2014/振伝2014:07"},
        {"a new name in the year folder reached through a linked folder",
         [](const TempBooks& b, const fs::path& beside) {
             // Only the year folder is linked, and out.csv does not exist. The answer is the
             // folder the link reaches plus the new name.
             fs::create_directory_symlink(b.base() / "振替伝票データ" / "2014", beside / "year");
             return beside / "year" / "out.csv";
         },
         "振替伝票データ/2014/out.csv"},
        {"the page setup not saved yet",
         [](const TempBooks& b, const fs::path&) {
             // The page setup that WriteBooks made is removed here, yet its name still counts.
             fs::remove(b.base() / kPageSetup);
             return b.base() / kPageSetup;
         },
         kPageSetup},
        {"a new file beside the books",
         [](const TempBooks&, const fs::path& beside) { return beside / "out.csv"; }, std::nullopt},
        {"a new file in the books folder itself",
         [](const TempBooks& b, const fs::path&) { return b.base() / "out.csv"; }, std::nullopt},
        {"another file in the settings folder",
         [](const TempBooks& b, const fs::path&) { return b.base() / "設定" / "out.csv"; },
         std::nullopt},
        {"a file of its own beside the books",
         [](const TempBooks&, const fs::path& beside) {
             std::ofstream(beside / "earlier.csv") << "earlier";
             return beside / "earlier.csv";
         },
         std::nullopt},
        {"a copy of the slip file",
         [](const TempBooks& b, const fs::path& beside) {
             // A copy has the same bytes but is a different file, so it gives nullopt.
             fs::copy_file(b.base() / kSlipFile, beside / "copy");
             return beside / "copy";
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        WriteBooks(books);
        // beside sits next to the base folder inside the temporary root, so it goes away with
        // books.
        const fs::path beside = books.base().parent_path() / "out";
        fs::create_directories(beside);
        // Each path is built after WriteBooks, so links and copies have targets to point at.
        EXPECT_EQ(BooksFileAt(books.basicPath(), c.path(books, beside).string()), c.booksFile);
    }
}

TEST(BooksFileAt, NoBooksFolderHasNoFiles) {
    TempBooks books;
    WriteBooks(books);
    // With an empty base path, even the slip file's real path gives nullopt.
    EXPECT_EQ(BooksFileAt("", (books.base() / kSlipFile).string()), std::nullopt);
}

}  // namespace
