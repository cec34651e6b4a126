#pragma once

#include <string>

namespace orbis {

/// The calling thread's frames, a line each as "file:line", from `skip` frames above the caller's own. Code built
/// without line tables shows as its function's name and line 0. A `limit` below 0 is none.
std::string StackText(int skip, int limit);

}  // namespace orbis
