#pragma once

#include <coroutine>
#include <exception>
#include <memory>

#include "engine/reflect/ref.h"
#include "engine/scene/operation.h"

namespace orbis {

/// When a routine goes on. Routines are resumed after the components' `Update`, unless they wait for the frame's end.
class Wait {
 public:
  /// In the frame whose number is `count` above this one's; at once for 0 or less.
  friend Wait Frames(int count);
  /// Once so much scaled time has passed, and never in this frame.
  friend Wait Seconds(double seconds);
  /// After this frame has been drawn.
  friend Wait EndOfFrame();

  Wait() {}

  bool atEndOfFrame() const { return m_AtEndOfFrame; }
  bool over() const;

 private:
  int64_t m_Frame = 0;
  double m_Time = 0;
  bool m_AtEndOfFrame = false;
};

Wait Frames(int count);
Wait Seconds(double seconds);
Wait EndOfFrame();
inline Wait NextFrame() { return Frames(1); }

/// Work over frames, written as a coroutine. It does nothing until a component starts it or another routine awaits it.
/// It may `co_await` a `Wait`, another routine (whose errors it then gets) or a shared pointer to a `Waitable` (which
/// costs no frame if that is done or null). Take parameters by value: the caller's are gone after the first wait.
class Routine {
 public:
  class promise_type;

  Routine() = default;

 private:
  friend class RunningRoutine;

  struct Frame {
    explicit Frame(std::coroutine_handle<promise_type> coroutine) : handle(coroutine) {}
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    ~Frame() { handle.destroy(); }

    std::coroutine_handle<promise_type> handle;
    bool claimed = false;
  };

  /// Throws for a routine that has been started before.
  std::shared_ptr<Frame> Claim() const;

  /// Shared, so that a routine can pass through a script like any value.
  std::shared_ptr<Frame> m_Frame;
};

class Routine::promise_type {
 public:
  /// Every wait returns to `RunningRoutine`, which picks what runs next; so chains of routines never deepen the stack.
  struct Pause {
    Pause(promise_type& waiting, bool over) : promise(waiting), ready(over) {}

    bool await_ready() const { return ready; }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const {
      if (promise.m_Error) std::rethrow_exception(std::exchange(promise.m_Error, nullptr));
    }

    promise_type& promise;
    bool ready;
  };

  promise_type() = default;
  /// A routine that is a member of an object, or takes one first, ends with that object whoever runs it.
  /// g++ 12 deduces `Self` as a reference for a member.
  template <class Self, class... Rest>
  requires std::is_convertible_v < std::remove_reference_t<Self>
  *, const Object* > explicit promise_type(Self& self, Rest&...) : m_Self(&self), m_HasSelf(true) {}

  Routine get_return_object();
  std::suspend_always initial_suspend() const { return {}; }
  std::suspend_always final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() { m_Error = std::current_exception(); }

  Pause await_transform(const Wait& wait);
  Pause await_transform(const Routine& nested);
  Pause await_transform(const std::shared_ptr<Waitable>& waitable);

 private:
  friend class RunningRoutine;

  RefBase m_Self;
  bool m_HasSelf = false;
  Wait m_Wait;
  std::shared_ptr<Waitable> m_Awaited;
  std::shared_ptr<Frame> m_Nested;
  /// Its own once it has ended, and until then that of the nested routine which it is about to get.
  std::exception_ptr m_Error;
};

}  // namespace orbis
