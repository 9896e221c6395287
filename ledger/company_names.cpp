/*
 * Reads and writes the company's names in 設定/会社名 under the books folder. Reading takes a small
 * UTF-8 file and keeps its first two lines, trimmed. Writing flattens each name to one line and
 * hands the text to OutputFile.
 */
#include "company_names.h"

#include <algorithm>
#include <cerrno>

#include "data_file.h"
#include "output_file.h"
#include "text_helpers.h"

namespace {

const char* const kSettingsFolder = "設定";
const char* const kFileName = "会社名";
// Two names of a line each; a file far longer is not ours.
constexpr std::size_t kLongestFile = 4 * 1024;

// A name as one trimmed line.
std::string OneLine(std::string name) {
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return Trim(name);
}

// The text's first two lines, each without its line end.
std::pair<std::string, std::string> FirstTwoLines(const std::string& text) {
    const std::size_t end = text.find('\n');
    // Without a line end, the whole text is the Japanese name and the English one is empty.
    if (end == std::string::npos) return {text, {}};
    const std::string rest = text.substr(end + 1);
    // Lines after the second are ignored.
    return {text.substr(0, end), rest.substr(0, rest.find('\n'))};
}

}  // namespace

std::string CompanyNamesFile(const std::string& basicPath) {
    return CollapseSeparators(basicPath + kSettingsFolder + "/") + kFileName;
}

std::optional<CompanyNames> ReadCompanyNames(const std::string& basicPath) {
    if (basicPath.empty()) return std::nullopt;
    const std::optional<std::string> text =
        ReadSmallFile(CompanyNamesFile(basicPath), kLongestFile);
    if (!text || !IsUtf8(*text)) return std::nullopt;
    const auto [japanese, english] = FirstTwoLines(*text);
    CompanyNames names{Trim(japanese), Trim(english)};
    // A file that names only the English name counts as no names at all.
    if (names.japanese.empty()) return std::nullopt;
    return names;
}

std::optional<WriteFailure> WriteCompanyNames(const std::string& basicPath,
                                              const CompanyNames& names) {
    // Any failure to make the settings folder is reported as ENOENT, whatever the system's own
    // reason was.
    if (!MakeFolder(basicPath + kSettingsFolder)) return SystemFailure(ENOENT);
    OutputFile file(CompanyNamesFile(basicPath),
                    OutputRules{.booksFolder = "", .replaceLink = true});
    const std::string text = OneLine(names.japanese) + "\n" + OneLine(names.english) + "\n";
    if (file.failure() || !file.write(text) || !file.commit()) return file.failure();
    return std::nullopt;
}
