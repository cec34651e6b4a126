/*
 * Drives started coroutines, each as a stack of frames with the innermost awaited one on top.
 * Start runs a routine at once to its first wait; Resume then goes through the list and runs on
 * those that are due. A nested frame's error is handed down the stack frame by frame, and the
 * outermost frame's is thrown inside Guarded. Entries leave the list in DiscardDone.
 */
#include "engine/scene/running_routine.h"

#include "engine/base/error.h"
#include "engine/scene/component.h"

namespace orbis {

RunningRoutine::RunningRoutine(Component& owner, const Routine& routine)
    : m_Owner(owner), m_OwnerEpoch(owner.m_RoutineEpoch), m_Stack{routine.Claim()} {}

bool RunningRoutine::IsDone() {
  // The epoch was copied at the start, so a change of the owner's counter ends its earlier
  // routines without a search for them.
  if (m_Stopped || m_Stack.empty() || !m_Owner || m_Owner->m_RoutineEpoch != m_OwnerEpoch) return true;
  return std::any_of(m_Stack.begin(), m_Stack.end(), [](const auto& frame) {
    return frame->handle.promise().m_HasSelf && !frame->handle.promise().m_Self;
  });
}

bool RunningRoutine::IsDue(bool endOfFrame) {
  if (IsDone()) return false;
  Routine::promise_type& promise = m_Stack.back()->handle.promise();
  if (promise.m_Wait.atEndOfFrame() != endOfFrame || !promise.m_Wait.over()) return false;
  if (promise.m_Awaited && !promise.m_Awaited->IsDone()) return false;
  promise.m_Awaited = nullptr;
  return true;
}

void RunningRoutine::Run() {
  while (!IsDone()) {
    const auto coroutine = m_Stack.back()->handle;
    coroutine.resume();
    if (coroutine.promise().m_Nested) {
      // Moving it out empties m_Nested, so the same frame is not pushed again; the loop runs it at
      // once.
      m_Stack.push_back(std::move(coroutine.promise().m_Nested));
      continue;
    }
    if (!coroutine.done()) return;
    // Copied first, as the pop may free the promise that holds it.
    const std::exception_ptr error = coroutine.promise().m_Error;
    m_Stack.pop_back();
    if (!m_Stack.empty()) {
      m_Stack.back()->handle.promise().m_Error = error;
    } else if (error) {
      std::rethrow_exception(error);
    }
  }
}

void RunningRoutine::Discard() {
  m_Stopped = true;
  while (!m_Stack.empty()) m_Stack.pop_back();
}

RoutineHandle RoutineRunner::Start(Component& owner, const Routine& routine) {
  const RoutineHandle running = m_Routines.emplace_back(std::make_shared<RunningRoutine>(owner, routine));
  Guarded([&] { running->Run(); });
  return running;
}

void RoutineRunner::Resume(bool endOfFrame) {
  // With the count fixed beforehand, a routine started during the pass waits for the next one. The
  // index stays valid when that start makes the vector grow.
  for (size_t index = 0, count = m_Routines.size(); index < count; ++index) {
    RunningRoutine& routine = *m_Routines[index];
    Guarded([&] {
      if (routine.IsDue(endOfFrame)) routine.Run();
    });
  }
}

void RoutineRunner::DiscardDone() {
  // By position, as the destructor of a local may start a routine.
  for (size_t index = 0; index < m_Routines.size(); ++index) {
    if (m_Routines[index]->IsDone()) m_Routines[index]->Discard();
  }
  // Tests for an empty stack, not IsDone: a routine that ended after its turn above still has
  // frames, and stays until the next call.
  std::erase_if(m_Routines, [](const RoutineHandle& routine) { return routine->m_Stack.empty(); });
}

}  // namespace orbis
