/*
 * Loads a scene by name next to those already there.
 */
#include "core/content/loading/scene_mgr.h"

#include "core/log/log.h"
#include "engine/assets/scene_manager.h"
#include "engine/scene/engine.h"

namespace orbis {

void SceneMgr::LoadScene(const std::string& name, bool /*setCurrent*/) {
  Engine& engine = Engine::current();
  // An additive load replaces nothing, so without this test a second call would add the scene
  // again.
  if (engine.scenes().Find(name)) return;
  Log::Info("try load scene {0} from {1} load", name, (engine.settings().dataFolder / "Scenes" / name).string());
  SceneManager::LoadScene(name, LoadSceneMode::Additive);
}

}  // namespace orbis
