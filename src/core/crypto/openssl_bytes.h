#pragma once

#include <climits>
#include <string>
#include <string_view>

#include "engine/base/error.h"

// Our byte strings in the types that OpenSSL takes.
namespace orbis {

inline const unsigned char* BytesIn(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

inline unsigned char* BytesOut(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

/// Leaves room for an output that is longer than its input.
inline int ByteCount(std::string_view bytes) {
  if (bytes.size() > INT_MAX / 2) throw Error("{} bytes are too many to encode at once", bytes.size());
  return static_cast<int>(bytes.size());
}

}  // namespace orbis
