#pragma once

#include "engine/base/files.h"
#include "platform/host/device.h"

namespace orbis {

/// The facts of a Linux machine, read anew at every question.
class DesktopDevice : public Device {
 public:
  /// `root` is where "/sys", "/proc" and "/etc" are found.
  explicit DesktopDevice(Path root = "/") : m_Root(std::move(root)) {}

  SystemLanguage language() const override;
  /// Reachable means that there is a default route; nothing is sent to find out.
  NetworkReachability reachability() const override;
  std::vector<NetworkInterface> networkInterfaces() const override;
  std::string applicationIdentifier() const override { return "orbis"; }
  bool isDevelopmentBuild() const override;
  bool RequestAdvertisingId(AdvertisingIdAnswer) override { return false; }

  /// The same for every run on this machine. It is a secret of the machine: hash it before it goes anywhere.
  std::string machineId() const;

 private:
  Path m_Root;
};

}  // namespace orbis
