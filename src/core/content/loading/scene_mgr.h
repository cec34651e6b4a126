#pragma once

#include <string>

#include "engine/scene/singleton.h"

namespace orbis {

/// Adds built-in scenes to the loaded ones, each at most once.
class SceneMgr : public Singleton<SceneMgr> {
 public:
  static void SwitchScene(const std::string& name) { Instance().LoadScene(name, true); }
  /// The active scene stays, whatever `setCurrent` says. Throws when there is no such scene.
  void LoadScene(const std::string& name, bool setCurrent);
};

}  // namespace orbis
