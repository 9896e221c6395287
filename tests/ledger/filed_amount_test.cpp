// The amount fields of the records, read once: the figures each reader and
// view takes from them.
#include "filed_amount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "amount_text.h"
#include "data_records.h"
#include "data_writer.h"
#include "record_stream.h"
#include "text_helpers.h"

namespace {

// Stands for a figure that cannot be known. NaN never compares equal, even to itself, so
// ExpectFigure checks it with isnan.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// NaN stands for a figure that cannot be known.
void ExpectFigure(double got, double expected) {
    // NaN != NaN, so EXPECT_EQ would fail on two unknown figures; the expected value chooses the
    // comparison.
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(got)) << got;
    } else {
        EXPECT_EQ(got, expected);
    }
}

// Number takes the leading readable number, so 1e308 gives its mantissa 1. Figure and CellFigure
// give NaN where the amount cannot be counted exactly: exponent form, the overflow mark, and
// values at 2^53 or beyond. CellFigure is also NaN when the text is wider than its 13-character
// cell and cutting it would read as another number. 1,234,567,890 is 13 characters and fits.
// 12,345,678,901,234 is 17 characters and does not. 0000000001,000 is cut only to leading zeros,
// so it still reads 1000.
TEST(SlipAmount, ReadsEachFigureOnceFromItsText) {
    struct Case {
        const char* name;
        std::string text;
        double number;      // what a slip's running sums add
        double figure;      // what the slip totals count
        double cellFigure;  // what the ledger counts
    };
    const std::string mark = kAmountOverflowMark;
    const Case cases[] = {
        {"grouped", "1,000", 1000, 1000, 1000},
        {"negative", "-12,345", -12345, -12345, -12345},
        {"empty", "", 0, 0, 0},
        {"a fraction counts exactly", "1.5", 1.5, 1.5, 1.5},
        {"no number", "abc", 0, 0, 0},
        {"nan is no number", "nan", 0, 0, 0},
        {"exponent form: its mantissa ends a slip, its figure is unknown", "1e308", 1, kNaN, kNaN},
        {"the overflow mark filed", mark, 0, kNaN, kNaN},
        {"beyond 2^53", "9,007,199,254,740,992", 9007199254740992.0, kNaN, kNaN},
        {"wider than its cell: cut, it would read another number", "12,345,678,901,234",
         12345678901234, 12345678901234, kNaN},
        {"wider than its cell: cut, it reads the same", "0000000001,000", 1000, 1000, 1000},
        {"thirteen characters fit", "1,234,567,890", 1234567890, 1234567890, 1234567890},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SlipAmount amount(c.text);
        // text() must return the filed text unchanged, whatever the readings make of it.
        EXPECT_EQ(amount.text(), c.text);
        EXPECT_EQ(amount.Number(), c.number);
        ExpectFigure(amount.Figure(), c.figure);
        ExpectFigure(amount.CellFigure(), c.cellFigure);
    }
}

