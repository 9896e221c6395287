// The company's names the books keep in 設定/会社名.
#include "company_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "books.h"
#include "books_fixture.h"

namespace {

namespace fs = std::filesystem;

// The tests write and read this path directly, so the file's exact bytes can be set and checked
// apart from the code under test.
fs::path NamesFile(const TempBooks& books) { return books.base() / "設定" / "会社名"; }

void WriteNamesFile(const TempBooks& books, const std::string& bytes) {
    fs::create_directories(books.base() / "設定");
    // Binary mode passes CR LF pairs and bytes that are not UTF-8 into the file unchanged.
    std::ofstream(NamesFile(books), std::ios::binary) << bytes;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Reads the whole file as raw bytes, so the exact line ends WriteCompanyNames produced can be
    // compared.
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ReadCompanyNames, ReadsTheTwoLinesOrNothing) {
    struct Case {
        const char* name;
        std::function<void(const TempBooks&)> make;
        std::optional<CompanyNames> names;
    };
    // A valid file gives its first line as the Japanese name and its second, possibly absent, as
    // the other name, each trimmed of ASCII and ideographic spaces. An empty first line, bytes
    // that are not UTF-8, an overlong file, a folder or no file all give nullopt.
    const Case cases[] = {
        {"no file", [](const TempBooks&) {}, std::nullopt},
        {"both names",
         [](const TempBooks& b) {
             WriteNamesFile(b, "株式会社みなせ商事\nMinase Trading Co.,Ltd.\n");
         },
         CompanyNames{"株式会社みなせ商事", "Minase Trading Co.,Ltd."}},
        {"CR LF line ends and spaces trimmed",
         [](const TempBooks& b) { WriteNamesFile(b, " 合同会社ひかり\u3000\r\n Hikari LLC \r\n"); },
         CompanyNames{"合同会社ひかり", "Hikari LLC"}},
        {"the Japanese name alone, without a line end",
         [](const TempBooks& b) { WriteNamesFile(b, "みなせ"); }, CompanyNames{"みなせ", ""}},
        {"no Japanese name", [](const TempBooks& b) { WriteNamesFile(b, "\nMinase\n"); },
         std::nullopt},
        {"an empty file", [](const TempBooks& b) { WriteNamesFile(b, ""); }, std::nullopt},
        {"bytes that are no UTF-8", [](const TempBooks& b) { WriteNamesFile(b, "\x82\xa0\n"); },
         std::nullopt},
        {"a file longer than any names",
         [](const TempBooks& b) { WriteNamesFile(b, std::string(5000, 'a')); }, std::nullopt},
        {"a folder in its place", [](const TempBooks& b) { fs::create_directories(NamesFile(b)); },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        c.make(books);
        EXPECT_EQ(ReadCompanyNames(books.basicPath()), c.names);
        // Books::Company must report exactly what a direct ReadCompanyNames does, nullopt cases
        // included.
        EXPECT_EQ(Books(books.basicPath()).Company(), c.names);
    }
}

TEST(ReadCompanyNames, ReadingMakesNothing) {
    TempBooks books;
    EXPECT_EQ(ReadCompanyNames(books.basicPath()), std::nullopt);
    // A read with no file must not create the settings folder.
    EXPECT_FALSE(fs::exists(books.base() / "設定"));
}

TEST(WriteCompanyNames, WritesTheFileWholeMakingItsFolder) {
    TempBooks books;
    const CompanyNames names{"株式会社みなせ\n商事", " Minase Trading "};
    EXPECT_EQ(WriteCompanyNames(books.basicPath(), names), std::nullopt);
    // The newline inside the Japanese name is written as a space, and the spaces around the second
    // name are trimmed, so the file stays two lines, each ending in LF, and reads back the same.
    EXPECT_EQ(ReadAll(NamesFile(books)), "株式会社みなせ 商事\nMinase Trading\n");
    EXPECT_EQ(ReadCompanyNames(books.basicPath()),
              (CompanyNames{"株式会社みなせ 商事", "Minase Trading"}));
}

// A link in the file's place is replaced by the file, and what it names
// stays as it was.
TEST(WriteCompanyNames, ReplacesALinkRatherThanWritingThroughIt) {
    TempBooks books;
    // The link's target lies beside the books' base folder, not inside it, so the check on its
    // content is not disturbed by the books' own files.
    const fs::path elsewhere = books.base().parent_path() / "elsewhere";
    std::ofstream(elsewhere) << "kept";
    fs::create_directories(books.base() / "設定");
    fs::create_symlink(elsewhere, NamesFile(books));
    EXPECT_EQ(WriteCompanyNames(books.basicPath(), {"みなせ", "Minase"}), std::nullopt);
    EXPECT_FALSE(fs::is_symlink(NamesFile(books)));
    EXPECT_EQ(ReadAll(NamesFile(books)), "みなせ\nMinase\n");
    EXPECT_EQ(ReadAll(elsewhere), "kept");
}

// A folder in the file's place is told and stays as it was.
TEST(WriteCompanyNames, AFolderInItsPlaceIsRefused) {
    TempBooks books;
    fs::create_directories(NamesFile(books) / "kept");
    // A refused write returns a WriteFailure naming its cause; nullopt means success.
    const std::optional<WriteFailure> failure =
        WriteCompanyNames(books.basicPath(), {"ひかり", "Hikari"});
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->cause, WriteFailure::Cause::Folder);
    EXPECT_TRUE(fs::is_directory(NamesFile(books) / "kept"));
}

}  // namespace
