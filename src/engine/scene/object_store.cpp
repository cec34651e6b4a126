#include "engine/scene/object_store.h"

#include "engine/base/error.h"
#include "engine/scene/engine.h"

namespace orbis {

void ObjectStore::Insert(std::unique_ptr<Object> object) {
  object->m_StoreIndex = static_cast<int>(m_Objects.size());
  m_Objects.push_back(std::move(object));
  ++m_Adopted;
}

void ObjectStore::CollectWhenUnused(Object& object, const std::vector<Object*>& parts) {
  m_Collectables.push_back({&object, {parts.begin(), parts.end()}});
  object.m_Anchor->unusedAt = object.m_Anchor->holders;
  for (Object* part : parts) part->m_Anchor->unusedAt = part->m_Anchor->holders;
  Anchor::sawUnused = true;
}

int ObjectStore::CountUsers(const Collectable& collectable) {
  const auto usersOf = [](const Ref<Object>& object) {
    return object ? std::max(0, object->m_Anchor->holders - object->m_Anchor->unusedAt) : 0;
  };
  int users = usersOf(collectable.object);
  for (const Ref<Object>& part : collectable.parts) users += usersOf(part);
  return users;
}

int ObjectStore::Users(const Object& object) const {
  const auto found = std::find_if(m_Collectables.begin(), m_Collectables.end(),
                                  [&](const Collectable& collectable) { return collectable.object == &object; });
  return found == m_Collectables.end() ? 0 : CountUsers(*found);
}

void ObjectStore::DestroyNow(Object& object) {
  if (object.alive()) object.Dismantle();
}

void ObjectStore::DestroyAt(Object& object, double time) { m_Doomed.push_back({&object, time}); }

void ObjectStore::DestroyDue(double now) {
  // By position, since an object's end may doom others.
  for (size_t index = 0; index < m_Doomed.size(); ++index) {
    if (m_Doomed[index].time > now) continue;
    const Ref<Object> object = std::move(m_Doomed[index].object);
    if (object) Guarded([&] { DestroyNow(*object); });
  }
  std::erase_if(m_Doomed, [](const Doomed& doomed) { return !doomed.object; });
}

void ObjectStore::DestroyUnused() {
  while (Anchor::sawUnused.exchange(false)) {
    for (size_t index = 0; index < m_Collectables.size(); ++index) {
      const Collectable& collectable = m_Collectables[index];
      if (collectable.object && CountUsers(collectable) == 0) Guarded([&] { DestroyNow(*collectable.object); });
    }
    std::erase_if(m_Collectables, [](const Collectable& collectable) { return !collectable.object; });
    // Freeing them lets go of the assets that they used in their turn.
    FreeBuried();
  }
}

void ObjectStore::DestroyAll() {
  m_Doomed.clear();
  for (size_t index = 0; index < m_Collectables.size(); ++index) {
    if (Object* object = m_Collectables[index].object.get()) Guarded([&] { DestroyNow(*object); });
  }
  m_Collectables.clear();
  while (!m_Objects.empty()) Bury(*m_Objects.back());
  FreeBuried();
}

void ObjectStore::Bury(Object& object) {
  const int index = std::exchange(object.m_StoreIndex, -1);
  object.m_Anchor->object = nullptr;
  if (index < 0) return;
  m_Buried.push_back(std::move(m_Objects[index]));
  if (m_Objects.back()) {
    m_Objects.back()->m_StoreIndex = index;
    m_Objects[index] = std::move(m_Objects.back());
  }
  m_Objects.pop_back();
}

void ObjectStore::Replace(Object& object, Object& successor) {
  std::swap(object.m_Anchor, successor.m_Anchor);
  std::swap(object.m_Id, successor.m_Id);
  successor.m_Anchor->object = &successor;
  Bury(object);
}

void ObjectStore::FreeBuried() {
  while (!m_Buried.empty()) {
    // Taken out first, as a destructor may destroy further objects.
    const std::unique_ptr<Object> object = std::move(m_Buried.back());
    m_Buried.pop_back();
  }
}

void Destroy(Ref<Object> object, float delay) {
  if (object) CurrentObjects().DestroyAt(*object, delay > 0 ? Time().time() + delay - 1e-6 : 0);
}

void DestroyImmediate(Ref<Object> object) {
  if (object) CurrentObjects().DestroyNow(*object);
}

ObjectStore& CurrentObjects() { return Engine::current().objects(); }

}  // namespace orbis
