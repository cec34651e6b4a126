#pragma once

#include "platform/host/java_bridge.h"

namespace orbis {

/// The root's hold on the platform services.
class VantorSDKTool {
 public:
  /// A fresh handle, for every Android call that needs a context.
  static JavaHandle GetHostActivity();

  /// Starts the push services: the second one only when the build has settings for it.
  void InitSdk();
  /// From here on, answers of the outside world are dropped.
  static void Shutdown();
};

}  // namespace orbis
