#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/buffers/big_endian.h"

namespace orbis {

/// The sixteen bits before the body of every frame.
struct FrameHeader {
  static constexpr size_t kSize = 2;
  static constexpr uint16_t EndFlagKey = 0x4000;
  static constexpr uint16_t SeedFlagKey = 0x2000;
  static constexpr uint16_t IpFlagKey = 0x1000;
  /// Also the most bytes that a body can have.
  static constexpr uint16_t ContentLenKey = 0x0FFF;

  /// From the first two of `bytes`.
  static FrameHeader Parse(std::string_view bytes) {
    const auto bits = FromBigEndian<uint16_t>(bytes);
    return {.IncludeEnd = (bits & EndFlagKey) != 0,
            .IncludeSecret = (bits & SeedFlagKey) != 0,
            .IncludeIP = (bits & IpFlagKey) != 0,
            .PackBodyLen = static_cast<uint16_t>(bits & ContentLenKey)};
  }

  std::string ToBytes() const {
    const int flags = (IncludeEnd ? EndFlagKey : 0) | (IncludeSecret ? SeedFlagKey : 0) | (IncludeIP ? IpFlagKey : 0);
    return ToBigEndian(static_cast<uint16_t>(flags | PackBodyLen));
  }

  /// The frame is the last of its message.
  bool IncludeEnd = false;
  /// The cipher's seed follows the body.
  bool IncludeSecret = false;
  /// The client's public address follows the body and the seed.
  bool IncludeIP = false;
  uint16_t PackBodyLen = 0;
};

}  // namespace orbis
