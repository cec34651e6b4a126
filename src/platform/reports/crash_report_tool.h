#pragma once

#include "engine/scene/component.h"

namespace orbis {

/// Starts crash reports, under the hashed device id, in the first frame of its object.
class CrashReportTool : public Component {
 public:
  void InitCrashReportSDK();

 private:
  void Start() override { InitCrashReportSDK(); }
};

}  // namespace orbis