// CarriedAmount reads only a plain leading number, so a comma ends it. 1,000 reads as 1 in both
// views, where SlipAmount reads 1000. Exponent form keeps its mantissa as Number, but its Figure
// is unknown.
TEST(CarriedAmount, ReadsTheLeadingPlainNumber) {
    struct Case {
        const char* name;
        std::string text;
        double number;  // what the month check compares
        double figure;  // what the ledger brings forward
    };
    const Case cases[] = {
        {"plain", "100000", 100000, 100000}, {"a comma ends the number", "1,000", 1, 1},
        {"negative", "-500", -500, -500},    {"empty", "", 0, 0},
        {"exponent form", "1e5", 1, kNaN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CarriedAmount amount(c.text);
        EXPECT_EQ(amount.Number(), c.number);
        ExpectFigure(amount.Figure(), c.figure);
    }
}

// The shortcut for plain amounts reads exactly what ChangeSequence reads,
// the sign of a zero included, and leaves every other text to it.
TEST(PlainAmountNumber, ReadsWhatChangeSequenceReads) {
    struct Case {
        std::string text;
        bool plain;
    };
    // Commas may stand anywhere, as in 1,0,0,0, ,123 and 1,234,, and an empty text or a lone minus
    // still counts as plain. Texts with 16 digits, a letter, a space, a point or a doubled sign
    // return nullopt and are left to ChangeSequence.
    const Case cases[] = {{"", true},
                          {"-", true},
                          {"0", true},
                          {"-0", true},
                          {"500", true},
                          {"1000", true},
                          {"2,439,079", true},
                          {"-2,439,079", true},
                          {"-0,000", true},
                          {"999,999,999,999,999", true},
                          {"1,0,0,0", true},
                          {",123", true},
                          {"1,234,", true},
                          {"12,3456", true},
                          {"1,000,000,000,000,000", false},
                          {"1000000000000000", false},
                          {"1,2a4", false},
                          {" 1,234", false},
                          {"1.5", false},
                          {"--1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> plain = PlainAmountNumber(c.text);
        ASSERT_EQ(plain.has_value(), c.plain);
        if (!plain) continue;
        const double read = ChangeSequence(c.text);
        EXPECT_EQ(*plain, read);
        // EXPECT_EQ treats -0 and 0 as equal, so the sign bit is compared on its own. Texts such
        // as -0 and -0,000 must keep whatever sign ChangeSequence gives them.
        EXPECT_EQ(std::signbit(*plain), std::signbit(read));
    }
}

// The stored bytes of a line read as the decoded line reads its amounts:
// plain amounts are read from the bytes without decoding, every other
// field from its decoded, trimmed text.
TEST(SlipLineBytes, AmountsReadAsTheDecodedFieldsRead) {
    // The fields mix ones the byte path reads directly with ones it must hand to decoding. These
    // include padded and tab-ended texts, full-width digits, a leading backslash, the largest
    // 64-bit integer and the next one, and separators other than a comma.
    const std::string fields[] = {"1,000",
                                  "-1,000",
                                  "",
                                  "-",
                                  "-0",
                                  ",5",
                                  "-,5",
                                  "5,",
                                  " 1000",
                                  "1000 ",
                                  "1.5",
                                  "1e308",
                                  "nan",
                                  "１０００",
                                  "1,0,0,0",
                                  "123456789012345",
                                  "1234567890123456",
                                  "9223372036854775807",
                                  "9223372036854775808",
                                  "\\100",
                                  "1000\t",
                                  "2,439,079",
                                  "-2,439,079",
                                  "0,000",
                                  "999,999,999,999,999",
                                  "1,000,000,000,000,000",
                                  "1,00",
                                  "12,3456",
                                  "1,234,",
                                  ",123",
                                  "1,2a4",
                                  "1;234"};
    for (const std::string& field : fields) {
        SCOPED_TRACE(field);
        SlipLine written;
        written.debitAmount = field;
        // Only the debit amount is set, then the line is written to bytes and read back both raw
        // and decoded, so both readings see the same stored field.
        RecordStream stream = RecordStream::FromBytes(SlipLineBytes(written));
        const auto bytes = ReadSlipLineBytes(stream);
        ASSERT_TRUE(bytes);
        const SlipLine decoded = DecodeSlipLine(*bytes);
        EXPECT_EQ(bytes->DebitNumber(), decoded.debitAmount.Number());
        // On the byte path an empty amount counts as an empty Yen, so the decoded side is mapped
        // the same way before the two are compared.
        EXPECT_EQ(bytes->DebitCounted(),
                  decoded.debitAmount.text().empty() ? Yen() : decoded.debitAmount.Counted());
    }
}

// A balance is rounded to whole yen as "-,#" shows it: the figure its text
// reads as, zero without a sign, unknown beyond exact whole yen.
TEST(WholeYen, IsTheFigureTheAmountPatternShows) {
    // The values include halves that round either way, a value just under 1.5, halves just under
    // 2^52, the values at 2^53, values beyond it, infinity and NaN.
    const double values[] = {0.0,
                             -0.0,
                             0.4,
                             -0.4,
                             0.5,
                             -0.5,
                             1.5,
                             -2.5,
                             1.4999999999999998,
                             1234567.5,
                             -1234567.49,
                             4503599627370495.5,
                             -4503599627370495.5,
                             9007199254740991.0,
                             9007199254740992.0,
                             -9007199254740992.0,
                             1e300,
                             std::numeric_limits<double>::infinity(),
                             kNaN};
    for (const double value : values) {
        SCOPED_TRACE(value);
        // The expected figure is what the formatted text reads back as, so WholeYen must round
        // exactly as FormatAmount does.
        const double shown = ChangeSequence(FormatAmount(value));
        // Below 2^53 every whole number is exact in a double. From 9007199254740992 up, and for
        // infinity or NaN (fabs(NaN) < x is false), the figure must be unknown.
        const bool exact = std::fabs(value) < 9007199254740992.0;
        ExpectFigure(WholeYen(value), exact ? shown : kNaN);
        // A value that rounds to zero, such as -0.4, must give +0, so that a balance is never
        // shown as -0.
        if (exact && shown == 0) {
            EXPECT_FALSE(std::signbit(WholeYen(value)));
        }
    }
}

}  // namespace
