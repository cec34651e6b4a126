#pragma once

#include <functional>
#include <utility>

#include "core/scene/deferred_calls.h"

namespace orbis {

/// An action that runs once at the end of the frame, however often it is asked for in that frame.
class EndOfFrameCommand {
 public:
  EndOfFrameCommand(Component& player, std::function<void()> action) : onAction(std::move(action)), mPlayer(player) {}
  EndOfFrameCommand(const EndOfFrameCommand&) = delete;
  EndOfFrameCommand& operator=(const EndOfFrameCommand&) = delete;
  ~EndOfFrameCommand() {
    if (m_Pending) m_Pending->Stop();
  }

  void Start() {
    // A routine that stopped with its object is done too, so the command is never stuck waiting for it.
    if (m_Pending && !m_Pending->IsDone()) return;
    m_Pending = CallFrameEnd(*mPlayer, [this] {
      if (const auto action = onAction) action();
    });
  }

  std::function<void()> onAction;

 private:
  Ref<Component> mPlayer;
  RoutineHandle m_Pending;
};

}  // namespace orbis
