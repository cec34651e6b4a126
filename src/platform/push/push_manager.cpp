#include "platform/push/push_manager.h"
#include "core/objects/root_objects.h"

#include "core/log/gated_console.h"
#include "engine/assets/build_settings.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "platform/device_info.h"
#include "platform/host/java_classes.h"
#include "platform/vantor_sdk_tool.h"

namespace orbis {
namespace {

struct PushState {
  Ref<PushManager> manager;
  JavaHandle remotePush;
};

class RemotePushListener final : public ListenerProxy {
 public:
  RemotePushListener() : ListenerProxy(kJavaRemotePushListener) {}

 private:
  void Dispatch(std::string_view method, const JavaArguments& arguments) override {
    if (method == "OnRegisterFailed" || method == "OnUnRegisterSuccess" || method == "OnUnRegisterFailed") return;
    if (method != "OnRegisterSuccess") ThrowUnknownMethod(method);
    GatedConsole::Warning("Registered with the second push service");
    DeviceInfo::values().RemotePushToken.Store(TextAt(arguments, 0));
  }
};

int64_t AccessId() { return BuildSettings::table().Integer("RemotePushAccessId").value_or(0); }
std::string AccessKey() { return BuildSettings::Text("RemotePushAccessKey"); }

}  // namespace

IPush& PushManager::Instance() {
  if (const auto& manager = Service<PushState>().manager) return *manager;
  return RootObjects::Root().AddComponent<PushManager>();
}

void PushManager::Awake() {
  JavaBridge& java = *Host().java;
  PushState& state = Service<PushState>();
  if (state.manager) return Destroy(object());
  state.manager = this;
  DontDestroyOnLoad(object());
  state.remotePush = JavaCast<JavaHandle>(java.FindClass(kJavaRemotePush)->CallStatic("getInstance"));
  Call("init", {VantorSDKTool::GetHostActivity(), std::make_shared<RemotePushListener>()});
}

JavaValue PushManager::Call(std::string_view method, const JavaArguments& arguments) {
  const JavaHandle& remotePush = Service<PushState>().remotePush;
  if (!remotePush) throw Error("there is no {} to call {} on", kJavaRemotePush, method);
  return remotePush->Call(method, arguments);
}

bool RemotePushTool::IsConfigured() { return AccessId() != 0 && !AccessKey().empty(); }

void RemotePushTool::InitRemotePush() {
  IPush& push = PushManager::Instance();
  push.EnableDebug(false);
  push.SetAccessId(AccessId());
  push.SetAccessKey(AccessKey());
  push.StartPushService({});
}

}  // namespace orbis
