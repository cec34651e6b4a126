#pragma once

#include "engine/scene/component.h"
#include "platform/listener_proxy.h"

namespace orbis {

/// Hands the channel SDK's events to the functions of the script table `QuickCallback`.
class ChannelHandler : public Component {
 public:
  static void Describe(TypeBuilder<ChannelHandler>& type);

  ChannelHandler();

  /// The events come from now until the handler is destroyed.
  void SetListener();
  static void ShowLog(std::string_view name, std::string_view key);

 private:
  class Events;

  void OnDestroy() override;

  /// Apart from the component, as the SDK's threads may outlast that.
  std::shared_ptr<Events> m_Events;
  // Kept for scripts; no event calls them.
  LuaFunctionRef m_OnChannelLoginSuccess;
  LuaFunctionRef m_OnLoginLuaFailed;
};

}  // namespace orbis
