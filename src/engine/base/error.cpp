/*
 * Sends an exception's message to the console as an error.
 */
#include "engine/base/error.h"

#include "engine/base/console.h"

namespace orbis {

void Report(const std::exception& error) { Console::Error(error.what()); }

}  // namespace orbis
