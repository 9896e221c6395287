#pragma once

#include <string>
#include <vector>

#include "message_language.h"

// One option as a help text lists it: how it is written, then what it does
// in lines as --help breaks them.
struct HelpOption {
    std::string option;
    std::vector<std::string> lines;
};

// How to call a program, in one language: what --help prints and what its
// manual page shows are both made from it.
struct HelpText {
    MessageLanguage language = MessageLanguage::Japanese;
    std::string program;
    // What the program does, in a few words: the manual page's NAME line.
    std::string summary;
    // Each way to call the program, its arguments after the program's name,
    // in the pieces --help prints on lines of their own.
    std::vector<std::vector<std::string>> calls;
    // Lines before the options, and after them.
    std::vector<std::string> description;
    std::vector<HelpOption> options;
    std::vector<std::string> notes;
};

// The calls after "usage:" ("使い方:" in Japanese), one a line, a long call
// going on in lines of its own below its arguments; every line ends in a
// line feed.
std::string UsagePrintout(const HelpText& help);

// The text --help prints: the usage, a blank line, the description, the
// options with what they do beside them, and the notes; every line ends in a
// line feed.
std::string HelpPrintout(const HelpText& help);

// The pieces of a call or the lines of an option joined into one run of
// text, as a manual page fills it: lines are parted by a space, but for two
// Japanese characters meeting, which join without one.
std::string JoinedLines(const std::vector<std::string>& lines, MessageLanguage language);
