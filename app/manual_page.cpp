#include "manual_page.h"

namespace {

struct Headings {
    const char* manual;
    const char* name;
    const char* synopsis;
    const char* description;
    const char* options;
    const char* exitStatus;
};

Headings HeadingsOf(MessageLanguage language) {
    if (language == MessageLanguage::English) {
        return {"User Commands", "NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS"};
    }
    return {"ユーザーコマンド", "名前", "書式", "説明", "オプション", "終了ステータス"};
}

// `text` as roff shows it literally: backslashes and hyphens escaped, and a
// line that would start with a control character kept as text.
std::string Roff(const std::string& text) {
    std::string escaped = text.starts_with('.') || text.starts_with('\'') ? "\\&" : "";
    for (const char c : text) {
        if (c == '\\') {
            escaped += "\\e";
        } else if (c == '-') {
            escaped += "\\-";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string Upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

std::string Paragraph(const std::vector<std::string>& lines, MessageLanguage language) {
    return Roff(JoinedLines(lines, language)) + "\n";
}

std::string Synopsis(const HelpText& help) {
    std::string out = ".nf\n";
    for (const std::vector<std::string>& call : help.calls) {
        out += "\\fB" + Roff(help.program) + "\\fR " +
               Roff(JoinedLines(call, MessageLanguage::English)) + "\n";
    }
    return out + ".fi\n";
}

std::string Options(const HelpText& help) {
    std::string out;
    for (const HelpOption& option : help.options) {
        out += ".TP\n.B " + Roff(option.option) + "\n" + Paragraph(option.lines, help.language);
    }
    return out;
}

std::string Section(const char* heading, const std::string& body) {
    return std::string(".SH ") + heading + "\n" + body;
}

// Japanese text has no spaces to break lines at: groff's Japanese rules let
// it break between characters. Lines are not stretched to the right margin,
// which would part the words of a line that mixes Japanese and ASCII widely.
std::string Setup(MessageLanguage language) {
    return language == MessageLanguage::Japanese ? ".mso ja.tmac\n.ad l\n" : "";
}

}  // namespace

std::string ManualPage(const HelpText& help, const std::string& version) {
    const Headings headings = HeadingsOf(help.language);
    std::string page = Setup(help.language) + ".TH " + Upper(Roff(help.program)) + " 1 \"\" \"" +
                       Roff(help.program + " " + version) + "\" \"" + headings.manual + "\"\n";
    page += Section(headings.name, Roff(help.program) + " \\- " + Roff(help.summary) + "\n");
    page += Section(headings.synopsis, Synopsis(help));
    page += Section(headings.description, Paragraph(help.description, help.language));
    page += Section(headings.options, Options(help));
    page += Section(headings.exitStatus, Paragraph(help.notes, help.language));
    return page;
}
