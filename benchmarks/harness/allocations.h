#pragma once

#include <cstdint>

namespace orbis {

/// How often any thread has called `operator new`, in any of its forms.
int64_t AllocationCount();

}  // namespace orbis
