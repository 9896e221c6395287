// The account fields of a slip file numbered by their bytes: equal bytes get
// one number wherever they lie, and bytes that differ anywhere get two, the
// ones read a word at a time and the ones near the end of the file alike.
#include "field_numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Numbers each of `fields` as it lies at its place in a file of `fields`
// joined, and returns the numbers.
std::vector<std::uint32_t> NumbersInOneFile(const std::vector<std::string>& fields) {
    std::string file;
    for (const std::string& field : fields) file += field;
    FieldNumbers numbers(file);
    std::vector<std::uint32_t> found;
    std::size_t at = 0;
    for (const std::string& field : fields) {
        found.push_back(numbers.Of(std::string_view(file).substr(at, field.size())));
        at += field.size();
    }
    return found;
}

TEST(FieldNumbers, EqualBytesShareANumberAndOthersDoNot) {
    struct Case {
        const char* name;
        std::vector<std::string> fields;
        std::vector<std::uint32_t> numbers;
    };
    const std::string longName = "長い長い長い勘定科目の名前";  // 39 bytes of UTF-8
    const Case cases[] = {
        {"empty fields", {"", "a", "", ""}, {0, 1, 0, 0}},
        {"short fields, the last ones near the end of the file",
         {"abc", "abd", "abc", "ab", "abd", "abc"},
         {0, 1, 0, 2, 1, 0}},
        {"a field and its first bytes",
         {"abcdefgh", "abcdefg", "abcdefgh", "abcdefg"},
         {0, 1, 0, 1}},
        {"fields that differ only in their last byte",
         {"account-no-001", "account-no-002", "account-no-001", "account-no-002"},
         {0, 1, 0, 1}},
        {"16 and 17 bytes",
         {"0123456789abcdef", "0123456789abcdeg", "0123456789abcdefX", "0123456789abcdef"},
         {0, 1, 2, 0}},
        {"fields that differ only in the middle of a long one",
         {"head-of-it--A--tail-of-it", "head-of-it--B--tail-of-it", "head-of-it--A--tail-of-it"},
         {0, 1, 0}},
        {"a field of zeros and the empty field",
         {std::string(3, '\0'), "", std::string(3, '\0')},
         {0, 1, 0}},
        {"a long name among others",
         {longName, "x", longName, longName.substr(0, 38)},
         {0, 1, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NumbersInOneFile(c.fields), c.numbers);
    }
}

// Thousands of fields make the table grow; every field keeps its number.
TEST(FieldNumbers, NumbersStayAsTheTableGrows) {
    std::vector<std::string> fields;
    std::vector<std::uint32_t> expected;
    for (std::uint32_t round = 0; round < 2; ++round) {
        for (std::uint32_t i = 0; i < 3000; ++i) {
            fields.push_back("補助科目" + std::to_string(i));
            expected.push_back(i);
        }
    }
    EXPECT_EQ(NumbersInOneFile(fields), expected);
}

TEST(FieldNumbers, KeepsTheFieldsByNumber) {
    const std::string file = "abcabd";
    FieldNumbers numbers(file);
    numbers.Of(std::string_view(file).substr(3, 3));
    numbers.Of(std::string_view(file).substr(0, 3));
    numbers.Of(std::string_view(file).substr(0, 3));
    const std::vector<std::string_view> expected = {"abd", "abc"};
    EXPECT_EQ(numbers.Fields(), expected);
}

}  // namespace
