/*
 * Keeps the wired calls and listeners of an event and runs them when it is raised. EventBase
 * creates its EventListeners on first use and closes it on destruction, since scripts may still
 * hold it. Removing a listener only blanks its entry; Prune erases ended ones once no raise is
 * running, which lets Raise walk the list by index while handlers change it.
 */
#include "engine/reflect/event.h"

#include "engine/base/scoped_value.h"
#include "engine/reflect/convert.h"
#include "engine/reflect/type_builder.h"
#include "engine/reflect/wired_only.h"

namespace orbis {
namespace {

/// Wiring in content can make an event raise itself.
constexpr int kDeepestRaise = 64;

std::vector<ValueView> ArgumentsOf(const WiredCall& call, const Signature& signature, void** raised) {
  // An object that was set but has been destroyed since still counts as the chosen argument;
  // otherwise the call would fall through to the event's own. The views point into call, which
  // must outlive them.
  if (call.object || call.object.expired()) return {ViewOf(call.object)};
  if (call.text) return {ViewOf(*call.text)};
  if (call.number) return {ViewOf(*call.number)};
  if (call.flag) return {ViewOf(*call.flag)};
  std::vector<ValueView> arguments;
  for (const Parameter& parameter : signature.parameters) arguments.push_back({parameter.shape, *raised++});
  return arguments;
}

void Run(const WiredCall& call, const Signature& signature, void** raised) {
  if (!call.target) return;
  const std::vector<ValueView> arguments = ArgumentsOf(call, signature, raised);
  for (Object* facet : call.target->Facets()) {
    if (CallByName(*facet, call.method, arguments)) return;
  }
  throw Error("{} has no method {} that takes the arguments of its event", call.target->name(), call.method);
}

}  // namespace

void WiredCall::Describe(TypeBuilder<WiredCall>& type) {
  type.NotExported()
      .Stored("target", &WiredCall::target)
      .Stored("method", &WiredCall::method)
      .Stored("object", &WiredCall::object)
      .Stored("text", &WiredCall::text)
      .Stored("number", &WiredCall::number)
      .Stored("flag", &WiredCall::flag)
      .AfterRead([](WiredCall& call) {
        if (!call.target) return;
        for (Object* facet : call.target->Facets()) {
          // Checks the name alone, since the event's signature is not known here; whether the
          // arguments fit shows only in Run.
          if (FindWirableMethod(facet->type(), call.method) || facet->type().FindProperty(call.method)) return;
        }
        throw Error("{} has no method \"{}\"", call.target->name(), call.method);
      });
}

bool EventListeners::empty() const {
  return wiredCalls.empty() && std::all_of(m_Listeners.begin(), m_Listeners.end(), std::mem_fn(&Listener::ended));
}

ListenerId EventListeners::Add(Handler handler, const Object* owner, const void* key) {
  // Ids start at 1, so 0 tells the caller that nothing was added.
  if (m_Closed || (owner && !owner->alive())) return 0;
  // Pruning only when the list would grow keeps an event that is never raised from collecting dead listeners.
  if (m_Listeners.size() == m_Listeners.capacity()) Prune();
  m_Listeners.push_back({++m_LastId, std::make_shared<Handler>(std::move(handler)), RefBase(owner), key});
  return m_LastId;
}

void EventListeners::Remove(ListenerId id) {
  for (Listener& listener : m_Listeners) {
    if (listener.id == id) listener.handler = nullptr;
  }
}

void EventListeners::RemoveByKey(const void* key) {
  for (Listener& listener : m_Listeners) {
    // Listeners without a key hold null, so a null key would remove them all.
    if (key && listener.key == key) listener.handler = nullptr;
  }
}

void EventListeners::RemoveAll() {
  for (Listener& listener : m_Listeners) listener.handler = nullptr;
}

void EventListeners::Close() {
  m_Closed = true;
  wiredCalls.clear();
  RemoveAll();
}

void EventListeners::Raise(void** arguments) {
  if (m_Raising >= kDeepestRaise) throw Error("an event raises itself without end");
  // A handler may destroy the event, and with it the last other owner of this object.
  const auto keep = shared_from_this();
  {
    const ScopedValue raising(m_Raising, m_Raising + 1);
    // Taken before the wired calls run, so a listener that they add also waits for the next raise.
    const size_t count = m_Listeners.size();
    for (size_t index = 0; index < wiredCalls.size(); ++index) {
      // Runs on a copy, as the call may change wiredCalls or clear it through Close.
      Guarded([&] { Run(WiredCall(wiredCalls[index]), m_Signature, arguments); });
    }
    for (size_t index = 0; index < count; ++index) {
      if (m_Listeners[index].ended()) continue;
      const auto handler = m_Listeners[index].handler;
      Guarded([&] { (*handler)(arguments); });
    }
  }
  // Outside the block, because Prune does nothing while m_Raising is above 0; a nested raise
  // leaves the work to the outermost.
  Prune();
}

void EventListeners::Prune() {
  if (m_Raising == 0) std::erase_if(m_Listeners, std::mem_fn(&Listener::ended));
}

EventBase& EventBase::operator=(const EventBase& other) {
  const auto calls = other.wiredCalls();
  // Listeners already here stay. An empty source clears the existing wired calls, but creates no
  // EventListeners just for that.
  if (this != &other && (m_Listeners || !calls.empty())) listeners()->wiredCalls.assign(calls.begin(), calls.end());
  return *this;
}

EventBase::~EventBase() {
  if (m_Listeners) m_Listeners->Close();
}

void EventBase::Unsubscribe(ListenerId id) {
  if (m_Listeners) m_Listeners->Remove(id);
}

void EventBase::Clear() {
  if (m_Listeners) m_Listeners->RemoveAll();
}

std::span<const WiredCall> EventBase::wiredCalls() const {
  return m_Listeners ? m_Listeners->wiredCalls : std::span<const WiredCall>();
}

const std::shared_ptr<EventListeners>& EventBase::listeners() const {
  if (!m_Listeners) m_Listeners = std::make_shared<EventListeners>(*m_Signature);
  return m_Listeners;
}

}  // namespace orbis
