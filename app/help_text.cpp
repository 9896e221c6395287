#include "help_text.h"

namespace {

// The options' texts start in this column.
constexpr std::size_t kOptionColumn = 20;

struct UsageLabel {
    const char* text;
    std::size_t columns;  // as wide as it shows on a terminal
};

UsageLabel LabelOf(MessageLanguage language) {
    return language == MessageLanguage::English ? UsageLabel{"usage: ", 7}
                                                : UsageLabel{"使い方: ", 8};
}

// One call: the program's name after `lead`, then the call's pieces, each
// after the first on a line of its own under the first.
std::string CallLines(const std::vector<std::string>& pieces, const std::string& lead,
                      const std::string& program, std::size_t leadColumns) {
    const std::string below(leadColumns + program.size() + 1, ' ');
    std::string lines = lead + program;
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        lines += (piece == 0 ? " " : "\n" + below) + pieces[piece];
    }
    return lines + '\n';
}

void PrintOption(const HelpOption& option, std::string& out) {
    std::string head = "  " + option.option;
    head += std::string(head.size() < kOptionColumn ? kOptionColumn - head.size() : 1, ' ');
    for (std::size_t line = 0; line < option.lines.size(); ++line) {
        out += (line == 0 ? head : std::string(kOptionColumn, ' ')) + option.lines[line] + '\n';
    }
}

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// Whether a line ending in `before` and the line `after` are parted by a
// space when joined: always in English, and in Japanese unless two Japanese
// characters meet.
bool PartedBySpace(char before, const std::string& after, MessageLanguage language) {
    if (language == MessageLanguage::English) return true;
    return IsAscii(before) || (!after.empty() && IsAscii(after.front()));
}

void PrintLines(const std::vector<std::string>& lines, std::string& out) {
    for (const std::string& line : lines) out += line + '\n';
}

}  // namespace

std::string UsagePrintout(const HelpText& help) {
    const UsageLabel label = LabelOf(help.language);
    const std::string indent(label.columns, ' ');
    std::string out;
    for (std::size_t call = 0; call < help.calls.size(); ++call) {
        out += CallLines(help.calls[call], call == 0 ? label.text : indent, help.program,
                         label.columns);
    }
    return out;
}

std::string HelpPrintout(const HelpText& help) {
    std::string out = UsagePrintout(help) + '\n';
    PrintLines(help.description, out);
    for (const HelpOption& option : help.options) PrintOption(option, out);
    PrintLines(help.notes, out);
    return out;
}

std::string JoinedLines(const std::vector<std::string>& lines, MessageLanguage language) {
    std::string joined;
    for (const std::string& line : lines) {
        if (!joined.empty() && PartedBySpace(joined.back(), line, language)) joined += ' ';
        joined += line;
    }
    return joined;
}
