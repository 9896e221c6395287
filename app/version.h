#pragma once

// The program's version: the application object carries it, the window's
// opening makes the About box's "総勘定元帳 3.0.0" of it, and --version
// prints the same.
inline constexpr const char* kProgramVersion = "3.0.0";
