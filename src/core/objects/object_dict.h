#pragma once

#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/scene/component.h"

namespace orbis {

/// Owns scene objects under keys: they are shown and hidden with it, and destroyed with it. One whose key ends in
/// "ALWAYS_VISIBLE" is never hidden.
class ObjectDict : public Component {
 public:
  /// Gets the object's id just before the dictionary destroys it.
  using RemoveCallback = std::function<void(int id)>;

  static void Describe(TypeBuilder<ObjectDict>& type);

  /// False if the key is taken. Throws for an object that is here under another key.
  bool AddObject(const std::string& key, SceneObject& newGo, RemoveCallback removeCall);
  bool RemoveObject(const std::string& key);
  Ref<SceneObject> GetObject(const std::string& key) const;
  bool HasObject(const Ref<SceneObject>& go) const;
  /// Passes over the callbacks of objects that are gone already.
  void ClearAll();

 private:
  void OnEnable() override { ShowObjects(true); }
  void OnDisable() override { ShowObjects(false); }
  void OnDestroy() override { ClearAll(); }
  void ShowObjects(bool shown);
  void IndexStoredObjects();

  std::map<std::string, Ref<SceneObject>> m_Objects;
  /// Kept apart from the objects, which cannot tell theirs once they are destroyed.
  std::unordered_map<std::string, int> m_IdsByKey;
  std::unordered_map<int, RemoveCallback> m_CallbacksById;
};

}  // namespace orbis
