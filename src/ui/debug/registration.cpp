/*
 * Adds the debug components, the log line type and its enum to the type registry. The log panel
 * and its types are registered without the `NotExported` mark that the other components get.
 */
#include "ui/debug/registration.h"

#include "engine/reflect/enum_names.h"
#include "engine/reflect/type_builder.h"
#include "ui/debug/batcher_statistics.h"
#include "ui/debug/camera_capture.h"
#include "ui/debug/debug_log.h"
#include "ui/debug/profiler_overlay.h"
#include "ui/debug/text_size_checker.h"

namespace orbis {

void RegisterDebugTypes(TypeRegistry& types) {
  types.Add<BatcherStatistics, Component>("BatcherStatistics").NotExported();
  types.Add<ProfilerOverlay, Component>("ProfilerOverlay").NotExported();
  types.Add<CameraCapture, Component>("Game.Tools.CameraCapture").NotExported();
  types.Add<TextSizeChecker, Component>("Game.Tools.TextSizeChecker").NotExported();
  // The names have to follow the order in which `LogType` declares its values, or they would be
  // matched to the wrong ones.
  AddEnumInOrder<LogType>(types, "LogType", "Error Assert Warning Log Exception");
  types.Add<LogInfo>("LogInfo");
  types.Add<UIDebugLog, Component>("UIDebugLog");
}

}  // namespace orbis
