#include "gui_loader.h"

#include <dlfcn.h>

#include <iostream>

#include "base_folder.h"
#include "gui_main.h"
#include "visible_text.h"

int RunGuiLibrary(int argc, char** argv) {
    const std::string library = ExecutableFolder() + kGuiLibraryName;
    // Bound at once, so that a library that does not match the executable
    // fails here rather than in the middle of a run.
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        std::cerr << "mototyou: cannot load " << VisibleText(dlerror()) << '\n';
        return 1;
    }
    using GuiMain = int (*)(int, char**);
    const auto guiMain = reinterpret_cast<GuiMain>(dlsym(handle, kGuiMainSymbol));
    if (guiMain == nullptr) {
        std::cerr << "mototyou: " << VisibleText(library) << " has no " << kGuiMainSymbol << '\n';
        return 1;
    }
    // The library stays loaded until the process ends: Qt's objects may
    // still run code of it at exit.
    return guiMain(argc, argv);
}
