#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "engine/scene/engine.h"
#include "net/buffers/net_buffer.h"
#include "net/framing/package_decode.h"

namespace orbis {
namespace {

/// The messages that `bytes` give when they arrive in chunks of one size.
std::vector<std::string> Decode(std::string_view bytes, size_t chunkSize) {
  static const RandCodeManaged cipher(123456789);
  std::vector<std::string> messages;
  PackageDecode decoder(cipher);
  decoder.OnPackageDecoded = [&](const std::shared_ptr<NetBuffer>& message) { messages.push_back(message->bytes()); };
  for (size_t start = 0; start < bytes.size(); start += chunkSize) {
    decoder.OnReceiveData(std::string(bytes.substr(start, chunkSize)));
    decoder.Update();
  }
  for (size_t frame = 0; frame < bytes.size() / FrameHeader::kSize; ++frame) decoder.Update();
  return messages;
}

}  // namespace
}  // namespace orbis

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The decoder asks the running game whether to log.
  const orbis::Engine engine;
  FuzzedDataProvider input(data, size);
  const auto chunkSize = input.ConsumeIntegralInRange<size_t>(1, 256);
  const std::string bytes = input.ConsumeRemainingBytesAsString();
  // How the network cuts the bytes must make no difference.
  if (orbis::Decode(bytes, chunkSize) != orbis::Decode(bytes, size + 1)) std::abort();
  return 0;
}
