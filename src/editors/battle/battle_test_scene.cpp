/*
 * Drives a test battle by calling functions looked up in Lua tables, and binds the heroes that
 * stand in the scene to it. CoStart brings up the framework, then Init takes the controller table,
 * starts its "Show" and lets the child testers load. LoadDescription turns a battle description
 * into a table for the script's "Init", and RunBattle and RunRequestBattle start the script's
 * "RunBattle". Both Lua-bound components drop their references through Release, before another
 * table is taken and on destruction. DoBezierTest stands apart from all this.
 */
#include "editors/battle/battle_test_scene.h"

#include "battle/timeline/player/hero_battle_controller.h"
#include "battle/timeline/player/hero_slot.h"
#include "core/lua/co_call_runner.h"
#include "core/lua/lua_controller.h"
#include "core/lua/lua_host.h"
#include "core/lua/lua_table_expand.h"
#include "core/objects/root_objects.h"
#include "core/scene/tween_extras.h"
#include "editors/common/editor_start.h"
#include "engine/base/console.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace orbis {
namespace {

/// The function under `key`, or none.
LuaFunctionRef FunctionOf(const LuaTableRef& table, std::string_view key) {
  // An empty table gives an empty reference as well, so callers may look up a function before any
  // table is set and need to test only the result.
  return table ? table.Get<std::optional<LuaFunctionRef>>(key).value_or(LuaFunctionRef{}) : LuaFunctionRef{};
}

}  // namespace

HeroInfo::HeroInfo(const LuaTableRef& table)
    : id(LuaTableExpand::GetInt(table, "HeroType", 0)),
      team(LuaTableExpand::GetInt(table, "Team", 0)),
      pos(LuaTableExpand::GetInt(table, "Pos", 0)),
      hp(LuaTableExpand::GetInt(table, "HP", 0)) {}

void HeroTestData::Describe(TypeBuilder<HeroTestData>& type) {
  type.Stored("tester", &HeroTestData::tester)
      .Field("name", &HeroTestData::name)
      .Stored("actions", &HeroTestData::actions);
}

void HeroBattleSceneTest::Describe(TypeBuilder<HeroBattleSceneTest>& type) {
  type.Field("IsShowHeroStatues", &HeroBattleSceneTest::IsShowHeroStatues)
      .Field("IsSaveRequestReport", &HeroBattleSceneTest::IsSaveRequestReport)
      .Stored("luaBattleFile", &HeroBattleSceneTest::luaBattleFile)
      .Property("luaBattleController", &HeroBattleSceneTest::luaBattleController,
                &HeroBattleSceneTest::SetLuaBattleController)
      .Property("luaTale", &HeroBattleSceneTest::_luaTable)
      .ReadOnly("battleController", [](const HeroBattleSceneTest& self) { return Ref(self.battleController()); })
      .Method("Release", &HeroBattleSceneTest::Release)
      .Method("Reset", &HeroBattleSceneTest::Reset)
      .Method("Init", &HeroBattleSceneTest::Init)
      .Method("ShowUIBattleInfo", &HeroBattleSceneTest::ShowUIBattleInfo)
      .Method("Load", &HeroBattleSceneTest::Load)
      .Method("RunBattle", &HeroBattleSceneTest::RunBattle)
      .Method("RunRequestBattle", &HeroBattleSceneTest::RunRequestBattle)
      .Method("Clear", &HeroBattleSceneTest::Clear);
}

// The table comes by value because Release empties the member: a caller may pass what
// luaBattleController() returned, and the copy survives.
void HeroBattleSceneTest::SetLuaBattleController(LuaTableRef table) {
  Release();
  _luaBattleController = std::move(table);
  if (!_luaBattleController) return;
  // Looked up once, so a function replaced in the table later is not seen through these fields
  // until the table is set again.
  _luaInit = FunctionOf(_luaBattleController, "Init");
  _luaAddAction = FunctionOf(_luaBattleController, "AddAction");
  _luaAddHero = FunctionOf(_luaBattleController, "AddHero");
  _luaClearActions = FunctionOf(_luaBattleController, "ClearActions");
  _luaClearHeros = FunctionOf(_luaBattleController, "ClearHeros");
  _luaRunNextTurn = FunctionOf(_luaBattleController, "RunNextTurn");
  _luaRunBattle = FunctionOf(_luaBattleController, "RunBattle");
}

