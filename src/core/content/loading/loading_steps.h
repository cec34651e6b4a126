#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/script/lua_value.h"

namespace orbis {

class AssetBundleLoadOperation;

/// One step of a `LoadingSet`.
class ILoading {
 public:
  virtual bool IsDone() const = 0;
  /// From 0 to 1.
  virtual float Progress() const = 0;
  virtual void Load() = 0;
  virtual void UnLoad() = 0;

 protected:
  ~ILoading() = default;
};

/// A step that is a component, and goes when it is unloaded.
class MonoLoading : public Component, public ILoading {
 public:
  void UnLoad() override { Destroy(this); }
};

/// A step that the function "call" of a table does, all within `Load`.
class LuaLoading : public MonoLoading {
 public:
  void SetLuaTable(LuaTableRef luaTable) { m_LuaTable = std::move(luaTable); }

  bool IsDone() const override { return m_IsDone; }
  float Progress() const override { return m_IsDone ? 1 : 0; }
  void Load() override;

 private:
  LuaTableRef m_LuaTable;
  bool m_IsDone = false;
};

/// A step that replaces the loaded scenes with one from its bundle below "levels/".
class SceneLoading : public MonoLoading {
 public:
  void SetLoadScene(std::string sceneName) { m_LoadScene = std::move(sceneName); }

  bool IsDone() const override;
  float Progress() const override;
  void Load() override;

 private:
  std::string m_LoadScene;
  std::shared_ptr<AssetBundleLoadOperation> m_LoadOperation;
};

}  // namespace orbis
