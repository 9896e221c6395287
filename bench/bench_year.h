#pragma once

#include <filesystem>

#include "calendar.h"

// The benchmark year written once per process into a temporary folder, for
// the in-process benchmarks: twelve busy months, April 2026 to March 2027.
struct BenchYear {
    std::filesystem::path dir;  // the base folder, ending in "/"
    YearMonth first;
    YearMonth last;
    std::uintmax_t slipFileBytes = 0;  // of all twelve slip files
};

// Writes the books on first use; later calls give the same folder.
const BenchYear& TheBenchYear();
