#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"

namespace orbis {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther
};

struct CloudMessage {
  struct Notification {
    std::string title;
    std::string body;
  };

  std::optional<Notification> notification;
  std::string from;
  std::string link;
  std::map<std::string, std::string> data;
};

/// The cloud push-messaging service. It answers on any thread and may be called from within its answers.
class CloudMessaging {
 public:
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnTokenReceived(const std::string& token) = 0;
    virtual void OnMessageReceived(const CloudMessage& message) = 0;
  };

  virtual ~CloudMessaging() = default;
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void SetTokenRegistrationOnInit(bool enabled) = 0;
  /// Null unsubscribes.
  virtual void SetListener(std::shared_ptr<Listener> listener) = 0;
};

struct LocalNotification {
  int id = 0;
  int64_t delayMilliseconds = 0;
  std::string title;
  std::string body;
  Color accent;
  bool sound = true;
  bool vibrate = true;
  bool lights = true;
  std::string largeIcon;
  /// Empty for the default sound.
  std::string soundName;
  std::string channel = "default";
  std::vector<std::string> actions;
};

/// The device's own notification service; what it holds outlasts the process.
class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  /// Replaces one with the same id.
  virtual void Send(const LocalNotification& notification) = 0;
  virtual void Cancel(int id) = 0;
  virtual void ClearAll() = 0;
};

}  // namespace orbis
