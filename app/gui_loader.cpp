#include "gui_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <system_error>

#include "base_folder.h"
#include "gui_main.h"
#include "messages.h"
#include "visible_text.h"

namespace {

// Beside the executable in the build tree; in its library folder once
// installed.
std::string GuiLibraryPath() {
    const std::string beside = ExecutableFolder() + kGuiLibraryName;
    std::error_code error;
    if (std::filesystem::exists(beside, error)) return beside;
    return ExecutableFolder() + MOTOTYOU_GUI_LIBRARY_FROM_BIN + kGuiLibraryName;
}

}  // namespace

int RunGuiLibrary(int argc, char** argv) {
    const std::string library = GuiLibraryPath();
    // Bound at once, so that a library that does not match the executable
    // fails here rather than in the middle of a run.
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        std::cerr << "mototyou: " << Say(Message::CannotLoadLibrary, {VisibleText(dlerror())})
                  << '\n';
        return 1;
    }
    using GuiMain = int (*)(int, char**);
    const auto guiMain = reinterpret_cast<GuiMain>(dlsym(handle, kGuiMainSymbol));
    if (guiMain == nullptr) {
        std::cerr << "mototyou: "
                  << Say(Message::LibraryLacks, {VisibleText(library), kGuiMainSymbol}) << '\n';
        return 1;
    }
    // The library stays loaded until the process ends: Qt's objects may
    // still run code of it at exit.
    return guiMain(argc, argv);
}
