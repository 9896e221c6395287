/*
 * Chooses between the window and the modes that run without one from the parsed command line, and
 * is the entry point the executable looks up in this library by name. The modes without a window
 * find the books folder without asking, refuse a folder without books with exit status 2, and run
 * the text and CSV modes before any Qt application exists; the PDF and printer modes first set the
 * offscreen platform and create the App. The window needs a display or a chosen platform. It
 * builds the App, installs fonts and Qt's Japanese texts, then finds or asks for the books folder
 * before the window opens. Both paths set Grobal::gBasicPath before anything that reads the books
 * runs.
 */
#include "gui_main.h"

#include <QMessageBox>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app.h"
#include "base_folder.h"
#include "books_folder_choice.h"
#include "command_line.h"
#include "command_text.h"
#include "csv_command.h"
#include "font_check.h"
#include "fonts.h"
#include "grobal.h"
#include "headless_commands.h"
#include "ledger_window_shell.h"
#include "message_language.h"
#include "mototyou.h"
#include "pdf_command.h"
#include "platform_start.h"
#include "printer_command.h"
#include "qt_translations.h"
#include "text_modes.h"

namespace {

// Any one of the three variables with a non-empty value is enough; a variable that is set but
// empty counts as unset, so a platform named in the environment also passes.
bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

int RunWindow(const CommandLine& options, int argc, char** argv) {
    // This is checked before Qt is started, so the message is the only output, and the window path
    // fails with 1, not 2.
    if (!HasDisplay() && !options.platformChosen) {
        std::cerr << "mototyou: " << SayIn(CommandLineLanguage(), Message::NoDisplay) << '\n';
        return 1;
    }
    // The optional with in_place lets PlatformStart be built before App and destroyed as soon as
    // App exists, while App itself lives on until exec returns.
    std::optional<PlatformStart> start(std::in_place, argc, argv);
    App app(argc, argv);
    start.reset();
    InstallFontSubstitutions();
    // The run goes on after the warning; it needs App to exist, which is why it comes after its
    // construction.
    if (!JapaneseFontInstalled()) {
        QMessageBox::warning(nullptr, QStringLiteral("元帳"),
                             QString::fromUtf8(kNoJapaneseFontMessage));
    }
    const std::unique_ptr<QTranslator> qtTexts = LoadQtJapaneseTexts();
    // A null translator leaves Qt's own texts as they are. qtTexts is held until the function
    // returns, after exec, so the installed translator outlives the event loop.
    if (qtTexts) app.installTranslator(qtTexts.get());
    const std::optional<std::string> books = BooksFolderAtStart(options.base, {});
    // When no folder is found or chosen, nothing is opened and the window path exits with 1.
    if (!books) {
        std::cerr << "mototyou: " << SayIn(CommandLineLanguage(), Message::NoBooksFolderChosen)
                  << '\n';
        return 1;
    }
    Grobal::gBasicPath = *books;
    MototyouEnvironment environment;
    // The window asks for another folder later through this callback, with the same empty second
    // argument as at start.
    environment.chooseBooksFolder = [](QWidget* parent) { return AskForBooksFolder(parent, {}); };
    Mototyou window(std::move(environment));
    AttachLedgerWindow(window);
    // The books are opened before the event loop starts, and exec's return value becomes the
    // library's exit status.
    window.Event_Open();
    return app.exec();
}

// The modes without a window take the books folder that is found without
// asking: there is nobody to ask. A folder without books is refused before
// anything is read or made in it.
int RunWithoutWindow(const CommandLine& options, int argc, char** argv) {
    const std::optional<std::string> books =
        FindBooksFolder(options.base, ExecutableFolder(), RememberedBooksFolder);
    if (!books) {
        std::cerr << "mototyou: " << Say(Message::NoBooksFolderFound) << '\n';
        return 2;
    }
    if (ReportNoBooks(*books, std::cerr)) return 2;
    Grobal::gBasicPath = *books;
    // The text and CSV modes return here, before App is constructed, so they never start Qt.
    if (PrintsText(options)) return RunTextMode(options, Grobal::gBasicPath);
    if (options.csv) return RunCsvCommand(options, Grobal::gBasicPath, std::cerr);
    // The pages are drawn off screen: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    KeepQtNotesOffStderr();
    App app(argc, argv);
    InstallFontSubstitutions();
    if (options.printer) return RunPrinterCommand(options, Grobal::gBasicPath, std::cerr);
    return RunPdfCommand(options, Grobal::gBasicPath, std::cerr);
}

}  // namespace

// The C linkage and default visibility keep the name unmangled and exported, so dlsym finds it as
// kGuiMainSymbol.
extern "C" __attribute__((visibility("default"))) int MototyouGuiMain(int argc, char** argv) {
    // argv[0] is dropped before parsing, and only the parsed options are kept.
    const CommandLine options =
        ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc)).options;
    // Any one of the four output modes takes the path without a window; every other set of options
    // opens the window.
    if (PrintsText(options) || options.pdf || options.printer || options.csv) {
        // The window speaks Japanese; the modes without it, the locale's
        // language.
        SpeakMessages(CommandLineLanguage());
        return RunWithoutWindow(options, argc, argv);
    }
    return RunWindow(options, argc, argv);
}
