#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/shape_of.h"

namespace orbis {

using ListenerId = int;

/// A call that content attaches to an event. It passes the one argument that is set, or else the event's own.
struct WiredCall {
  static void Describe(TypeBuilder<WiredCall>& type);

  /// Given a scene object, the call goes to the first of the object and its components that has the method.
  Ref<Object> target;
  std::string method;
  Ref<Object> object;
  std::optional<std::string> text;
  std::optional<double> number;
  std::optional<bool> flag;
};

/// Who listens to one event. This is also what scripts are handed for the event, so it may outlive it.
class EventListeners : public std::enable_shared_from_this<EventListeners> {
 public:
  using Handler = std::function<void(void** arguments)>;

  explicit EventListeners(const Signature& signature) : m_Signature(signature) {}

  const Signature& signature() const { return m_Signature; }
  bool empty() const;

  /// A listener with an `owner` ends with it; one with a `key` can be removed by it.
  ListenerId Add(Handler handler, const Object* owner, const void* key = nullptr);
  void Remove(ListenerId id);
  void RemoveByKey(const void* key);
  /// Leaves the wired calls.
  void RemoveAll();
  /// Removes everything and takes no more listeners.
  void Close();
  void Raise(void** arguments);

  std::vector<WiredCall> wiredCalls;

 private:
  struct Listener {
    ListenerId id;
    /// Shared, as a handler may remove itself or add others while it runs.
    std::shared_ptr<Handler> handler;
    RefBase owner;
    const void* key;

    bool ended() const { return !handler || owner.expired(); }
  };

  void Prune();

  const Signature& m_Signature;
  std::vector<Listener> m_Listeners;
  ListenerId m_LastId = 0;
  int m_Raising = 0;
  bool m_Closed = false;
};

/// The part of `Event` that does not depend on its arguments. A copy has the wired calls and none of the listeners.
class EventBase {
 public:
  EventBase(const EventBase& other) : m_Signature(other.m_Signature) { *this = other; }
  EventBase(EventBase&&) noexcept = default;
  EventBase& operator=(const EventBase& other);
  ~EventBase();

  bool empty() const { return !m_Listeners || m_Listeners->empty(); }
  void Unsubscribe(ListenerId id);
  /// Leaves the wired calls.
  void Clear();

  std::span<const WiredCall> wiredCalls() const;
  const std::shared_ptr<EventListeners>& listeners() const;

 protected:
  explicit EventBase(const Signature& signature) : m_Signature(&signature) {}

  const Signature* m_Signature;
  mutable std::shared_ptr<EventListeners> m_Listeners;
};

/// Something that code, content and scripts can listen to, on the main thread. Wired calls run first, then listeners in
/// the order they came; an error in one is reported and the rest still run. Handlers may do anything, also destroy the
/// event; one added during a raise hears the next.
template <class... P>
class Event : public EventBase {
 public:
  Event() : EventBase(kSignatureOf<void, P...>) {}

  /// Listens until `owner` is destroyed.
  template <class Handler>
  ListenerId Subscribe(const Object& owner, Handler handler) {
    return listeners()->Add(Erase(std::move(handler)), &owner);
  }

  template <class Handler>
  ListenerId Subscribe(Handler handler) {
    return listeners()->Add(Erase(std::move(handler)), nullptr);
  }

  void Invoke(P... arguments) const {
    if (!m_Listeners) return;
    detail::WithAddresses([this](void** addresses) { m_Listeners->Raise(addresses); }, ToStorage<P>(arguments)...);
  }

 private:
  template <class Handler>
  static EventListeners::Handler Erase(Handler handler) {
    return [handler = std::move(handler)](void** arguments) { detail::Apply<void, P...>(handler, arguments, nullptr); };
  }
};

}  // namespace orbis
