// mototyou-manual-page PROGRAM LANGUAGE VERSION FILE: writes the manual page
// of mototyou or mototyou-demo in Japanese (ja) or English (en) into FILE,
// from the same help text as the program's --help. The build runs it.
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "help_texts.h"
#include "manual_page.h"

namespace {

std::optional<HelpText> HelpOf(const std::string& program, const std::string& language) {
    if (language != "ja" && language != "en") return std::nullopt;
    const MessageLanguage chosen =
        language == "en" ? MessageLanguage::English : MessageLanguage::Japanese;
    if (program == "mototyou") return MototyouHelp(chosen);
    if (program == "mototyou-demo") return DemoHelp(chosen);
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<HelpText> help =
        argc == 5 ? HelpOf(argv[1], argv[2]) : std::optional<HelpText>();
    if (!help) {
        std::cerr << "usage: mototyou-manual-page mototyou|mototyou-demo ja|en VERSION FILE\n";
        return 2;
    }
    std::ofstream page(argv[4], std::ios::binary);
    page << ManualPage(*help, argv[3]);
    page.close();
    if (!page) {
        std::cerr << "mototyou-manual-page: cannot write " << argv[4] << '\n';
        return 1;
    }
    return 0;
}
