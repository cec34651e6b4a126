#pragma once

#include "engine/script/lua_value.h"
#include "engine/timeline/exposed_reference.h"
#include "engine/timeline/playable_asset.h"

namespace orbis {

class GameTools;

/// Passes a clip's callbacks on to the functions of a Lua table, as `t:OnGraphStart(self)` and so on. Each is looked up
/// when it is due, but for "OnProcessFrame", which is taken at `Init`. Once destroyed it holds nothing and does
/// nothing.
class PlayableLuaTable : public PlayableBehaviour {
 public:
  static void Describe(TypeBuilder<PlayableLuaTable>& type);

  /// A function of this name is called, with the name, in place of "OnBehaviourPlay".
  std::string name;
  std::string Param;
  /// The director's object.
  Ref<SceneObject> goOwner;
  Ref<SceneObject> goControl;
  /// For the script's own use.
  int intValue = 0;

  const LuaTableRef& luaCallTable() const { return m_LuaCallTable; }
  void Init(LuaTableRef table);
  /// Does nothing when there is no such table, or no Lua state.
  void InitFromPath(std::string_view path);

  void OnPlayableCreate(const Playable&) override { CallTable("OnPlayableCreate"); }
  void OnGraphStart(const Playable&) override { CallTable("OnGraphStart"); }
  void OnBehaviourPlay(const Playable&) override;
  void ProcessFrame(const Playable&) override;
  void OnBehaviourPause(const Playable&) override { CallTable("OnBehaviourPause"); }
  void OnGraphStop(const Playable&) override { CallTable("OnGraphStop"); }
  void OnPlayableDestroy(const Playable&) override;

 private:
  /// Empty where the table holds no function.
  LuaFunctionRef Find(std::string_view key) const;
  void CallTable(std::string_view key);

  LuaTableRef m_LuaCallTable;
  LuaFunctionRef m_LuaProcessFrame;
};

/// A clip whose behaviour is written in Lua; an empty one if its table is not there when the run begins.
class PlayableLuaTableAsset : public PlayableAsset {
 public:
  static void Describe(TypeBuilder<PlayableLuaTableAsset>& type);

  /// Kept for scripts; the clips go by the path.
  LuaTableRef luaTable;

  BehaviourPtr CreatePlayable(PlayableGraph& graph, SceneObject& owner) override;

 private:
  std::string m_LuaEventName = "UnnamedEvent";
  std::string m_LuaTablePath;
  std::string m_Param;
  ExposedReference m_ObjectControl;
};

/// The scripts' way to a director's Lua table clip, described on `GameTools` from here, as the tools stand below the
/// battles.
class PlayableLuaTableLookup {
 public:
  static void DescribeOn(TypeBuilder<GameTools>& type);

  /// The source of the first output of that name of the object's director, if it is of this kind.
  static Ref<PlayableLuaTableAsset> GetPlayableLuaTableAsset(const SceneObject& go, std::string_view name);
};

}  // namespace orbis
