#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/framing/package_translator.h"

namespace orbis {

class NetBuffer;

/// Enciphers outgoing messages and cuts them into frames.
class PackageEncode : public PackageTranslator {
 public:
  PackageEncode(const RandCodeManaged& randGenerator, std::string protoType);

  /// The bytes of each frame, in sending order; `message` is left holding the ciphertext. Frames of a "tcp" encoder
  /// carry `publicAddress` unless that is empty. Throws, with nothing changed, when it is no address.
  std::vector<std::string> Encode(NetBuffer& message, std::string_view publicAddress) const;

  /// While set, the first frame of each message carries the seed. Only the sender knows when one has really gone out.
  bool requireSecretKey = true;

 private:
  std::string m_ProtoType;
};

}  // namespace orbis
