#pragma once

#include <filesystem>
#include <string>

#include "calendar.h"

// The benchmark month written once per process into a temporary folder, for
// the in-process benchmarks.
struct BenchMonth {
    std::filesystem::path dir;  // the base folder, ending in "/"
    YearMonth month;
    std::uintmax_t slipFileBytes = 0;
};

// Writes the books on first use; later calls give the same folder.
const BenchMonth& TheBenchMonth();
