#pragma once

// Loads the program's Qt part from beside the executable and runs it with
// the program's arguments. Returns its exit status, or 1 after one line on
// stderr when the library cannot be loaded.
int RunGuiLibrary(int argc, char** argv);
