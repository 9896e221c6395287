#pragma once

#include <string>

// The program's version: the application object carries it, and the About
// box and --version show it as VersionText gives it.
inline constexpr const char* kProgramVersion = "3.0.0";

// "総勘定元帳 3.0.0".
inline std::string VersionText() { return std::string("総勘定元帳 ") + kProgramVersion; }
