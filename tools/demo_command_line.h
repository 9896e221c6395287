#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "demo_books.h"

// Arguments of mototyou-demo: DIR [--month YYYY-MM] [--seed N], or --help.
struct DemoOptions {
    std::string dir;
    int year = 0;
    int month = 0;
    std::uint32_t seed = kDefaultDemoSeed;
    bool help = false;  // --help or -h: print how to call the program
    std::string error;  // set when the arguments cannot be used
};

// Parses the arguments after the program name; the month defaults to today's.
// --help goes before everything else.
DemoOptions ParseDemoCommandLine(const std::vector<std::string>& arguments, int todayYear,
                                 int todayMonth);
