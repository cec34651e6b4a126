/*
 * Enters the debugging components in the registry by name. Each is marked NotExported, and none
 * has members listed here; two carry the Game.Tools prefix and two have no prefix.
 */
#include "core/root/debug/registration.h"

#include "core/root/debug/batcher_statistics.h"
#include "core/root/debug/camera_capture.h"
#include "core/root/debug/profiler_overlay.h"
#include "core/root/debug/text_size_checker.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void RegisterDebugTypes(TypeRegistry& types) {
  types.Add<BatcherStatistics, Component>("BatcherStatistics").NotExported();
  types.Add<ProfilerOverlay, Component>("ProfilerOverlay").NotExported();
  types.Add<CameraCapture, Component>("Game.Tools.CameraCapture").NotExported();
  types.Add<TextSizeChecker, Component>("Game.Tools.TextSizeChecker").NotExported();
}

}  // namespace orbis