HeroBattleController* HeroBattleSceneTest::battleController() const {
  return object().GetComponent<HeroBattleController>();
}

// Runs before each new table and on destruction, so it must also work when everything is empty
// already; a second call changes nothing.
void HeroBattleSceneTest::Release() {
  for (LuaFunctionRef* function : {&_luaInit, &_luaRunNextTurn, &_luaRunBattle, &_luaClearActions, &_luaClearHeros,
                                   &_luaAddAction, &_luaAddHero}) {
    *function = {};
  }
  _luaBattleController = {};
}

Routine HeroBattleSceneTest::CoStart() {
  // With a root present the framework is already up, and this coroutine then leaves Init to a
  // caller as well.
  if (RootObjects::instance().root) co_return;
  // Init asks the Lua host for a table, so the start has to finish first.
  co_await CoStartFramework();
  Init();
}

void HeroBattleSceneTest::Init() {
  SetLuaBattleController(LuaHost::Require().GetTable("HeroBattlePlayer"));
  // Without the table neither "Show" nor the testers' loading makes sense, so Init ends here with
  // all functions empty.
  if (!_luaBattleController) return Console::Error("can not find luaBattleController");
  if (const LuaFunctionRef show = FunctionOf(_luaBattleController, "Show")) CoCallRunner::instance().LuaCoCall(show);
  for (HeroTester* tester : object().GetComponentsInChildren<HeroTester>()) tester->Load();
}

void HeroBattleSceneTest::ShowUIBattleInfo() { LuaHost::Require().DoString("UIController.ShowUI('UIPveBattle')"); }

// A missing file counts as an empty description; the stored infos are cleared all the same.
void HeroBattleSceneTest::Load() { LoadDescription(luaBattleFile ? luaBattleFile->text() : ""); }

// Starts the battle with whatever description was loaded before, as nothing here loads one. If the
// table has no "RunBattle", only the UI call is made.
void HeroBattleSceneTest::RunBattle() {
  ShowUIBattleInfo();
  if (const LuaFunctionRef run = FunctionOf(_luaBattleController, "RunBattle")) {
    CoCallRunner::instance().LuaCoCall(run);
  }
}

// Unlike RunBattle, this loads its own description first and does not ask for the battle UI.
void HeroBattleSceneTest::RunRequestBattle(const std::string& description) {
  LoadDescription(description);
  if (const LuaFunctionRef run = FunctionOf(_luaBattleController, "RunBattle")) {
    CoCallRunner::instance().LuaCoCall(run);
  }
}

// The order matters: the script receives its controller through "SetController" before "Init" gets
// the table, so "Init" can rely on it. A description that cannot be read gives false, but the
// infos are cleared and the controller is handed over by then.
bool HeroBattleSceneTest::LoadDescription(const std::string& description) {
  Reset();
  if (const LuaFunctionRef setController = FunctionOf(_luaBattleController, "SetController")) {
    setController.Call(Ref(object().GetComponentInChildren<HeroBattleController>()));
  }
  // A description may come from a request: it is data, read without running anything in the game's state.
  LuaValue evaluated;
  try {
    // The prefix makes the description the value of the chunk: "{HP = 5}" becomes "return {HP =
    // 5}", which evaluates to that table.
    evaluated = LuaHost::Require().lua().EvaluateData("return " + description, "battle");
  } catch (const std::exception& failure) {
    Console::Error(fmt::format("the battle description cannot be read: {}", failure.what()));
  }
  // Points into `evaluated`, which is declared outside the try so that it lives until "Init" has
  // been called. Null for any value that is not a table.
  const LuaTableRef* table = evaluated.If<LuaTableRef>();
  if (!table) return false;
  if (const LuaFunctionRef init = FunctionOf(_luaBattleController, "Init")) init.Call(*table);
  return true;
}

void HeroBattleSceneTest::Clear() {
  // Passes the table itself as the argument, the way a Lua colon call hands over self. The C++
  // side's _heroInfos stay; Reset clears those.
  if (const LuaFunctionRef clear = FunctionOf(_luaBattleController, "Clear")) clear.Call(_luaBattleController);
  LuaHost::Require().CheckTop();
}

