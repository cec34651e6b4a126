#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/base/console.h"
#include "engine/base/error.h"
#include "engine/scene/component.h"
#include "engine/scene/services.h"

namespace orbis {

/// Work handed to the deferred-call tools: equal when it is the same piece of work.
template <class... P>
using KitAction = std::shared_ptr<const std::function<void(P...)>>;

template <class... P, class Work>
KitAction<P...> MakeKitAction(Work work) {
  return std::make_shared<const std::function<void(P...)>>(std::move(work));
}

namespace detail {

/// Refuses changes to a list while it runs, and leaves the caller's state alone when a piece of work fails.
class RunGuard {
 public:
  void Check() const {
    if (m_Running) throw Error("the work of a deferred call may not change the list that runs it");
  }
  template <class Work>
  void Run(const Work& work) {
    Check();
    m_Running = true;
    struct Reset {
      bool& flag;
      ~Reset() { flag = false; }
    } const reset{m_Running};
    work();
  }

 private:
  bool m_Running = false;
};

}  // namespace detail

class SnakeUpdateController;

/// Work that is registered once and asked for any number of times, and that runs once for each flush. The form with a
/// type passes a value to its work and has no controller.
template <class T = void>
class SnakeUpdater {
 public:
  /// Also adds work that is already there.
  void Register(KitAction<const T&> action) {
    m_Guard.Check();
    mActionList.push_back(std::move(action));
  }
  void Remove(const KitAction<const T&>& action) {
    m_Guard.Check();
    std::erase(mActionList, action);
  }
  void Dirty() { mDirty = true; }
  bool is_dirty() const { return mDirty; }
  void Invoke(const T& value) {
    m_Guard.Run([&] {
      for (const auto& action : mActionList) (*action)(value);
    });
    mDirty = false;
  }

 private:
  bool mDirty = false;
  std::vector<KitAction<const T&>> mActionList;
  detail::RunGuard m_Guard;
};

template <>
class SnakeUpdater<void> {
 public:
  SnakeUpdater() = default;
  SnakeUpdater(const SnakeUpdater&) = delete;
  SnakeUpdater& operator=(const SnakeUpdater&) = delete;
  /// Leaves its controller, which holds it by address.
  ~SnakeUpdater();

  /// Adds work unless the same is there.
  void Register(KitAction<> action);
  void Remove(const KitAction<>& action);
  void Clear();
  void Dirty() { mDirty = true; }
  bool is_dirty() const { return mDirty; }
  /// Runs the work in the order of registration, and is clean afterwards unless the work failed.
  void Invoke();

  /// Null once the controller is gone.
  SnakeUpdateController* controller() const;
  /// Leaves the old controller and joins the new one, if any.
  void SetController(SnakeUpdateController* controller);
  /// Leaves the controller, which it remembers.
  void ReleaseControl();
  void Dispose() { ReleaseControl(); }

 private:
  bool mDirty = false;
  std::vector<KitAction<>> mActionList;
  /// Weak, since a released updater may outlive the controller that it remembers.
  std::weak_ptr<SnakeUpdateController* const> mController;
  detail::RunGuard m_Guard;
};

/// Flushes the updaters that have been asked for, once a frame when its owner calls `Update`.
class SnakeUpdateController {
 public:
  SnakeUpdateController() = default;
  SnakeUpdateController(const SnakeUpdateController&) = delete;
  SnakeUpdateController& operator=(const SnakeUpdateController&) = delete;

  /// Keeps each updater once.
  void Register(SnakeUpdater<>& updater);
  void Remove(SnakeUpdater<>& updater);
  void Update();

 private:
  friend class SnakeUpdater<>;

  std::vector<SnakeUpdater<>*> mUpdaterList;
  /// What its updaters hold; it expires with the controller.
  std::shared_ptr<SnakeUpdateController* const> m_Self = std::make_shared<SnakeUpdateController* const>(this);
  detail::RunGuard m_Guard;
};

/// Work by id, once a frame: the first registration of an id in a frame wins, and every recorded piece runs once in
/// the order it came. The newest instance is the one that others reach.
template <class T>
class RefreshController : public Component {
 public:
  static RefreshController* instance() { return Service<Registration>().instance.get(); }

  void Register(const T& id, KitAction<> handler) {
    m_Guard.Check();
    if (std::none_of(m_RefreshDict.begin(), m_RefreshDict.end(),
                     [&](const auto& entry) { return entry.first == id; })) {
      m_RefreshDict.emplace_back(id, std::move(handler));
    }
  }

 protected:
  void Awake() override {
    Ref<RefreshController>& instance = Service<Registration>().instance;
    if (instance && instance.get() != this) Console::Error("RefreshController");
    instance = this;
  }

  void LateUpdate() override {
    if (m_RefreshDict.empty()) return;
    m_Guard.Run([&] {
      for (const auto& [id, handler] : m_RefreshDict) (*handler)();
    });
    m_RefreshDict.clear();
  }

 private:
  /// Of the running engine; it reads as null once its instance is destroyed.
  struct Registration {
    Ref<RefreshController> instance;
  };

  std::vector<std::pair<T, KitAction<>>> m_RefreshDict;
  detail::RunGuard m_Guard;
};

/// Work by name that runs when it is asked for, by name or all that are pending.
template <class T>
class RefreshRegister {
 public:
  /// The same work may be added twice.
  void RegisterHandler(const T& name, KitAction<> handler) {
    m_Guard.Check();
    m_HandlerDict[name].push_back(std::move(handler));
  }
  /// Its first occurrence.
  void RemoveHandler(const T& name, const KitAction<>& handler) {
    m_Guard.Check();
    auto found = m_HandlerDict.find(name);
    if (found == m_HandlerDict.end()) return;
    if (auto at = std::find(found->second.begin(), found->second.end(), handler); at != found->second.end()) {
      found->second.erase(at);
    }
  }
  void RegisterRefresh(const T& name) { m_RefreshDict.insert(name); }
  bool dirty() const { return !m_RefreshDict.empty(); }
  /// False forgets every pending name; true does nothing.
  void SetDirty(bool dirty) {
    if (!dirty) m_RefreshDict.clear();
  }
  void Refresh(const T& name) {
    RunHandlers(name);
    m_RefreshDict.erase(name);
  }
  void Refresh() {
    if (m_RefreshDict.empty()) return;
    // Work may ask for more while it runs; that waits for the next call.
    const std::set<T> pending = m_RefreshDict;
    for (const T& name : pending) RunHandlers(name);
    for (const T& name : pending) m_RefreshDict.erase(name);
  }

 private:
  void RunHandlers(const T& name) {
    const auto found = m_HandlerDict.find(name);
    if (found == m_HandlerDict.end()) return;
    m_Guard.Run([&] {
      for (const auto& handler : found->second) (*handler)();
    });
  }

  std::map<T, std::vector<KitAction<>>> m_HandlerDict;
  std::set<T> m_RefreshDict;
  detail::RunGuard m_Guard;
};

struct Math {
  /// Below a ten-thousandth either way.
  static bool isZero(float value) { return std::abs(static_cast<double>(value)) < 0.0001; }
};

}  // namespace orbis
