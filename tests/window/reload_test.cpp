// The ledger on show follows its files while the window is open.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <filesystem>

#include "alist.h"
#include "data_paths.h"
#include "window_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr YearMonth kMay{2014, 5};

fs::path MaySlipFile(const TempBooks& books) {
    return SlipFilePath(YearFolderPath(books.basicPath(), kMay), kMay);
}

// May's books with nothing for the month check to find.
void WriteCleanMayBooks(const TempBooks& books) {
    WriteMayBooks(books);
    books.accounts({{"現金", "0", ""},
                    {"売掛金", "0", ""},
                    {"売上", "1", ""},
                    {"仕入", "5", ""},
                    {"買掛金", "1", ""},
                    {"仮払消費税", "0", ""},
                    {"雑収入", "1", ""}});
}

// May's slips with one more cash posting, whose slip does not balance.
void WriteLaterMaySlips(const TempBooks& books) {
    books.slips("2014:05", {Line("2014/05/03", "8,000", "仕入", "商品仕入", "買掛金", "8,800"),
                            Line("2014/05/03", "800", "仮払消費税", "消費税", "", ""),
                            Line("2014/05/12", "10,000", "現金", "売上入金", "売上", "10,000"),
                            Line("2014/05/25", "5,000", "現金", "追加入金", "売上", "4,000"),
                            Line("2014/05/20", "8,800", "買掛金", "買掛金支払", "現金", "8,800",
                                 "振込", "01")});
}

// The companion program writes its file in place, or writes a new file and
// renames it over the old one.
void InPlace(const TempBooks& books) { WriteLaterMaySlips(books); }

void ByRename(const TempBooks& books) {
    const fs::path file = MaySlipFile(books);
    const fs::path saved = file.string() + ".old";
    const fs::path written = file.string() + ".new";
    fs::copy_file(file, saved);
    WriteLaterMaySlips(books);
    fs::rename(file, written);
    fs::rename(saved, file);
    fs::rename(written, file);
}

// The window on May's books with 現金's ledger on show and nothing found by
// the month check.
std::unique_ptr<Mototyou> OpenOnMayCash(const TempBooks& books) {
    WriteCleanMayBooks(books);
    auto window = OpenWindow(books.basicPath());
    ClickAccount(*window, 1, 1);
    EXPECT_EQ(window->KariTotal->text(), QStringLiteral("11,000"));
    EXPECT_TRUE(window->CheckMark->isHidden());
    return window;
}

TEST(ReloadTest, WritingTheSlipFileReloadsTheLedgerOnShowWhereItWasScrolled) {
    struct Case {
        const char* name;
        void (*write)(const TempBooks&);
    };
    const Case cases[] = {{"written in place", InPlace}, {"replaced by a rename", ByRename}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        auto window = OpenOnMayCash(books);
        window->MainListScrollBar->setValue(2);

        c.write(books);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return window->KariTotal->text() == QStringLiteral("15,000"); }, 1000));
        EXPECT_EQ(window->KamokuName->text(), QStringLiteral("現金"));
        EXPECT_EQ(window->MainListScrollBar->value(), 2);
        EXPECT_EQ(window->MainList->TopIndex, 2);
        EXPECT_FALSE(window->CheckMark->isHidden()) << "the month is checked again";
    }
}

// The data folder moved away or deleted under the open window: the month
// is read again and shows what is there, an empty ledger with the check's
// mark for a month without books.
TEST(ReloadTest, AMovedOrDeletedDataFolderShowsWhatIsThere) {
    struct Case {
        const char* name;
        void (*take)(const fs::path& dataFolder);
    };
    const Case cases[] = {
        {"moved", [](const fs::path& folder) { fs::rename(folder, folder.string() + "-moved"); }},
        {"deleted", [](const fs::path& folder) { fs::remove_all(folder); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        auto window = OpenOnMayCash(books);
        c.take(books.base() / "振替伝票データ");
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->KariTotal->text().isEmpty(); }, 2000));
        EXPECT_EQ(window->KamokuName->text(), QStringLiteral("現金"));
        EXPECT_EQ(window->MainList->Cell.at(2, 4), "");
        EXPECT_FALSE(window->CheckMark->isHidden()) << "the month has no books";
    }
}

// Without a ledger on show only the check runs again; the grid stays empty.
TEST(ReloadTest, WithNoLedgerOnShowTheMonthIsCheckedAgain) {
    TempBooks books;
    WriteCleanMayBooks(books);
    auto window = OpenWindow(books.basicPath());
    ASSERT_TRUE(window->CheckMark->isHidden());
    WriteLaterMaySlips(books);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->CheckMark->isHidden(); }, 1000));
    EXPECT_EQ(window->KariTotal->text(), QString());
    EXPECT_EQ(window->MainList->Cell.at(1, 4), "");
}

}  // namespace
