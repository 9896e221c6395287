#pragma once

#include <cstdint>
#include <optional>

// A figure of the ledger in whole yen; nothing for a figure that cannot be
// known (an amount or a sum whole yen cannot hold).
using Yen = std::optional<std::int64_t>;
