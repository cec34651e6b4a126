#pragma once

#include <optional>
#include <string>

#include "platform/listener_proxy.h"

namespace orbis {

/// Facts about the device, read anew at every question. A failing platform call throws.
class DeviceInfo {
 public:
  /// What arrives from outside, on any thread. Each text is nothing until it has.
  struct Values {
    /// Empty when the device cannot give one.
    Locked<std::optional<std::string>> GoogleAdvertisingId;
    Locked<std::optional<std::string>> CloudPushToken;
    Locked<std::optional<std::string>> RemotePushToken;
    /// Called once the advertising id is settled.
    ScriptSlot GAIDCallback;
  };

  static void Describe(TypeBuilder<DeviceInfo>& type);
  static Values& values();

  static std::optional<std::string> GetAndroidId();
  static std::string_view GetSystemLang();
  static std::string_view GetLangCode();
  static bool IsChannelSDK() { return false; }
  static std::string GetDeviceToken();
  static std::string GetIMEI() { return ""; }
  static std::string GetOpteratorName() { return ""; }
  /// Upper-case digits without separators; empty when there is none.
  static std::string GetMacAddr();
  static std::string_view GetNetSatus();
  /// The Android API level.
  static int GetOsLevel();
  /// The MD5 of a stable device id.
  static std::optional<std::string> GetOpenUdid();
  static bool Is64Bit();
  /// Does nothing for a text that holds only emoji markers.
  static void CopyTextToSystem(const std::string& text);
  static void RequestGoogleAdID();
};

}  // namespace orbis
