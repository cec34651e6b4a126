#pragma once

#include "platform/host/channel_sdk.h"
#include "platform/host/customer_service_sdk.h"
#include "platform/host/device.h"
#include "platform/host/java_bridge.h"
#include "platform/host/native_web_view.h"
#include "platform/host/push_services.h"
#include "platform/host/report_services.h"

namespace orbis {

/// Everything that the platform wrappers need of the world outside; a port fills in each member.
struct PlatformHost {
  std::shared_ptr<Device> device;
  std::shared_ptr<JavaBridge> java;
  std::shared_ptr<ChannelSdk> channel;
  std::shared_ptr<CloudMessaging> cloudMessaging;
  std::shared_ptr<LocalNotifications> notifications;
  std::shared_ptr<AttributionSdk> attribution;
  std::shared_ptr<CrashReportSdk> crashReports;
  std::shared_ptr<CustomerServiceSdk> customerService;
  std::shared_ptr<WebViewFactory> webViews;
};

}  // namespace orbis
