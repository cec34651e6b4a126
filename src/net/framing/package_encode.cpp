#include "net/framing/package_encode.h"

#include "engine/base/error.h"
#include "net/buffers/ip_address.h"
#include "net/buffers/net_buffer.h"
#include "net/framing/frame_header.h"

namespace orbis {
namespace {

std::string AddressTrailer(std::string_view text) {
  if (text.empty()) return {};
  const std::optional<std::string> address = ParseIpAddress(text);
  if (!address) throw Error("the public address \"{}\" is no address", text);
  return static_cast<char>(address->size()) + *address;
}

}  // namespace

PackageEncode::PackageEncode(const RandCodeManaged& randGenerator, std::string protoType)
    : PackageTranslator(randGenerator), m_ProtoType(std::move(protoType)) {}

std::vector<std::string> PackageEncode::Encode(NetBuffer& message, std::string_view publicAddress) const {
  const std::string address = m_ProtoType == "tcp" ? AddressTrailer(publicAddress) : "";
  std::string seed = requireSecretKey ? ToBigEndian(randGenerator().Base()) : "";
  message.PackRand(randGenerator());

  std::vector<std::string> frames;
  for (std::string_view rest = message.bytes(); !rest.empty(); seed.clear()) {
    const std::string_view body = rest.substr(0, FrameHeader::ContentLenKey);
    rest.remove_prefix(body.size());
    const FrameHeader header = {.IncludeEnd = rest.empty(),
                                .IncludeSecret = !seed.empty(),
                                .IncludeIP = !address.empty(),
                                .PackBodyLen = static_cast<uint16_t>(body.size())};
    std::string& frame = frames.emplace_back();
    frame.reserve(FrameHeader::kSize + body.size() + seed.size() + address.size());
    frame.append(header.ToBytes()).append(body).append(seed).append(address);
  }
  return frames;
}

}  // namespace orbis
