#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "books_fixture.h"
#include "program_run.h"

// The small books the hostile runs work on, the paths of their files, and
// the program run on them without a display.

inline const std::string kMonth = "2014:05";

void WriteSmallBooks(const TempBooks& books);

std::filesystem::path AccountList(const TempBooks& books);
std::filesystem::path SlipFile(const TempBooks& books);
std::filesystem::path CarryForwardFile(const TempBooks& books);
std::filesystem::path PageSetupFile(const TempBooks& books);

// The folder beside the base folder that the runs write their outputs and
// their stdout and stderr into.
std::filesystem::path RunFolder(const TempBooks& books);

// The program run on `books` with `arguments`, in the run folder, with no
// display unless `setup` names one.
ProgramResult RunOn(const TempBooks& books, std::vector<std::string> arguments,
                    ProgramSetup setup = {});

void WriteText(const std::filesystem::path& file, const std::string& text);

// How each output begins: a PDF's mark, the CSV's byte-order mark, or the
// journal's first date.
std::string Beginning(const std::string& mode);

// The books and their folder may be read by anyone, and the run folder
// written; they lie in an OtherUserRun's folder, which anyone can enter.
void OpenToEveryone(const TempBooks& books);
