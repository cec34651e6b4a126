/*
 * Keeps three maps in step: objects by key, ids by key, and callbacks by id. The callback map
 * doubles as the index of which objects are present, so an object has an entry there even when its
 * callback is empty. Only the objects are stored; the other two maps are rebuilt after reading.
 */
#include "core/objects/object_dict.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void ObjectDict::Describe(TypeBuilder<ObjectDict>& type) {
  type.Stored("_objectDictionary", &ObjectDict::m_Objects)
      .AfterRead(&ObjectDict::IndexStoredObjects)
      .Method("AddObject", &ObjectDict::AddObject)
      .Method("RemoveObject", &ObjectDict::RemoveObject)
      .Method("GetObject", &ObjectDict::GetObject)
      .Method("HasObject", &ObjectDict::HasObject)
      .Method("ClearAll", &ObjectDict::ClearAll);
}

bool ObjectDict::AddObject(const std::string& key, SceneObject& newGo, RemoveCallback removeCall) {
  // Both checks come before the first write, so a refused object leaves the three maps unchanged.
  // A key stays taken after its object is gone, until it is removed.
  if (m_Objects.contains(key)) return false;
  if (HasObject(newGo)) throw Error("\"{}\" is in the ObjectDict already, under another key", newGo.name());
  m_Objects[key] = newGo;
  m_IdsByKey[key] = newGo.id();
  m_CallbacksById[newGo.id()] = std::move(removeCall);
  return true;
}

bool ObjectDict::RemoveObject(const std::string& key) {
  const auto entry = m_Objects.extract(key);
  if (!entry) return false;
  // The id comes from the map, not the object, so the callback still gets it when the object is
  // already gone.
  const int id = m_IdsByKey[entry.key()];
  m_IdsByKey.erase(entry.key());
  const auto callback = m_CallbacksById.extract(id);
  // The object has no other owner, so it must go even if the callback fails.
  if (entry.mapped()) Destroy(*entry.mapped());
  // All entries are out of the maps by now, so a callback may add a new object under the same key.
  if (callback && callback.mapped()) callback.mapped()(id);
  return true;
}

Ref<SceneObject> ObjectDict::GetObject(const std::string& key) const {
  const auto found = m_Objects.find(key);
  return found == m_Objects.end() ? nullptr : found->second;
}

bool ObjectDict::HasObject(const Ref<SceneObject>& go) const { return go && m_CallbacksById.contains(go->id()); }

void ObjectDict::ClearAll() {
  // Emptied first, since a callback may add or remove objects.
  const auto objects = std::exchange(m_Objects, {});
  auto callbacks = std::exchange(m_CallbacksById, {});
  m_IdsByKey.clear();
  for (const auto& entry : objects) {
    if (!entry.second) continue;
    SceneObject& object = *entry.second;
    Destroy(object);
    // An object without a callback yields an empty function here, which is skipped.
    if (const RemoveCallback& callback = callbacks[object.id()]) Guarded([&] { callback(object.id()); });
  }
}

void ObjectDict::ShowObjects(bool shown) {
  // Works on a copy, since switching an object on or off may run code that changes the dictionary.
  // The key suffix matters only for hiding; showing activates every object that still exists, even
  // one that was switched off separately.
  for (const auto& [key, object] : std::map(m_Objects)) {
    if (object && (shown || !key.ends_with("ALWAYS_VISIBLE"))) object->SetActive(shown);
  }
}

void ObjectDict::IndexStoredObjects() {
  m_IdsByKey.clear();
  m_CallbacksById.clear();
  for (const auto& [key, object] : m_Objects) {
    // Records the id under its key and, in the same step, adds an empty callback for it, which is
    // what makes HasObject find the object.
    if (object) m_CallbacksById.try_emplace(m_IdsByKey[key] = object->id());
  }
}

}  // namespace orbis
