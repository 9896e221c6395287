#pragma once

// The part of the program that needs Qt: the window, --pdf and --csv. It is
// a library of its own that the executable loads only for them, so that the
// modes that print text start without loading Qt.

// The name of the library's entry point and of the library itself, which
// lies beside the executable.
inline constexpr const char* kGuiMainSymbol = "MototyouGuiMain";
inline constexpr const char* kGuiLibraryName = "libmototyou-gui.so";

// Runs the window, --pdf or --csv for the program's arguments, which the
// executable has already found usable; returns the exit status.
extern "C" int MototyouGuiMain(int argc, char** argv);
