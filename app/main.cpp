// The modes that print text run here when their books folder is known
// without Qt; the window, --pdf and --csv need Qt and run in the library that
// RunGuiLibrary loads.
#include <iostream>
#include <string>
#include <vector>

#include "base_folder.h"
#include "command_line.h"
#include "command_text.h"
#include "grobal.h"
#include "gui_loader.h"
#include "message_language.h"
#include "text_modes.h"
#include "visible_text.h"

int main(int argc, char** argv) {
    SpeakMessages(CommandLineLanguage());
    const ParsedCommandLine parsed =
        ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "mototyou: " << VisibleText(parsed.error) << '\n';
        return 2;
    }
    const CommandLine& options = parsed.options;
    if (options.help || options.version) return RunTextMode(options, "");
    if (const std::string error = BaseFolderError(options.base); !error.empty()) {
        std::cerr << "mototyou: " << VisibleText(error) << '\n';
        return 2;
    }
    // The remembered books folder is kept in Qt's settings: without --base or
    // books beside the program, the Qt part finds the folder.
    const bool foundWithoutQt = !options.base.empty() || HoldsBooksFolders(ExecutableFolder());
    if (!PrintsText(options) || !foundWithoutQt) return RunGuiLibrary(argc, argv);
    Grobal::gBasicPath = BasicPathFor(options.base);
    if (ReportNoBooks(Grobal::gBasicPath, std::cerr)) return 2;
    return RunTextMode(options, Grobal::gBasicPath);
}
