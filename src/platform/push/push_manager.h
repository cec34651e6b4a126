#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "platform/host/java_bridge.h"

namespace orbis {

/// The second push service. Its token goes to `DeviceInfo`.
class IPush {
 public:
  /// Never called: the results of registering go to the service's listener.
  using Finish = std::function<void(bool success, const std::string& message)>;

  virtual ~IPush() = default;
  virtual void SetAccessId(int64_t accessId) = 0;
  virtual int64_t GetAccessId() = 0;
  virtual void SetAccessKey(const std::string& accessKey) = 0;
  virtual std::string GetAccessKey() = 0;
  virtual void EnableDebug(bool isEnable) = 0;
  virtual std::string GetToken() = 0;
  virtual void StartPushService(Finish onFinish) = 0;
  virtual void StopPushService(Finish onFinish) = 0;
  virtual void BindAccount(const std::string& account) = 0;
  virtual void UnBindAccount(const std::string& account) = 0;
  virtual void BindTag(const std::string& tag) = 0;
  virtual void UnBindTag(const std::string& tag) = 0;
  virtual void SetMiPushAppId(const std::string& appId) = 0;
  virtual void SetMiPushAppKey(const std::string& appKey) = 0;
  virtual void SetMzPushAppId(const std::string& appId) = 0;
  virtual void SetMzPushAppKey(const std::string& appKey) = 0;
  virtual void SetInstallChannel(const std::string& channel) = 0;
  virtual std::string GetInstallChannel() = 0;
  virtual void SetHuaweiDebug(bool isDebug) = 0;
};

/// Passes each operation to the Android side, and throws where that has no push class. A second one destroys its own
/// scene object.
class PushManager : public Component, public IPush {
 public:
  /// Added to the root's object on first use.
  static IPush& Instance();

  void SetAccessId(int64_t accessId) override { Call("setAccessId", {accessId}); }
  int64_t GetAccessId() override { return JavaCast<int64_t>(Call("getAccessId")); }
  void SetAccessKey(const std::string& accessKey) override { Call("setAccessKey", {accessKey}); }
  std::string GetAccessKey() override { return JavaText(Call("getAccessKey")).value_or(""); }
  void EnableDebug(bool isEnable) override { Call("enableDebug", {isEnable}); }
  std::string GetToken() override { return JavaText(Call("getToken")).value_or(""); }
  void StartPushService(Finish) override { Call("registerPush"); }
  void StopPushService(Finish) override { Call("unregisterPush"); }
  void BindAccount(const std::string& account) override { Call("bindAccount", {account}); }
  void UnBindAccount(const std::string& account) override { Call("delAccount", {account}); }
  void BindTag(const std::string& tag) override { Call("setTag", {tag}); }
  void UnBindTag(const std::string& tag) override { Call("deleteTag", {tag}); }
  void SetMiPushAppId(const std::string& appId) override { Call("setMiPushAppId", {appId}); }
  void SetMiPushAppKey(const std::string& appKey) override { Call("setMiPushAppKey", {appKey}); }
  void SetMzPushAppId(const std::string& appId) override { Call("setMzPushAppId", {appId}); }
  void SetMzPushAppKey(const std::string& appKey) override { Call("setMzPushAppKey", {appKey}); }
  void SetInstallChannel(const std::string& channel) override { Call("setInstallChannel", {channel}); }
  std::string GetInstallChannel() override { return JavaText(Call("getInstallChannel")).value_or(""); }
  void SetHuaweiDebug(bool isDebug) override { Call("setHuaweiDebug", {isDebug}); }

 private:
  void Awake() override;
  static JavaValue Call(std::string_view method, const JavaArguments& arguments = {});
};

struct RemotePushTool {
  /// Whether the build's settings have an access id and key.
  static bool IsConfigured();
  static void InitRemotePush();
};

}  // namespace orbis
