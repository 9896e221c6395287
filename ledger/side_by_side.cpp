/*
 * Spreads a count of independent calls over threads: the caller and helpers, up to one per further
 * core, claim indices from a shared atomic counter until none are left.
 */
#include "side_by_side.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

void SideBySide(std::size_t count, const std::function<void(std::size_t)>& each) {
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i; (i = next++) < count;) each(i);
    };
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::jthread> helpers;
    for (std::size_t helper = 1; helper < std::min(cores, count); ++helper) {
        helpers.emplace_back(work);
    }
    work();
}
