#include "gui_main.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app.h"
#include "base_folder.h"
#include "command_line.h"
#include "csv_command.h"
#include "fonts.h"
#include "grobal.h"
#include "ledger_window_shell.h"
#include "mototyou.h"
#include "pdf_command.h"
#include "qt_translations.h"

namespace {

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

int RunWindow(const CommandLine& options, int argc, char** argv) {
    if (!HasDisplay() && !options.platformChosen) {
        std::cerr << "mototyou: no display to open the window on; start it under an X server,"
                     " for example: xvfb-run -a mototyou --base DIR\n";
        return 1;
    }
    App app(argc, argv);
    InstallFontSubstitutions();
    const std::unique_ptr<QTranslator> qtTexts = LoadQtJapaneseTexts();
    if (qtTexts) app.installTranslator(qtTexts.get());
    Mototyou window;
    AttachLedgerWindow(window);
    window.Event_Open();
    return app.exec();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int MototyouGuiMain(int argc, char** argv) {
    const CommandLine options =
        ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc)).options;
    Grobal::gBasicPath = BasicPathFor(options.base);
    if (options.pdf) {
        // The pages are drawn off screen: no display is needed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        KeepQtNotesOffStderr();
        App app(argc, argv);
        InstallFontSubstitutions();
        return RunPdfCommand(options, Grobal::gBasicPath, std::cerr);
    }
    if (options.csv) return RunCsvCommand(options, Grobal::gBasicPath, std::cerr);
    return RunWindow(options, argc, argv);
}