void HeroTester::Describe(TypeBuilder<HeroTester>& type) {
  type.Stored("_battleController", &HeroTester::_battleController)
      .Stored("data", &HeroTester::data)
      .Field("enableRequestBattle", &HeroTester::enableRequestBattle)
      .Field("heroType", &HeroTester::heroType)
      .Field("heroLevel", &HeroTester::heroLevel)
      .Field("heroRank", &HeroTester::heroRank)
      .Field("heroStar", &HeroTester::heroStar)
      .Stored("_battleTester", &HeroTester::_battleTester)
      .Property("luaTable", &HeroTester::luaTable, &HeroTester::SetLuaTable)
      .ReadOnly("battleController", [](const HeroTester& self) { return self._battleController; })
      .ReadOnly("hero", [](HeroTester& self) { return self.hero(); })
      .Method("Init", &HeroTester::Init)
      .Method("Release", &HeroTester::Release)
      .Method("Load", &HeroTester::Load)
      .Method("DoIdle", &HeroTester::DoIdle)
      .Method("DoAttack", &HeroTester::DoAttack)
      .Method("DoDead", &HeroTester::DoDead);
}

void HeroTester::SetLuaTable(LuaTableRef table) {
  if (table == _luaTable) return;
  Release();
  // Must follow Release, which empties _luaTable too and would otherwise throw away the new table.
  _luaTable = std::move(table);
  if (!_luaTable) return;
  _luaDoIdle = FunctionOf(_luaTable, "DoIdle");
  _luaDoAttack = FunctionOf(_luaTable, "DoAttack");
  _luaDoSkill = FunctionOf(_luaTable, "DoSkill");
  _luaDoDead = FunctionOf(_luaTable, "DoDead");
  _luaTestAction = LuaTableExpand::GetCreateTable(_luaTable, "test_action");
}

void HeroTester::Release() {
  for (LuaFunctionRef* function : {&_luaDoIdle, &_luaDoAttack, &_luaDoSkill, &_luaDoDead}) *function = {};
  _luaTestAction = {};
  _luaTable = {};
}

// Claims `data` even when no hero is found. Then it takes a BattleHero from below the slot, makes
// slot and hero know each other, and keeps the hero for later actions. A missing slot, child or
// hero ends the binding early and leaves the earlier one in place.
void HeroTester::Load() {
  if (data) data->tester = this;
  HeroSlot* slot = object().GetComponent<HeroSlot>();
  if (!slot || slot->transform().childCount() == 0) return;
  BattleHero* found = slot->object().GetComponentInChildren<BattleHero>();
  if (!found) return;
  slot->hero = found;
  found->SetHeroSlot(slot);
  found->battleController = _battleController;
  _heroBehavior = found;
  // Comes last, so the hero joins with its slot and controller already set. Without a controller
  // it is bound to the slot but joins no battle.
  if (_battleController) _battleController->AddHero(*found);
}

void HeroTester::PlayAction(const ActionInfoPtr& action) {
  // The action is dropped when neither this tester nor its slot has a hero.
  if (const Ref<BattleHero> played = hero()) played->PlayAction(action);
}

// Falls back on the slot's hero when none is held and remembers it, so a hero that the slot gets
// after Load is still found. While one is held, a change of the slot's hero is not followed.
Ref<BattleHero> HeroTester::hero() {
  if (!_heroBehavior) {
    if (const HeroSlot* slot = object().GetComponent<HeroSlot>()) _heroBehavior = slot->hero;
  }
  return _heroBehavior;
}

void DoBezierTest::Describe(TypeBuilder<DoBezierTest>& type) {
  type.Stored("p0", &DoBezierTest::p0)
      .Stored("p1", &DoBezierTest::p1)
      .Stored("p2", &DoBezierTest::p2)
      .Stored("p3", &DoBezierTest::p3)
      .Field("duration", &DoBezierTest::duration)
      .Method("Test", &DoBezierTest::Test);
}

void DoBezierTest::Test() {
  // All four points must be set. Their positions are copied at the call, so moving a point during
  // the flight does not bend the curve. They are local positions, so the path matches the points
  // on screen only if they share this object's parent.
  auto curve = std::make_shared<Bezier>(
      Bezier{p0->localPosition(), p1->localPosition(), p2->localPosition(), p3->localPosition(), 0});
  TweenExtras::DOBezierLocalMove(transform(), std::move(curve), duration, false);
}

}  // namespace orbis
