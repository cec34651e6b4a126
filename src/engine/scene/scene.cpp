/*
 * Keeps the root objects of each scene and the list of loaded scenes. A scene that closes leaves
 * the list first, then loses its objects, and is marked as not loaded last. That mark matters
 * beyond this code: a root object can be active only while its scene is loaded.
 */
#include "engine/scene/scene.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void Scene::Describe(TypeBuilder<Scene>& type) {
  type.Property("name", &Scene::name)
      .Property("isLoaded", &Scene::isLoaded)
      .Method("GetRootObjects", &Scene::GetRootObjects)
      .Method("Take", &Scene::Take);
}

std::vector<SceneObject*> Scene::GetRootObjects() const {
  std::vector<SceneObject*> objects;
  // The caller gets a list of its own and may destroy or move the objects while going through it.
  for (const Transform* root : m_Roots) objects.push_back(&root->object());
  return objects;
}

void Scene::Take(SceneObject& object) {
  if (!m_Loaded || object.isTemplate()) throw Error("\"{}\" cannot move to the scene \"{}\"", object.name(), m_Name);
  object.transform().SetParent(nullptr);
  // Looked at after SetParent: an object that is dying or has a parent by this point stays where
  // it is.
  if (object.m_Dying || object.transform().parent()) return;
  object.transform().Relink(nullptr, *this);
  object.RefreshActivation();
}

void Scene::DestroyObjects() {
  // An object's end may leave others behind, such as children that it sets free.
  for (bool any = true; std::exchange(any, false);) {
    for (SceneObject* object : GetRootObjects()) {
      // The list was taken before the pass began, so an earlier destruction may have marked this
      // object or seen it moved elsewhere.
      if (object->m_Dying || object->m_Scene != this) continue;
      DestroyImmediate(object);
      // One more pass follows, so a scene with a single root takes two: one to destroy it and one
      // to find nothing left.
      any = true;
    }
  }
}

// The active scene is read from m_Loaded, which must therefore stay declared before it.
Scenes::Scenes()
    : m_Loaded{std::make_shared<Scene>("", true)},
      m_Active(m_Loaded.front()),
      m_Persistent(std::make_shared<Scene>("Persistent", true)),
      m_Dormant(std::make_shared<Scene>("Templates", false)) {}

void Scenes::SetActive(Scene& scene) {
  const auto found = std::find(m_Loaded.begin(), m_Loaded.end(), scene.shared_from_this());
  if (found == m_Loaded.end()) throw Error("the scene \"{}\" is not loaded", scene.name());
  m_Active = *found;
}

Scene* Scenes::Find(std::string_view name) const {
  const auto found =
      std::find_if(m_Loaded.begin(), m_Loaded.end(), [&](const auto& scene) { return scene->name() == name; });
  return found == m_Loaded.end() ? nullptr : found->get();
}

Scene& Scenes::Open(std::string name, LoadSceneMode mode) {
  const auto scene = std::make_shared<Scene>(std::move(name), true);
  if (mode == LoadSceneMode::Additive) return *m_Loaded.emplace_back(scene);
  // The new scene is active and listed before the former ones close, so objects created by their
  // last callbacks go into it.
  m_Active = scene;
  for (const auto& former : std::exchange(m_Loaded, {scene})) Close(former);
  return *scene;
}

bool Scenes::Unload(Scene& scene) {
  const auto closing = scene.shared_from_this();
  // The size is tested first, so the last scene is refused before anything is erased.
  if (m_Loaded.size() == 1 || std::erase(m_Loaded, closing) == 0) return false;
  if (m_Active == closing) m_Active = m_Loaded.front();
  Close(closing);
  return true;
}

void Scenes::Close(const std::shared_ptr<Scene>& scene) {
  m_Closed.push_back(scene);
  scene->DestroyObjects();
  scene->m_Loaded = false;
}

void Scenes::VisitObjects(bool includeInactive, const std::function<bool(SceneObject&)>& visit) const {
  const auto visitScene = [&](const std::shared_ptr<Scene>& scene) {
    return std::all_of(scene->m_Roots.begin(), scene->m_Roots.end(), [&](const Transform* root) {
      // A skipped inactive root counts as true; false comes only from `visit` and ends the whole
      // walk.
      return !(includeInactive || root->object().activeSelf()) || root->object().VisitTree(includeInactive, visit);
    });
  };
  if (!visitScene(m_Persistent)) return;
  for (const auto& scene : m_Loaded) {
    if (!visitScene(scene)) return;
  }
}

void Scenes::DestroyObjects() {
  // Closes the loaded scenes and leaves an empty one to catch what their objects create while
  // ending.
  Open("", LoadSceneMode::Single);
  m_Persistent->DestroyObjects();
  // Whatever was created by the objects' last callbacks must not wake any more.
  m_Persistent->m_Loaded = m_Active->m_Loaded = false;
  m_Active->DestroyObjects();
}

void DontDestroyOnLoad(SceneObject& object) {
  // Passes the root, since Take would cut a child off from its parent.
  Engine::current().scenes().persistent().Take(object.transform().root().object());
}

}  // namespace orbis
