#include "platform/reports/crash_report_tool.h"

#include "engine/assets/build_settings.h"
#include "platform/device_info.h"

namespace orbis {

void CrashReportTool::InitCrashReportSDK() {
  CrashReportSdk& sdk = *Host().crashReports;
  sdk.SetDebugMode(false);
  sdk.Init(BuildSettings::Text("CrashReportAppId"));
  sdk.SetUserId(DeviceInfo::GetOpenUdid().value_or(""));
  sdk.EnableExceptionHandler();
}

}  // namespace orbis
