#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/event.h"

namespace orbis {

class SceneObject;
class Transform;

/// A named set of object trees that come and go together.
class Scene : public std::enable_shared_from_this<Scene> {
 public:
  static void Describe(TypeBuilder<Scene>& type);

  Scene(std::string name, bool loaded) : m_Name(std::move(name)), m_Loaded(loaded) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return m_Name; }
  bool isLoaded() const { return m_Loaded; }
  std::vector<SceneObject*> GetRootObjects() const;

  /// Moves a tree here from another scene; an object that has a parent leaves it.
  void Take(SceneObject& object);

 private:
  friend class Scenes;
  friend class Transform;

  void DestroyObjects();

  std::string m_Name;
  std::vector<Transform*> m_Roots;
  bool m_Loaded;
};

enum class LoadSceneMode { Single, Additive };

/// The loaded scenes, of which there is always at least one; engine/assets loads them by name.
class Scenes {
 public:
  Scenes();

  /// In the order of loading.
  const std::vector<std::shared_ptr<Scene>>& loaded() const { return m_Loaded; }
  /// Where new objects without a parent go.
  Scene& active() const { return *m_Active; }
  /// Throws for a scene that is not loaded.
  void SetActive(Scene& scene);
  Scene* Find(std::string_view name) const;

  /// Adds an empty scene. `Single` makes it the active one and unloads all others.
  Scene& Open(std::string name, LoadSceneMode mode);
  /// Destroys its objects at once. False, with nothing done, for the last scene or one that is not loaded.
  bool Unload(Scene& scene);

  /// Holds the objects that survive scene loads; it is not among the loaded scenes.
  Scene& persistent() const { return *m_Persistent; }
  /// Holds templates and trees that are still being built; nothing in it is ever active.
  Scene& dormant() const { return *m_Dormant; }

  /// Visits the surviving objects, then those of the loaded scenes, while `visit` answers true.
  void VisitObjects(bool includeInactive, const std::function<bool(SceneObject&)>& visit) const;

 private:
  friend class Engine;

  void Close(const std::shared_ptr<Scene>& scene);
  void DestroyObjects();

  std::vector<std::shared_ptr<Scene>> m_Loaded;
  /// Kept to the end of the frame, like the destroyed objects that point to them.
  std::vector<std::shared_ptr<Scene>> m_Closed;
  std::shared_ptr<Scene> m_Active;
  std::shared_ptr<Scene> m_Persistent;
  std::shared_ptr<Scene> m_Dormant;
};

/// Lets the whole tree that the object is in survive scene loads.
void DontDestroyOnLoad(SceneObject& object);

}  // namespace orbis
