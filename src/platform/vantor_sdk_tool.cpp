#include "platform/vantor_sdk_tool.h"

#include "platform/host/java_classes.h"
#include "platform/platform.h"
#include "platform/push/cloud_push.h"
#include "platform/push/push_manager.h"

namespace orbis {

JavaHandle VantorSDKTool::GetHostActivity() {
  return JavaCast<JavaHandle>(Host().java->FindClass(kJavaPlayer)->GetStatic("currentActivity"));
}

void VantorSDKTool::InitSdk() {
  // The game can be played without either, so neither may cost the root the rest of its waking.
  Guarded(CloudPushTool::InitCloudPush);
  if (RemotePushTool::IsConfigured()) Guarded(RemotePushTool::InitRemotePush);
}

void VantorSDKTool::Shutdown() { PlatformGate().Close(); }

}  // namespace orbis
