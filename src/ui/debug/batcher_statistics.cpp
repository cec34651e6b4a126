/*
 * Formats the device's draw counters as two lines: 100 unmerged draws sent as 30 calls read as 30
 * and 70 saved.
 */
#include "ui/debug/batcher_statistics.h"

#include <fmt/format.h>

#include "engine/render/device/graphics_device.h"
#include "engine/render/graphics.h"

namespace orbis {

std::string BatcherStatistics::text() const {
  const DrawStatistics& frame = Graphics::Get().device().statistics;
  return fmt::format("Draw calls: {}\nSaved by batching: {}", frame.drawCalls,
                     frame.unmergedDrawCalls - frame.drawCalls);
}

}  // namespace orbis
