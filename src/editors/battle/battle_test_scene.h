#pragma once

#include <string>
#include <vector>

#include "battle/timeline/player/battle_hero.h"
#include "battle/timeline/records/hero_action_info.h"
#include "battle/timeline/records/power_info.h"
#include "engine/assets/text_asset.h"
#include "engine/scene/asset.h"

namespace orbis {

class HeroBattleController;
class HeroBattleSceneTest;
class HeroTester;
class TimelineAsset;

/// The kinds of action a tester can be asked for.
enum class ActionType { Idle, Attack, Skill, Spell_1, Spell_2, Spell_3, Spell_4, Dead, Cheer };

/// A hero of a battle description.
struct HeroInfo {
  explicit HeroInfo(const LuaTableRef& table);

  int id = 0;
  int team = 0;
  int pos = 0;
  int hp = 0;
};

/// Stored actions of one tested hero.
class HeroTestData : public ScriptableObject {
 public:
  static void Describe(TypeBuilder<HeroTestData>& type);

  Ref<HeroTester> tester;
  std::string name;
  std::vector<HeroActionInfo> actions;
};

/// One action to test.
struct ActionTestData {
  int caster_id = 0;
  int skill_id = 0;
  Ref<TimelineAsset> timeline;
  std::vector<int> target_ids;
  std::vector<PowerInfo> powers;
};

/// A developer's scene of a timeline battle that the script table "HeroBattlePlayer" runs. Started on its own, it
/// brings up the framework without the game, and hands its slots' heroes to the battle.
class HeroBattleSceneTest : public Component {
 public:
  static void Describe(TypeBuilder<HeroBattleSceneTest>& type);

  const LuaTableRef& luaBattleController() const { return _luaBattleController; }
  /// Lets go of the table held so far and of its functions, and takes the new one's.
  void SetLuaBattleController(LuaTableRef table);
  HeroBattleController* battleController() const;
  void Release();
  void Reset() { _heroInfos.clear(); }
  void Init();
  void ShowUIBattleInfo();
  void Load();
  void RunBattle();
  /// A description from outside, such as a server's, which is read as data only.
  void RunRequestBattle(const std::string& description);
  void Clear();
  void AddHero(const HeroInfo&) {}
  void ClearActions() {}
  void RunNextTurn() {}
  void Save() {}

  bool IsShowHeroStatues = false;
  bool IsSaveRequestReport = true;
  LuaTableRef _luaTable;
  Ref<TextAsset> luaBattleFile;
  std::vector<HeroInfo> _heroInfos;

 private:
  void Start() override { StartCoroutine(CoStart()); }
  void OnDestroy() override { Release(); }
  Routine CoStart();
  /// Hands the description to the table's "Init"; says whether it gave a table.
  bool LoadDescription(const std::string& description);

  LuaTableRef _luaBattleController;
  LuaFunctionRef _luaInit;
  LuaFunctionRef _luaRunNextTurn;
  LuaFunctionRef _luaRunBattle;
  LuaFunctionRef _luaClearActions;
  LuaFunctionRef _luaClearHeros;
  LuaFunctionRef _luaAddAction;
  LuaFunctionRef _luaAddHero;
};

/// Stands at a slot of the test battle and binds the slot's hero to it.
class HeroTester : public Component {
 public:
  static void Describe(TypeBuilder<HeroTester>& type);

  void Init(LuaTableRef table) { SetLuaTable(std::move(table)); }
  const LuaTableRef& luaTable() const { return _luaTable; }
  /// The same table keeps what is held; another one, or none, lets it go first.
  void SetLuaTable(LuaTableRef table);
  void Release();
  void Load();
  void DoIdle() const { CallIfThere(_luaDoIdle); }
  void DoAttack() const { CallIfThere(_luaDoAttack); }
  void DoDead() const { CallIfThere(_luaDoDead); }
  void PlayAction(const ActionInfoPtr& action);
  void PlayAction(const std::string&) {}
  Ref<BattleHero> hero();

  Ref<HeroBattleController> _battleController;
  Ref<BattleHero> _heroBehavior;
  Ref<HeroTestData> data;
  bool enableRequestBattle = false;
  int heroType = 0;
  int heroLevel = 1;
  int heroRank = 1;
  int heroStar = 1;
  Ref<HeroBattleSceneTest> _battleTester;

 private:
  void OnDestroy() override { Release(); }
  static void CallIfThere(const LuaFunctionRef& function) {
    if (function) function.Call();
  }

  LuaTableRef _luaTable;
  LuaTableRef _luaTestAction;
  LuaFunctionRef _luaDoIdle;
  LuaFunctionRef _luaDoAttack;
  LuaFunctionRef _luaDoSkill;
  LuaFunctionRef _luaDoDead;
};

/// Moves its object along the curve of four points, to check how curved flights look.
class DoBezierTest : public Component {
 public:
  static void Describe(TypeBuilder<DoBezierTest>& type);

  void Test();

  Ref<Transform> p0;
  Ref<Transform> p1;
  Ref<Transform> p2;
  Ref<Transform> p3;
  float duration = 1;
};

}  // namespace orbis
