#pragma once

#include <memory>
#include <mutex>
#include <shared_mutex>

namespace orbis {

/// The way in for answers from the outside world's threads, which neither know nor care whether the game still runs.
/// Copies are the same gate.
class AnswerGate {
 public:
  /// Runs `answer` on the calling thread, unless the gate is closed.
  template <class Answer>
  void Pass(Answer&& answer) const {
    const std::shared_lock lock(m_State->mutex);
    if (m_State->open) answer();
  }

  /// Waits for the answers under way, so it must not be called from one.
  void Close() const {
    const std::unique_lock lock(m_State->mutex);
    m_State->open = false;
  }

 private:
  struct State {
    std::shared_mutex mutex;
    bool open = true;
  };

  std::shared_ptr<State> m_State = std::make_shared<State>();
};

}  // namespace orbis
