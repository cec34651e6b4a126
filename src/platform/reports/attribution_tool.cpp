#include "platform/reports/attribution_tool.h"

#include "core/log/gated_console.h"
#include "engine/reflect/type_builder.h"
#include "platform/device_info.h"

namespace orbis {

void AttributionTool::Describe(TypeBuilder<AttributionTool>& type) {
  type.Static("Init", &Init)
      .Static("TrackEvent", &TrackEvent)
      .Static("TrackRichEvent", &TrackRichEvent)
      .Static("StopTracking", &StopTracking);
}

void AttributionTool::Init(const std::string& devKey, const std::optional<std::string>&) {
  AttributionSdk& sdk = *Host().attribution;
  sdk.SetDebug(true);
  sdk.SetAppId(Host().device->applicationIdentifier());
  sdk.SetAndroidId(DeviceInfo::GetAndroidId().value_or(""));
  sdk.Start(devKey, kRootObjectName);
  sdk.SetCollectImei(false);
}

void AttributionTool::TrackEvent(const std::string& eventName, const std::string& eventValue) {
  Host().attribution->TrackEvent(eventName, eventValue);
}

void AttributionTool::TrackRichEvent(const std::string& eventName, const LuaTableRef& keysTable) {
  AttributionSdk::EventValues values;
  if (keysTable) {
    keysTable.ForEach([&](const LuaValue& key, const LuaValue& value) {
      const std::string* name = key.If<std::string>();
      if (!name) throw Error("the key {} of the event {} is no text", key.ToString(), eventName);
      values.emplace_back(*name, value.ToString());
      GatedConsole::Info(*name + "=" + values.back().second);
    });
  }
  Host().attribution->TrackRichEvent(eventName, values);
}

void AttributionTool::StopTracking(bool isStopTracking) { Host().attribution->StopTracking(isStopTracking); }

}  // namespace orbis
