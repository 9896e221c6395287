#include "user_settings.h"

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "data_file.h"
#include "whole_file.h"

namespace {

// A settings file of a few lines is some hundred bytes.
constexpr std::size_t kLongestSettings = 64 * 1024;
const char* const kGeneralSection = "General";

std::string SettingsPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QFile::encodeName(folder + QStringLiteral("/mototyou/mototyou.ini")).toStdString();
}

// The section and the entry name of `key`.
std::pair<std::string, std::string> SplitKey(const QString& key) {
    const std::string text = key.toStdString();
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) return {kGeneralSection, text};
    return {text.substr(0, slash), text.substr(slash + 1)};
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The section a line "[name]" opens.
std::optional<std::string> SectionOf(std::string_view line) {
    line = Trimmed(line);
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
    return std::string(line.substr(1, line.size() - 2));
}

// The name and the value, as written, of a line "name=value".
std::optional<std::pair<std::string, std::string>> EntryOf(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || Trimmed(line).front() == ';') return std::nullopt;
    return std::pair{std::string(Trimmed(line.substr(0, equals))),
                     std::string(Trimmed(line.substr(equals + 1)))};
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The value of `digit` in `base` (8 or 16); -1 when it is none.
int DigitValue(char digit, int base) {
    int value = -1;
    if (digit >= '0' && digit <= '9') value = digit - '0';
    if (base == 16 && std::isxdigit(static_cast<unsigned char>(digit)) != 0 && value < 0) {
        value = std::tolower(static_cast<unsigned char>(digit)) - 'a' + 10;
    }
    return value < base ? value : -1;
}

// The character of the escape at `at` (just after its backslash), moving
// `at` to its last character: "\n", "\x41", "\101" and the like; an escape
// of no meaning gives the character escaped.
char32_t EscapedCharacter(std::string_view raw, std::size_t& at) {
    static const std::pair<char, char> kNamed[] = {
        {'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
        {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    for (const auto& [code, character] : kNamed) {
        if (raw[at] == code) return static_cast<unsigned char>(character);
    }
    const int base = raw[at] == 'x' ? 16 : 8;
    std::size_t next = base == 16 ? at + 1 : at;
    char32_t value = 0;
    for (; next < raw.size() && DigitValue(raw[next], base) >= 0 && value < 0x110000; ++next) {
        value = value * static_cast<char32_t>(base) +
                static_cast<char32_t>(DigitValue(raw[next], base));
    }
    if (next == (base == 16 ? at + 1 : at)) return static_cast<unsigned char>(raw[at]);
    at = next - 1;
    return value;
}

// A value as Qt's settings read it: quotes and backslash escapes undone, a
// leading "@@" read as "@". Nothing for a list (a "," outside quotes) or a
// value of another type ("@Variant(...)").
std::optional<QString> UnescapedValue(std::string_view raw) {
    QString value;
    std::string plain;
    bool quoted = false;
    for (std::size_t at = 0; at < raw.size(); ++at) {
        const char c = raw[at];
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == ',') {
            return std::nullopt;
        } else if (!quoted && c == ';') {
            break;
        } else if (c != '\\' || at + 1 == raw.size()) {
            plain += c;
        } else {
            const char32_t escaped = EscapedCharacter(raw, ++at);
            value += QString::fromUtf8(plain) + QString::fromUcs4(&escaped, 1);
            plain.clear();
        }
    }
    value += QString::fromUtf8(plain);
    if (value.startsWith(QStringLiteral("@@"))) return value.mid(1);
    if (value.startsWith(QLatin1Char('@'))) return std::nullopt;
    return value;
}

// `value` as Qt's settings write a text, always in quotes.
std::string EscapedValue(const QString& value) {
    const QString text = value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value : value;
    std::string escaped = "\"";
    bool hexDigitEscaped = false;  // a hex digit after "\x.." must be escaped too
    for (const char32_t character : text.toUcs4()) {
        const bool hexDigit = character < 0x80 && std::isxdigit(static_cast<int>(character)) != 0;
        if (character < 0x20 || (hexDigitEscaped && hexDigit)) {
            char code[16];
            std::snprintf(code, sizeof code, "\\x%x", static_cast<unsigned>(character));
            escaped += code;
            hexDigitEscaped = true;
            continue;
        }
        hexDigitEscaped = false;
        if (character == '"' || character == '\\') escaped += '\\';
        escaped += QString::fromUcs4(&character, 1).toStdString();
    }
    return escaped + "\"";
}

// The settings file's text, when it is there and fit to be read.
std::string SettingsText() { return ReadSmallFile(SettingsPath(), kLongestSettings).value_or(""); }

// Where the line of `name` in `section` goes among `lines`: the index of
// its line, or of the line after the section's last entry; the section's
// end is `lines.size()` when there is no such section.
struct EntryPlace {
    std::size_t line = 0;
    bool found = false;
    bool sectionFound = false;
};

EntryPlace PlaceOf(const std::vector<std::string>& lines, const std::string& section,
                   const std::string& name) {
    EntryPlace place{lines.size(), false, false};
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const std::optional<std::string> opened = SectionOf(lines[i])) {
            inSection = *opened == section;
            place.sectionFound = place.sectionFound || inSection;
            continue;
        }
        const auto entry = EntryOf(lines[i]);
        if (!inSection || !entry) continue;
        if (entry->first == name) return {i, true, true};
        place.line = i + 1;
    }
    return place;
}

void SetEntry(std::vector<std::string>& lines, const QString& key, const QString& value) {
    const auto [section, name] = SplitKey(key);
    const std::string line = name + "=" + EscapedValue(value);
    const EntryPlace place = PlaceOf(lines, section, name);
    if (place.found) {
        lines[place.line] = line;
    } else if (place.sectionFound) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(place.line), line);
    } else {
        if (!lines.empty() && !Trimmed(lines.back()).empty()) lines.push_back("");
        lines.push_back("[" + section + "]");
        lines.push_back(line);
    }
}

}  // namespace

std::optional<QString> UserSetting(const QString& key) {
    const auto [section, name] = SplitKey(key);
    const std::vector<std::string> lines = LinesOf(SettingsText());
    const EntryPlace place = PlaceOf(lines, section, name);
    if (!place.found) return std::nullopt;
    return UnescapedValue(EntryOf(lines[place.line])->second);
}

std::optional<WriteFailure> SetUserSettings(
    const std::vector<std::pair<QString, QString>>& settings) {
    std::vector<std::string> lines = LinesOf(SettingsText());
    for (const auto& [key, value] : settings) SetEntry(lines, key, value);
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    const std::string path = SettingsPath();
    std::error_code ignored;  // a folder that cannot be made fails the write, which says why
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return ReplaceFileWhole(path, QByteArray::fromStdString(text),
                            OutputRules{.booksFolder = "", .replaceLink = true});
}
