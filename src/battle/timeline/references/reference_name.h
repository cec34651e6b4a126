#pragma once

#include <string>

namespace orbis {

/// The text of a new random GUID, in lower case.
std::string NewReferenceName();

}  // namespace orbis
