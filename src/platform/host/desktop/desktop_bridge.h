#pragma once

#include "platform/host/java_bridge.h"

namespace orbis {

/// Answers, from this machine, the Android calls that have a meaning on a desktop. Every other class is missing.
class DesktopBridge final : public JavaBridge {
 public:
  JavaHandle FindClass(std::string_view className) override;
  JavaHandle New(std::string_view className, const JavaArguments&) override { return FindClass(className); }
};

}  // namespace orbis
