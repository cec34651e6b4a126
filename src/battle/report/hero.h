#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/script/lua_value.h"
#include "engine/tween/tween.h"

namespace orbis {

class ActionRunnerItem;
class Animator;
class BattleActionController;
class HeroBattleManager;
class Image;
class Renderer;

/// A material's own queue stays below this, and a band is added on top.
inline constexpr int kOutlineBandWidth = 10000;

/// Render-queue bands of a battle hero's renderers; each keeps its material's queue below 10000 and adds the band.
enum class OutlineLayer {
  Base = 10000,
  OutlineNormal = 10000,
  OutlineNormalHurt = 20000,
  OutlineNormalPoisoning = 30000,
  Middle = 30000,
  OutlineHighlight = 100000,
  OutlineHighlightHurt = 110000,
  OutlineHighlightPoisoning = 120000,
  End = 120000,
};

/// The sides of a battle report; a hero's battle id is its side times 10 plus its place from 1 to 5.
enum class BattleHeroTeam { Player = 1, Enemy = 2 };

/// Who a hero is, as a script's hero table says.
struct HeroIdentity {
  /// An error for a table that is missing or holds no number where one belongs.
  static HeroIdentity Read(const LuaTableRef& heroTable);

  int HeroType = 0;
  int Team = 0;
  int ID = 0;
};

/// A hero of a battle report. Scripts hand it event tables, and it turns them into timed items of its scheduler.
class Hero : public Component {
 public:
  static void Describe(TypeBuilder<Hero>& type);

  int MaxHP = 0;
  int HP = 0;
  bool IsDead = false;
  /// The interface node under which its numbers and text tips stand.
  Ref<Transform> UIBattleHeroInfoTr;
  std::string ModelName;
  int HeroType = 0;
  /// 1 for the player's side, 2 for the enemy's.
  int Team = 0;
  int ID = 0;
  Ref<Animator> animator;
  TweenHandle DoFillAmountTweener;
  Ref<SceneObject> StatusUI;

  const LuaTableRef& LuaHero() const { return m_LuaHero; }
  void SetLuaHero(LuaTableRef table) { m_LuaHero = std::move(table); }
  /// Null while the status display lacks it.
  Ref<Image> HPSlider();
  Ref<Image> HPRedSlider();

  void ResolveHero(const LuaTableRef& heroTable, const Ref<HeroBattleManager>& battleManager);
  void Resolve(const HeroIdentity& identity);
  void PlayActionBeginWithTargetHero(const LuaTableRef& casterEvent, const std::vector<Ref<Hero>>& targetHero);
  void PlayActionBeforeEffect(const LuaTableRef& targetEvent, const Ref<Hero>& casterHero);
  void PlayActionEffeChange(const LuaTableRef& targetEvent, bool isAddSkill, const Ref<Hero>& casterHero);
  void PlayDmageTips(const LuaTableRef& targetEvent);
  void PlayAttrChangeTips(const LuaTableRef& targetEvent, const Ref<Hero>& casterHero);
  void BeDead();
  void OnSkipBattle();
  void ChangeHeroOutLine(const std::string& outlineColor, bool isSet);
  /// Null, with a warning, when the model has no node of that name; throws when it has two.
  Ref<Transform> GetBindingNodeOnHero(const std::string& bindAlias, const std::string& childTransformName);
  /// How many of its text tips wait or show before this one. Scripts never hold an item, which lives in the
  /// scheduler, so neither of these two is exported.
  int PushTextTips(ActionRunnerItem* textTips);
  void RemoveItemTextTips(ActionRunnerItem* textTips);

  /// Added on first use.
  BattleActionController& battleActionController();
  void ActiveToPauseBattle(float pauseTime);
  void ActiveToResumeBattle() { SetBand(static_cast<int>(OutlineLayer::OutlineNormal)); }
  void BePaused();
  int lastShowRendererQueue() const { return _lastShowRendererQueue; }
  const std::vector<Ref<Renderer>>& renderers() const { return renderList; }

 private:
  void Awake() override;
  void SetBand(int band);
  void Requeue(int band);
  /// Each pair of the event, the value as a table or null.
  template <class Visit>
  void ForEachList(const LuaTableRef& event, Visit visit);

  std::vector<Ref<Renderer>> renderList;
  int _lastShowRendererQueue = static_cast<int>(OutlineLayer::OutlineNormal);
  std::vector<ActionRunnerItem*> textTipsPool;
  LuaTableRef m_LuaHero;
  std::map<std::string, Ref<Transform>, std::less<>> _BindNodeDic;
  Ref<BattleActionController> _battleActionController;
  Ref<Image> _hpRedSlider;
  Ref<Image> _hpSlider;
};

}  // namespace orbis
