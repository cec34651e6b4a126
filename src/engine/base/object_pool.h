#pragma once

#include <cstddef>

namespace orbis::pool {

/// Memory for a small object, taken from blocks that hold only objects of its size class. Objects of one kind that
/// are made one after another then lie side by side, so that a walk over them stays in the cache. Any thread.
void* Allocate(size_t size);
/// `size` is the one given to `Allocate`.
void Free(void* address, size_t size);

}  // namespace orbis::pool
