#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/scene/frame_clock.h"

namespace orbis {

/// Measures a load from its construction on.
class LoadTimer {
 public:
  /// In ticks of 100 ns and in milliseconds: "25000(2 ms)".
  std::string Cost() const {
    const auto ticks = static_cast<int64_t>((Time().realtimeSinceStartup() - m_Start) * 1e7);
    return fmt::format("{}({} ms)", ticks, ticks / 10'000);
  }

 private:
  double m_Start = Time().realtimeSinceStartup();
};

}  // namespace orbis
