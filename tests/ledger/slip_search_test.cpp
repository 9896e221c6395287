// The search over slip lines: how text is folded, how a line's day and
// amounts are read, where a found line lies among the slips, and the months
// kept between searches.
#include "slip_search.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "books.h"
#include "books_fixture.h"
#include "ledger_builder.h"
#include "month_slips.h"
#include "search_folding.h"

namespace {

TEST(FoldedForSearch, NfkcWithCaseFolding) {
    struct Case {
        const char* name;
        std::string text;
        std::string folded;
    };
    const Case cases[] = {
        {"ASCII upper case", "ABC xyz", "abc xyz"},
        {"full-width letters and digits", "ＡＢＣ ａｂｃ ０１９", "abc abc 019"},
        {"full-width punctuation", "Ｎｏ．３９", "no.39"},
        {"half-width katakana", "ｻﾄｳ", "サトウ"},
        {"small kana and the long mark", "ｷｬｯｼｭｰ", "キャッシュー"},
        {"voiced marks join their kana", "ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞ",
         "ガギグゲゴザジズゼゾダヂヅデド"},
        {"ha row takes either mark", "ﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ", "バビブベボパピプペポ"},
        {"vu, va and vo", "ｳﾞﾜﾞｦﾞ", "ヴヷヺ"},
        {"a mark nothing takes stays a combining mark", "ｱﾞﾊﾟﾟ", "ア\u3099パ\u309A"},
        {"full-width katakana and kanji unchanged", "サトウ商店 佐藤", "サトウ商店 佐藤"},
        {"hiragana is not katakana", "さとう", "さとう"},
        {"compatibility characters", "①㈱ｺﾞ", "1(株)ゴ"},
        {"the yen sign stays, the full-width number sign folds", "No.12 ¥ ＃", "no.12 ¥ #"},
        {"characters that only format text go", "No\u00AD.\u200B39", "no.39"},
        {"bytes that are no UTF-8 pass through", "a\xFF\x80Z", "a\xFF\x80z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FoldedForSearch(c.text), c.folded);
    }
}

TEST(SlipSearchFields, DayAndAmountAsFiled) {
    struct Case {
        const char* field;
        std::optional<int> day;
        std::optional<std::int64_t> amount;
    };
    const Case cases[] = {
        {"2026/05/09", 9, std::nullopt},
        {"05/31", 31, std::nullopt},
        {"05/00", std::nullopt, std::nullopt},
        {"05/32", std::nullopt, std::nullopt},
        {"05/9", std::nullopt, std::nullopt},
        {"9", 9, 9},
        {"12", 12, 12},
        {"", std::nullopt, std::nullopt},
        {"55,000", std::nullopt, 55000},
        {"-5,000", std::nullopt, -5000},
        {"1,0,0", std::nullopt, 100},
        {",5", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"12.5", std::nullopt, std::nullopt},
        {"１０", std::nullopt, std::nullopt},
        {"9223372036854775807", 7, 9223372036854775807},
        {"9223372036854775808", 8, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(DayOfSlipDate(c.field), c.day);
        EXPECT_EQ(AmountOfField(c.field), c.amount);
    }
}

TEST(MonthSlips, PlaceOfALineIsItsSlipItsPlaceAndItsFileLine) {
    const TempBooks books;
    // The first slip names no account: it is no entry and is not indexed,
    // but its line still counts in the file's line numbers.
    books.slips("2014:05", {Line("2014/05/01", "5", "", "", "", "5"),
                            Line("2014/05/03", "8,000", "仕入", "商品仕入", "買掛金", "8,800"),
                            Line("2014/05/03", "800", "仮払消費税", "消費税", "", ""),
                            Line("2014/05/12", "10,000", "現金", "売上入金", "売上", "10,000"),
                            Line("2014/05/07", "1,000", "現金", "入金", "", ""),
                            Line("2014/05/07", "", "", "売上分", "売上", "600"),
                            Line("2014/05/07", "", "", "雑収入分", "雑収入", "400")});
    const MonthSlips slips(books.yearFolder("2014:05") / "振伝2014:05", 0);
    ASSERT_EQ(slips.LineCount(), 6u);
    const PostingSource expected[] = {{1, 0}, {1, 1}, {2, 0}, {3, 0}, {3, 1}, {3, 2}};
    for (std::size_t line = 0; line < slips.LineCount(); ++line) {
        SCOPED_TRACE(line);
        const MonthSlips::LinePlace place = slips.PlaceOf(line);
        EXPECT_EQ(place.source, expected[line]);
        EXPECT_EQ(place.fileLine, line + 2);
        EXPECT_EQ(slips.Lines(place.source.slip)[place.source.line],
                  DecodeSlipLine(slips.LineBytes(line)));
    }
    EXPECT_EQ(slips.LinesNaming(" 売上 "), (std::vector<std::uint32_t>{2, 4}));
}

std::vector<YearMonth> MonthsOf(const std::vector<SearchMonth>& months) {
    std::vector<YearMonth> list;
    for (const SearchMonth& month : months) list.push_back(month.month);
    return list;
}

// The months found in a search of the whole company's slips, held by it.
std::vector<SearchMonth> HeldMonths(Books& books, YearMonth first, YearMonth last) {
    return SearchBooks(books, first, last, {}, [](SlipSearchHit&&) {}).held;
}

// The months a search holds stay read while their files stay as they were.
TEST(SearchBooks, KeepsUnchangedMonthsAndRereadsChangedOnes) {
    const TempBooks books;
    books.slips("2025:03", {Line("2025/03/31", "1", "現金", "a", "売上", "1")});
    books.slips("2025:04", {Line("2025/04/01", "2", "現金", "b", "売上", "2")});
    Books read(books.basicPath());
    const std::vector<SearchMonth> first = HeldMonths(read, {2025, 2}, {2025, 5});
    EXPECT_EQ(MonthsOf(first), (std::vector<YearMonth>{{2025, 3}, {2025, 4}}));

    books.slips("2025:04", {Line("2025/04/01", "2", "現金", "b", "売上", "2"),
                            Line("2025/04/02", "3", "現金", "c", "売上", "3")});
    std::filesystem::remove(books.yearFolder("2025:03") / "振伝2025:03");
    books.slips("2025:05", {Line("2025/05/01", "4", "現金", "d", "売上", "4")});
    const std::vector<SearchMonth> second = HeldMonths(read, {2025, 2}, {2025, 5});
    ASSERT_EQ(MonthsOf(second), (std::vector<YearMonth>{{2025, 4}, {2025, 5}}));
    EXPECT_EQ(second[0].slips->LineCount(), 2u);

    const std::vector<SearchMonth> third = HeldMonths(read, {2025, 4}, {2025, 5});
    EXPECT_EQ(third[0].slips, second[0].slips);
    EXPECT_EQ(third[1].slips, second[1].slips);
    EXPECT_FALSE(std::filesystem::exists(books.base() / "振替伝票データ" / "2024"));
}

// A filed amount is found by the figure the ledger counts it as, whatever
// its text: the ledger's posting and the search read it one way.
TEST(SearchBooks, ReadsAFiledAmountAsTheLedgerCountsIt) {
    struct Case {
        const char* filed;
        Yen counted;  // by the ledger; nothing when it cannot know the figure
        bool found;   // by a search for that figure, or for any when unknown
    };
    const Case cases[] = {
        {"5000円", 5000, true},
        {"1,000", 1000, true},
        {"-2,500", -2500, true},
        {" 700 ", 700, true},
        {"12.5", 13, true},
        {"abc", 0, true},
        {"", 0, false},  // an empty cell shows no amount
        {"1e308", std::nullopt, false},
        {"#############", std::nullopt, false},
        {"12345678901234", std::nullopt, false},  // too wide for its cell
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filed);
        const TempBooks books;
        books.slips("2025:04", {Line("2025/04/01", c.filed, "現金", "入金", "売上", c.filed)});
        Books read(books.basicPath());
        const Ledger ledger = MonthLedger(read, {{2025, 4}, 0}, "現金", 1);
        ASSERT_EQ(ledger.months[0].postings.size(), 1u);
        EXPECT_EQ(ledger.months[0].postings[0].debit, c.counted);
        SlipSearchConditions conditions;
        conditions.amount =
            SearchRange<std::int64_t>{c.counted.value_or(std::numeric_limits<std::int64_t>::min()),
                                      c.counted.value_or(std::numeric_limits<std::int64_t>::max())};
        std::size_t found = 0;
        SearchBooks(read, {2025, 4}, {2025, 4}, conditions, [&found](SlipSearchHit&&) { ++found; });
        EXPECT_EQ(found, c.found ? 1u : 0u);
    }
}

// A month whose slip file cannot be read is named; the other months are
// searched, and a carry-forward file, which the search does not read, is
// not named.
TEST(SearchBooks, NamesASlipFileThatCannotBeRead) {
    const TempBooks books;
    books.slips("2025:04", {Line("2025/04/01", "2", "現金", "b", "売上", "2")});
    std::filesystem::create_directories(books.yearFolder("2025:05") / "振伝2025:05");
    std::filesystem::create_directories(books.yearFolder("2025:06") / "繰越2025:06");
    books.slips("2025:06", {Line("2025/06/01", "4", "現金", "d", "売上", "4")});
    Books read(books.basicPath());
    std::vector<YearMonth> found;
    const BooksSearch search =
        SearchBooks(read, {2025, 4}, {2025, 6}, {},
                    [&found](SlipSearchHit&& hit) { found.push_back(hit.month); });
    EXPECT_EQ(found, (std::vector<YearMonth>{{2025, 4}, {2025, 6}}));
    const std::string folder = (books.yearFolder("2025:05") / "振伝2025:05").string();
    EXPECT_EQ(search.unreadable, std::vector<std::string>{folder + " を読めません: フォルダです"});
}

// The months of a year are searched side by side, yet the lines come in
// month order: as hits, with the months held for the next search, and as
// text, written where each month was read and nothing held after.
TEST(SearchBooks, GivesTheLinesOfMonthsSearchedSideBySideInMonthOrder) {
    const TempBooks books;
    std::string expected;
    for (int month = 1; month <= 12; ++month) {
        const std::string file = (month < 10 ? "2014:0" : "2014:") + std::to_string(month);
        const std::string amount = std::to_string(month * 100);
        books.slips(file, {Line("2014/05/12", amount, "現金", "入金", "売上", amount),
                           Line("2014/05/13", amount, "雑費", "切手", "現金", amount)});
        expected += amount + amount;
    }
    SlipSearchConditions conditions;
    conditions.account = "現金";
    Books read(books.basicPath());
    std::string found;
    const BooksSearch search =
        SearchBooks(read, {2014, 1}, {2014, 12}, conditions,
                    [&found](SlipSearchHit&& hit) { found += hit.line.debitAmount.text(); });
    EXPECT_EQ(found, expected);
    EXPECT_EQ(search.held.size(), 12u);

    Books again(books.basicPath());
    const BooksSearchText text = SearchBooksToText(
        again, {2014, 1}, {2014, 12}, conditions,
        [](const SlipSearchHit& hit, std::string& out) { out += hit.line.creditAmount.text(); });
    EXPECT_EQ(text.text, expected);
    EXPECT_TRUE(text.unreadable.empty());
    EXPECT_TRUE(again.HeldMonths().empty());
}

}  // namespace
