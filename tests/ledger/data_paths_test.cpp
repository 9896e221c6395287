/*
 * Checks how paths in the books are formed from a base folder and a YearMonth. The month-in-force
 * text and the slip, carry-forward and account-list paths are covered first. MakeYearFolder
 * creates the data folder and the year folder under a base folder and returns the year folder's
 * path with a trailing slash. The last test writes files under the formed names with the data
 * writer and reads them back through RecordStream, so the path functions and the files on disk
 * must agree.
 */
#include "data_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data_records.h"
#include "data_writer.h"
#include "month_titles.h"
#include "reader_fixture.h"
#include "record_stream.h"

namespace {

namespace fs = std::filesystem;

// The year is zero-padded to four digits and the month to two, so 999 gives 0999, 7 gives 0007 and
// 0 gives 0000.
TEST(DataPaths, MonthInForceTextHasAFourDigitYear) {
    const struct {
        int year, month;
        const char* text;
    } cases[] = {
        {2015, 1, "2015年01月現在"}, {2014, 12, "2014年12月現在"}, {999, 5, "0999年05月現在"},
        {7, 4, "0007年04月現在"},    {0, 5, "0000年05月現在"},     {9999, 12, "9999年12月現在"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = MonthInForceText({c.year, c.month});
        EXPECT_EQ(text, c.text);
    }
}

// A department name, when not empty, goes before the carry-forward name. An empty base folder
// gives an empty account-list path. A year folder without a trailing slash still gets exactly one
// separator, so /a/2015 gives /a/2015/振伝2015:01.
TEST(DataPaths, MayInAnApplicationFolderUnderUsers) {
    const std::string yearFolder = "/Users/user/会計/振替伝票データ/2014/";
    EXPECT_EQ(SlipFilePath(yearFolder, YearMonth{2014, 5}),
              "/Users/user/会計/振替伝票データ/2014/振伝2014:05");
    EXPECT_EQ(CarryForwardFilePath(yearFolder, YearMonth{2014, 5}, ""),
              "/Users/user/会計/振替伝票データ/2014/繰越2014:05");
    EXPECT_EQ(CarryForwardFilePath(yearFolder, YearMonth{2014, 5}, "第二部門"),
              "/Users/user/会計/振替伝票データ/2014/第二部門繰越2014:05");
    EXPECT_EQ(AccountListPath("/Users/user/会計/"), "/Users/user/会計/設定/勘定科目");
    EXPECT_EQ(AccountListPath(""), "");
    EXPECT_EQ(SlipFilePath("/a/2015", YearMonth{2015, 1}), "/a/2015/振伝2015:01");
}

// The base is passed both with and without a trailing slash, and both must give the same year
// folder with no doubled slash. A second call with the folders already in place returns the same
// path rather than failing.
TEST(DataPaths, MakeYearFolderCreatesTheDataAndYearFolders) {
    TempFolder base;
    const std::string basicPath = base.path().string() + "/";
    const std::optional<std::string> year = MakeYearFolder(basicPath, YearMonth{2015, 1});
    ASSERT_TRUE(year.has_value());
    EXPECT_EQ(*year, base.path().string() + "/振替伝票データ/2015/");
    EXPECT_EQ(year->find("//"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(base.path() / "振替伝票データ" / "2015"));
    // Again, with the folders in place: nothing changes.
    EXPECT_EQ(MakeYearFolder(basicPath, YearMonth{2015, 1}), year);
    EXPECT_EQ(MakeYearFolder(base.path().string(), YearMonth{2015, 1}), year);
}

// An empty base folder yields std::nullopt.
TEST(DataPaths, NoBaseFolderCreatesNothing) {
    EXPECT_FALSE(MakeYearFolder("", YearMonth{2014, 5}).has_value());
}

// The colon is an ordinary character: a file written under the formed name is
// read back under it.
TEST(DataPaths, FilesAreFoundUnderNamesWithAColon) {
    TempFolder base;
    // The year folder must exist before the writers below put files into it.
    const std::string yearFolder = *MakeYearFolder(base.path().string() + "/", YearMonth{2015, 1});
    WriteSlipFile(base.path() / "振替伝票データ" / "2015" / "振伝2015:01",
                  {{"2015/01/05", "1", "現金", "x", "", "売上", "1", ""}});
    WriteCarryForwardFile(base.path() / "振替伝票データ" / "2015" / "部門A繰越2015:01",
                          {{"現金", "100", "0"}});

    RecordStream slips(SlipFilePath(yearFolder, YearMonth{2015, 1}));
    const std::optional<SlipLine> line = ReadSlipLine(slips);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->date, "2015/01/05");

    RecordStream carryForwards(CarryForwardFilePath(yearFolder, YearMonth{2015, 1}, "部門A"));
    const std::optional<CarryForwardRecord> record = ReadCarryForwardRecord(carryForwards);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->debit, "100");

    // A month whose file is absent opens a stream that is already at its end, so the reader sees
    // no lines rather than an error.
    RecordStream otherMonth(SlipFilePath(yearFolder, YearMonth{2015, 2}));
    EXPECT_TRUE(otherMonth.atEnd());
}

}  // namespace
