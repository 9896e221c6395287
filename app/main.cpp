// The modes that print text run here; the window, --pdf and --csv need Qt
// and run in the library that RunGuiLibrary loads.
#include <iostream>
#include <string>
#include <vector>

#include "base_folder.h"
#include "check_command.h"
#include "command_line.h"
#include "grobal.h"
#include "gui_loader.h"
#include "headless_commands.h"
#include "search_command.h"
#include "standard_output.h"
#include "version.h"
#include "visible_text.h"

namespace {

// The outputs of the modes that print text, written to `out`.
int PrintText(const CommandLine& options, std::ostream& out) {
    if (options.help) {
        out << UsageText();
        return 0;
    }
    if (options.version) {
        out << VersionText() << '\n';
        return 0;
    }
    Grobal::gBasicPath = BasicPathFor(options.base);
    if (options.check) return RunCheckCommand(options, Grobal::gBasicPath, out);
    if (options.search) return RunSearchCommand(options, Grobal::gBasicPath, out);
    return RunHeadless(options, Grobal::gBasicPath, out, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    const ParsedCommandLine parsed =
        ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "mototyou: " << VisibleText(parsed.error) << '\n';
        return 2;
    }
    const CommandLine& options = parsed.options;
    const bool answersFirst = options.help || options.version;
    if (!answersFirst) {
        if (const std::string error = BaseFolderError(options.base); !error.empty()) {
            std::cerr << "mototyou: " << VisibleText(error) << '\n';
            return 2;
        }
        if (!PrintsText(options)) return RunGuiLibrary(argc, argv);
    }
    CheckedOutput output(1);
    std::ostream out(&output);
    const int status = PrintText(options, out);
    return FinishOutput(out, output, status, std::cerr);
}
