/*
 * Declares what a port must supply for install attribution and crash reports, held by PlatformHost
 * as shared pointers. All functions but the destructors are pure, so a port without such an SDK
 * still overrides each one, if only with an empty body, as the desktop host does.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace orbis {

/// The install-attribution SDK.
class AttributionSdk {
 public:
  using EventValues = std::vector<std::pair<std::string, std::string>>;

  virtual ~AttributionSdk() = default;
  virtual void SetDebug(bool debug) = 0;
  virtual void SetAppId(const std::string& appId) = 0;
  virtual void SetAndroidId(const std::string& androidId) = 0;
  virtual void Start(const std::string& devKey, const std::string& callbackObjectName) = 0;
  virtual void SetCollectImei(bool collect) = 0;
  virtual void TrackEvent(const std::string& name, const std::string& value) = 0;
  // The pairs keep the caller's order, and the type does not stop a name from occurring twice.
  virtual void TrackRichEvent(const std::string& name, const EventValues& values) = 0;
  virtual void StopTracking(bool stop) = 0;
};

/// The crash-report SDK.
class CrashReportSdk {
 public:
  virtual ~CrashReportSdk() = default;
  virtual void SetDebugMode(bool debug) = 0;
  virtual void Init(const std::string& appId) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void EnableExceptionHandler() = 0;
};

}  // namespace orbis
