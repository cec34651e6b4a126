#include <cstdint>
#include <exception>

#include "engine/render/device/shader_source.h"
#include "engine/render/import/model_data.h"

// Any bytes, as a shader or as a model, are either read or refused with an exception.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    if (bytes.starts_with('#')) {
      orbis::ShaderSource::Parse(bytes);
    } else {
      orbis::ModelData::Decode(bytes);
    }
  } catch (const std::exception&) {
  }
  return 0;
}
