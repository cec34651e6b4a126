#pragma once

#include "engine/scene/component.h"
#include "platform/host/push_services.h"

namespace orbis {

/// Runs the cloud push-messaging service: its token goes to `DeviceInfo`, and its messages to the log.
class CloudPushHandler : public Component {
 public:
  /// Added to the root's object on first use.
  static CloudPushHandler& Instance();

  CloudPushHandler();

  DependencyStatus dependencyStatus() const;
  /// True once the service has been initialised.
  bool IsSupported() const;
  /// Does nothing without Play services.
  void CheckInitCloudPush();

 private:
  class Session;

  void OnDestroy() override;

  /// Apart from the component, as the service's threads may outlast that.
  std::shared_ptr<Session> m_Session;
};

struct CloudPushTool {
  static void InitCloudPush() { CloudPushHandler::Instance().CheckInitCloudPush(); }
};

}  // namespace orbis
