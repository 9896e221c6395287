#pragma once

#include <cstddef>
#include <functional>

// Calls `each(i)` for every i below `count`, side by side on the
// processor's cores: each call on its own i, in no set order, all done when
// this returns. The calls must not touch the same things unguarded.
void SideBySide(std::size_t count, const std::function<void(std::size_t)>& each);
