#pragma once

#include "engine/reflect/object.h"

namespace orbis {

/// Tells scripts how many bytes a value takes in the Protocol Buffers wire format, without its tag.
struct NetStreamTools {
  static void Describe(TypeBuilder<NetStreamTools>& type);
};

}  // namespace orbis
