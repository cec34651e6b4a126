/*
 * Brings the battle editor up and passes battles between the picker and the Lua scripts. Awake
 * publishes the controller for Instance(); the coroutine then waits for the framework, reads the
 * hero tables, runs the editor script and sets FinishLoading last, which the picker checks before
 * it lets heroes in. StartBattle hands a report to Lua, and OnFinishBattle takes the battle's
 * scene away and tells the picker. CheckBattle leads to the same OnFinishBattle when a battle's
 * scene is destroyed.
 */
#include "editors/battle/hero_battle_editor_controller.h"

#include "core/lua/lua_controller.h"
#include "core/lua/lua_host.h"
#include "core/objects/root_objects.h"
#include "editors/battle/ui_select_hero.h"
#include "editors/common/editor_start.h"
#include "engine/assets/scene_manager.h"
#include "engine/base/console.h"
#include "engine/base/error.h"
#include "engine/reflect/enum_names.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"
#include "engine/scene/object_store.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/services.h"

namespace orbis {
namespace {

struct BattleEditorInstance {
  Ref<HeroBattleEditorController> controller;
};

constexpr std::string_view kEditorScript = "HeroBattle/HeroBattleEditorControler.lua";

/// The table of the first of these files that exists under the data folder. Without any, the error is logged and the
/// editor goes on with no table: it still starts, and only what needs the table refuses.
LuaTableRef ReadFirst(LuaController& lua, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    const Path path = Engine::current().settings().dataFolder / name;
    // The first file that exists decides, and the later names are not tried. The two spellings of
    // heroList.lua matter on file systems that tell upper from lower case.
    if (std::filesystem::exists(path)) return lua.DoString<LuaTableRef>(ReadFile(path));
  }
  Console::Error(fmt::format("the battle editor has no {}", *names.begin()));
  return nullptr;
}

}  // namespace

void HeroBattleEditorController::Describe(TypeBuilder<HeroBattleEditorController>& type) {
  type.Stored("UiSelectHero", &HeroBattleEditorController::UiSelectHero)
      .Stored("BattleScene", &HeroBattleEditorController::BattleScene)
      .StaticProperty("Instance", [] { return Ref(Instance()); })
      .ReadOnly("FinishLoading", [](const HeroBattleEditorController& self) { return self.FinishLoading; })
      .ReadOnly("currentSceneName", &HeroBattleEditorController::currentSceneName)
      .Method("RandomHeroName", &HeroBattleEditorController::RandomHeroName)
      .Method("StartBattle", &HeroBattleEditorController::StartBattle)
      .Method("CreateBattleScene", &HeroBattleEditorController::CreateBattleScene)
      .Method("OnFinishBattle", &HeroBattleEditorController::OnFinishBattle);
}

HeroBattleEditorController* HeroBattleEditorController::Instance() {
  return Service<BattleEditorInstance>().controller.get();
}

HeroBattleEditorController& TheBattleEditor() {
  HeroBattleEditorController* editor = HeroBattleEditorController::Instance();
  // HandOver catches this to bring the picker back before it passes the error on.
  if (!editor) throw Error("the battle editor has no controller");
  return *editor;
}

void HeroBattleEditorController::Awake() {
  Service<BattleEditorInstance>().controller = this;
  // The enum's value is the index, so both lists must keep the same order: HB_Station is 2 and
  // gives the third name. at() throws for a value outside the seven.
  _currenetSceneName = _sceneNameArray.at(static_cast<size_t>(BattleScene));
}

Routine HeroBattleEditorController::CoStart() {
  FinishLoading = false;
  // Taken before the wait, since afterwards there is a root either way and nothing would tell
  // whether "Init" was loaded for it.
  const bool hadRoot = static_cast<bool>(RootObjects::instance().root);
  co_await CoStartFramework();
  // The root stays, as it outlives the scenes it came with.
  if (!hadRoot) SceneManager::UnloadSceneAsync("Init");
  // Also with a root that was there before: without the tables no hero could be added.
  ReadHeroTables();
  LuaHost::Require().DoFile(kEditorScript);
  // Set last: the add button and the restoring of the lineup take it to mean that the tables have
  // been read.
  FinishLoading = true;
}

void HeroBattleEditorController::ReadHeroTables() {
  LuaController& lua = LuaHost::Require();
  heroListTable = ReadFirst(lua, {"Scripts/HeroBattle/SkillEditor/Config/heroList.lua",
                                  "Scripts/HeroBattle/SkillEditor/Config/HeroList.lua"});
  HeroModelTable = ReadFirst(lua, {"LuaScripts/Data/heromod.lua"});
  HeroInGame = ReadFirst(lua, {"LuaScripts/Data/hero.lua"});
}

std::string HeroBattleEditorController::RandomHeroName() const {
  if (!HeroInGame || HeroInGame.length() == 0) return "";
  // Lua sequences count from 1, so with 3 heroes the call is Range(1, 4).
  const int index = Engine::current().random().Range(1, HeroInGame.length() + 1);
  const auto entry = HeroInGame.Get<std::optional<LuaTableRef>>(index);
  return entry && *entry ? entry->Get<std::string>("hero_name", "") : "";
}

LuaTableRef HeroBattleEditorController::GetHeroConfigTable(const std::string& heroName) const {
  // A missing table and an unknown name both give null, so LoadHero has one case to test.
  return heroListTable ? heroListTable.Get<std::optional<LuaTableRef>>(heroName).value_or(nullptr) : nullptr;
}

LuaTableRef HeroBattleEditorController::GetHeroModelConfigWithHeroType(int heroType) const {
  return HeroModelTable ? HeroModelTable.Get<std::optional<LuaTableRef>>(heroType).value_or(nullptr) : nullptr;
}

void HeroBattleEditorController::StartBattle(const std::string& report) {
  // Prefixing "return " turns a report such as {a=1} into a chunk whose value is that table.
  LuaController& lua = LuaHost::Require();
  // A server's answer is data: it is read as such, and never run in the game's state.
  const LuaValue data = lua.lua().EvaluateData("return " + report, "battle report");
  const LuaFunctionRef start = LuaHost::GetRawFunction("HeroBattleEditorControler.StartBattle");
  if (start) start.Call(report, data);
}

void HeroBattleEditorController::OnFinishBattle() {
  if (SceneObject* scene = SceneObject::Find(_currenetSceneName)) Destroy(Ref(scene));
  if (UiSelectHero) UiSelectHero->OnFinishBattle();
  // Read again only after the lookup above, which needs the old name; a BattleScene changed during
  // the battle counts from here on.
  _currenetSceneName = _sceneNameArray.at(static_cast<size_t>(BattleScene));
}

void CheckBattle::OnDestroy() {
  HeroBattleEditorController* editor = HeroBattleEditorController::Instance();
  // Not while the editor's own scene goes.
  if (editor && editor->isActiveAndEnabled()) editor->OnFinishBattle();
}

}  // namespace orbis
