#pragma once

#include "engine/scene/component.h"
#include "engine/scene/services.h"

namespace orbis {

/// The one `T` of the running engine, created on first use from any thread.
template <class T>
class Singleton {
 public:
  static T& Instance() { return Service<T>(); }
};

/// A manager component that registers itself when it wakes. A manager that overrides `Awake` or `OnApplicationQuit`
/// calls this class's first.
template <class T>
class MonoSingleton : public Component {
 public:
  /// Null before one has woken, once it is destroyed, and after the application has quit.
  static Ref<T> Instance() { return Service<Registration>().instance; }

 protected:
  void Awake() override { Service<Registration>().instance = static_cast<T*>(this); }
  void OnApplicationQuit() override { Service<Registration>().instance = nullptr; }

 private:
  struct Registration {
    Ref<T> instance;
  };
};

}  // namespace orbis
