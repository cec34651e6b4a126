#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/system_language.h"

namespace orbis {

enum class NetworkReachability { NotReachable, CarrierNetwork, LocalAreaNetwork };

struct NetworkInterface {
  std::string description;
  /// Empty when it has none.
  std::vector<uint8_t> physicalAddress;
};

/// What any operating system can tell about the device and the application.
class Device {
 public:
  using AdvertisingIdAnswer =
      std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;

  virtual ~Device() = default;
  virtual SystemLanguage language() const = 0;
  virtual NetworkReachability reachability() const = 0;
  /// In the system's order.
  virtual std::vector<NetworkInterface> networkInterfaces() const = 0;
  /// On Android, the package name.
  virtual std::string applicationIdentifier() const = 0;
  virtual bool isDevelopmentBuild() const = 0;
  /// The maker's name of the model, as the system gives it; empty where it gives none.
  virtual std::string model() const { return {}; }
  /// False where there is no such id; otherwise `answer` is called once, on any thread.
  virtual bool RequestAdvertisingId(AdvertisingIdAnswer answer) = 0;
};

}  // namespace orbis
