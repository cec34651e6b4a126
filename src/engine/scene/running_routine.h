#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace orbis {

class Component;

/// A routine that has been started, with those that it awaits.
class RunningRoutine : public Waitable {
 public:
  RunningRoutine(Component& owner, const Routine& routine);

  /// Whether it has ended, failed or been stopped.
  bool IsDone() override;
  /// Safe from inside the routine, which then runs on to its next wait.
  void Stop() { m_Stopped = true; }

 private:
  friend class RoutineRunner;

  bool IsDue(bool endOfFrame);
  void Run();
  void Discard();

  Ref<Component> m_Owner;
  int m_OwnerEpoch;
  std::vector<std::shared_ptr<Routine::Frame>> m_Stack;
  bool m_Stopped = false;
};

using RoutineHandle = std::shared_ptr<RunningRoutine>;

/// The engine's started routines, resumed in the order in which they were started.
class RoutineRunner {
 public:
  /// Runs the routine up to its first wait.
  RoutineHandle Start(Component& owner, const Routine& routine);
  void Resume(bool endOfFrame);
  /// Frees the routines that are done. Their locals may point into destroyed objects, so this comes before those go.
  void DiscardDone();

  size_t count() const { return m_Routines.size(); }

 private:
  std::vector<RoutineHandle> m_Routines;
};

}  // namespace orbis
