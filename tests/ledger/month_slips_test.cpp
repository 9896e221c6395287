// The month's slips read once: grouped as the slip reader groups them, and
// found by the accounts their lines name.
#include "month_slips.h"

#include <gtest/gtest.h>

#include "books_fixture.h"
#include "data_writer.h"
#include "slip_reader.h"

namespace {

// The file is the writer's bytes for each line joined with nothing between, so both readers see
// exactly what the program writes.
std::string FileBytes(const std::vector<SlipLine>& lines) {
    std::string bytes;
    for (const SlipLine& line : lines) bytes += SlipLineBytes(line);
    return bytes;
}

// The reference grouping: ReadSlip is called until it returns no slip, and the slips are kept in
// the order read.
std::vector<Slip> ReadBySlipReader(const std::string& bytes, int departmentIndex) {
    RecordStream stream = RecordStream::FromBytes(bytes);
    std::vector<Slip> slips;
    while (std::optional<Slip> slip = ReadSlip(stream, departmentIndex)) slips.push_back(*slip);
    return slips;
}

// A line that moves only the debit or only the credit sum.
SlipLine Debit(const std::string& amount, const std::string& code = "") {
    return Line("2014/05/01", amount, "現金", "入金", "", "", "", code);
}
SlipLine Credit(const std::string& amount, const std::string& code = "") {
    return Line("2014/05/01", "", "", "出金", "売上", amount, "", code);
}

// MonthSlips must group the same bytes into the same slips as the slip reader, with the same lines
// and other-department flag, for department index 0 and 1. The amount cases give values both must
// read alike, such as 9007199254740993, which is 2^53 + 1 and has no exact double.
TEST(MonthSlips, GroupsTheLinesAsTheSlipReaderDoes) {
    struct Case {
        const char* name;
        std::vector<SlipLine> lines;
        std::size_t cutBytes = 0;  // bytes taken off the end of the file
    };
    const Case cases[] = {
        {"simple and compound slips",
         {Line("2014/05/03", "8,000", "仕入", "商品仕入", "買掛金", "8,800"),
          Line("2014/05/03", "800", "仮払消費税", "消費税", "", ""),
          Line("2014/05/12", "10,000", "現金", "売上入金", "売上", "10,000")}},
        {"amounts with groups, signs and padding",
         {Debit("1,000"), Credit(" 1000"), Debit("-0"), Debit("0"), Credit("-5"), Debit("-,5"),
          Debit("1000\t"), Credit("\u3000"), Credit("1000\u3000"), Debit("1,0,0,0")}},
        {"amounts that are no plain whole numbers",
         {Debit("12.5"), Credit("12.50"), Debit("1e308"), Credit("1"), Debit("nan"), Credit("-"),
          Debit(","), Credit("１０００"), Debit("1000"), Debit("1234567890123456"),
          Credit("1234567890123456"), Debit("9007199254740993"), Credit("9007199254740992"),
          Debit(std::string(255, '9')), Credit(std::string(255, '9'))}},
        {"a slip that never balances", {Debit("1,000"), Credit("999"), Debit("1")}},
        {"a line cut off by the end of the file",
         {Debit("1,000"), Credit("1,000"), Debit("500")},
         3},
        {"department codes",
         {Debit("100", "01"), Credit("100", "01"), Debit("200", "02"), Credit("200", "02"),
          Debit("300", ""), Credit("300", ""), Debit("400", "1"), Credit("400", "ab"),
          Debit("1", "\u3000"), Credit("1", "１")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = FileBytes(c.lines);
        // cutBytes must not exceed the file's size; 3 cuts into the last line's record, so both
        // readers meet a partial line.
        bytes.resize(bytes.size() - c.cutBytes);
        for (const int departmentIndex : {0, 1}) {
            SCOPED_TRACE(departmentIndex);
            const std::vector<Slip> expected = ReadBySlipReader(bytes, departmentIndex);
            const MonthSlips month = MonthSlips::FromBytes(bytes, departmentIndex);
            ASSERT_EQ(month.SlipCount(), expected.size());
            for (std::size_t slip = 0; slip < expected.size(); ++slip) {
                // The streamed slip number tells which slip differs when one does.
                EXPECT_EQ(month.Lines(slip), expected[slip].lines) << "slip " << slip;
                EXPECT_EQ(month.OtherDepartment(slip), expected[slip].otherDepartment);
            }
        }
    }
}

// SlipsNaming trims plain and ideographic spaces from both the file's names and the query, matches
// whole names only and returns slip indexes in ascending order; slip 2 is found for 売掛金 through
// its second line.
TEST(MonthSlips, FindsTheSlipsWhoseLinesNameTheAccountHoweverItIsPadded) {
    const std::string bytes = FileBytes({
        Line("2014/05/01", "100", "現金", "a", "売上", "100"),        // slip 0
        Line("2014/05/01", "100", "売上", "b", "現金\u3000", "100"),  // slip 1
        Line("2014/05/01", "100", " 現金 ", "c", "", ""),             // slip 2
        Line("2014/05/01", "", "", "d", "売掛金", "100"),             // ...
        Line("2014/05/01", "100", "売掛金", "e", "売上", "100"),      // slip 3
        Line("2014/05/01", "100", "", "f", "", "100"),                // slip 4: no accounts
    });
    const MonthSlips month = MonthSlips::FromBytes(bytes, 0);
    ASSERT_EQ(month.SlipCount(), 5u);
    EXPECT_EQ(month.SlipsNaming("現金"), (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(month.SlipsNaming("\u3000現金 "), (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(month.SlipsNaming("売掛金"), (std::vector<std::size_t>{2, 3}));
    // Part of a name matches nothing, and an empty query does not match slip 4's empty accounts.
    EXPECT_EQ(month.SlipsNaming("現"), std::vector<std::size_t>{});
    EXPECT_EQ(month.SlipsNaming(""), std::vector<std::size_t>{});
}

TEST(MonthSlips, AMissingFileHasNoSlips) {
    // The constructor reads the file at the path; a path that does not exist leaves the month
    // empty instead of failing.
    const MonthSlips month("/nonexistent/振伝2014:05", 0);
    EXPECT_EQ(month.SlipCount(), 0u);
    EXPECT_EQ(month.SlipsNaming("現金"), std::vector<std::size_t>{});
}

}  // namespace
