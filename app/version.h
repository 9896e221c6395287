#pragma once

#include <string>

#include "program_version.h"

// The program's version is kProgramVersion, configured from the project's
// version in CMakeLists.txt: the application object carries it, and the About
// box and --version show it as VersionText gives it.

// "総勘定元帳 3.0.0".
inline std::string VersionText() { return std::string("総勘定元帳 ").append(kProgramVersion); }
