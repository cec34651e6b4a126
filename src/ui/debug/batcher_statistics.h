#pragma once

#include <string>

#include "engine/scene/component.h"

namespace orbis {

/// Tells what the merging of draws has saved in the last frame.
class BatcherStatistics : public Component {
 public:
  std::string text() const;
};

}  // namespace orbis
