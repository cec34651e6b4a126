#include "engine/scene/services.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/scene/engine.h"

namespace orbis {

void Services::Clear() {
  std::unique_lock lock(m_Mutex);
  while (!m_Entries.empty()) {
    Entry entry = std::move(m_Entries.back());
    m_Entries.pop_back();
    m_Slots[entry.slot] = nullptr;
    // A destructor may wait for a thread that is asking for another service.
    lock.unlock();
    entry.service = nullptr;
    lock.lock();
  }
}

size_t Services::NewSlot() {
  static std::atomic<size_t> next = 0;
  const size_t slot = next++;
  if (slot >= kSlots) throw Error("there are too many kinds of service");
  return slot;
}

void Services::ThrowMissing(const std::type_info& type) { throw Error("the engine was given no {}", type.name()); }

void Services::Install(size_t slot, std::shared_ptr<void> service) {
  std::scoped_lock lock(m_Mutex);
  m_Slots[slot].store(service.get(), std::memory_order_release);
  m_Entries.push_back({slot, std::move(service)});
}

std::shared_ptr<void> Services::OwnerOf(size_t slot) {
  std::scoped_lock lock(m_Mutex);
  // The newest of a slot is the one that callers are handed.
  const auto found =
      std::find_if(m_Entries.rbegin(), m_Entries.rend(), [&](const Entry& entry) { return entry.slot == slot; });
  return found == m_Entries.rend() ? nullptr : found->service;
}

Services& CurrentServices() { return Engine::current().services(); }

}  // namespace orbis
