// Formats come from scripts and from downloaded localization tables.

#include <array>
#include <cstdint>

#include "engine/base/error.h"
#include "engine/base/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::array<std::string, 2> arguments = {"first", "第二"};
  try {
    orbis::FormatComposite({reinterpret_cast<const char*>(data), size}, arguments);
  } catch (const orbis::Error&) {
    // Refusing the input is a sound answer.
  }
  return 0;
}
