#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "engine/script/lua_value.h"
#include "engine/tween/tween.h"

namespace orbis {

class Camera;
class Hero;

/// The named nodes of a battle-report scene: the formation slots by battle id, and every node by name.
class HeroBattleEvn : public Component {
 public:
  static void Describe(TypeBuilder<HeroBattleEvn>& type);

  Ref<Transform> GetHeroNode(int battleHeroId) const;
  Ref<Transform> GetBattleBindNode(std::string_view bindNodeName) const;

 private:
  void Awake() override;

  std::map<int, Ref<Transform>> _heroPositionDic;
  std::map<std::string, Ref<Transform>, std::less<>> _globalBindNodeDic;
};

/// What the heroes of a battle report share: the battle clock in milliseconds and its speed, the skill pause, the
/// shake of the scene camera, the pool of effects and tips, and the heroes by battle id. It never calls into Lua.
class HeroBattleManager : public Component {
 public:
  static void Describe(TypeBuilder<HeroBattleManager>& type);

  static constexpr float UseSkillTimeScale = 0.1f;

  static Ref<HeroBattleManager> Instance();

  /// The camera "SceneCamera_HeroBattle", found on first use.
  Ref<Camera> SceneCamera();
  const LuaTableRef& BattleHeroNodeConfig() const { return _battleHeroNodeConfig; }
  void SetBattleHeroNodeConfig(LuaTableRef config) { _battleHeroNodeConfig = std::move(config); }
  float BattleTimeSpeed() const { return _battleTimeSpeed; }
  void SetBattleTimeSpeed(float speed);

  /// Throws, before anything is loaded, for an id that is taken.
  Ref<Hero> CreateHero(const LuaTableRef& heroInfoTable, int battleID, const std::string& heroModelName);
  std::vector<Ref<Hero>> GetHeroListWithForm(bool isPlayer) const;
  /// `duration` in seconds; a weaker shake than the last does not interrupt it.
  void ShakeCamera(float duration, float strength, int vibrato, bool isForward);
  void FinishShakeCamera();

  /// `path` in lower case. Null, with an error, when it cannot be loaded.
  Ref<SceneObject> GetInstanceFromPool(const std::string& path, bool& isFromPool);
  void RecycleInstanceToPool(const std::string& path, const Ref<SceneObject>& instance, bool isEffect);
  /// Idle instances of a path, the template among them.
  size_t PoolCount(const std::string& path) const;
  void ActiveToPauseBattleByHero(float pauseTime, Hero& actionHero);
  /// Throws when neither the type's table nor the default one has the alias.
  std::string GetHeroBindNodeTrName(int heroType, const std::string& bindNodeKey) const;
  Ref<Transform> GetGlobalBindNodeTr(std::string_view name);
  HeroBattleEvn& BattleEnv();
  /// The child "BlackScreen" of the scene camera.
  Ref<SceneObject> BlackMask();

  float BattleTime = 0;
  bool IsPauseBattle = false;
  float PausedTime = 0;
  Ref<Camera> billboardCamera() const { return _billboardCamera; }

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void ApplyTimeScale();
  void EndPause();
  void Prewarm(const std::string& path, int count);

  std::map<std::string, std::vector<Ref<SceneObject>>> _objectPoolDic;
  /// In creation order.
  std::vector<std::pair<int, Ref<Hero>>> _heroDic;
  Ref<HeroBattleEvn> _battleEnv;
  Ref<Camera> _billboardCamera;
  Vector3 initCameraPos{};
  Ref<Camera> _sceneCamera;
  float _lastShakeStrength = 0;
  TweenHandle _shakeCameraTweener;
  LuaTableRef _battleHeroNodeConfig;
  std::vector<Ref<Hero>> _casterPauseHeroList;
  float _totalPauseTime = 0;
  float _battleTimeSpeed = 1;
  Ref<SceneObject> _blackMask;
  std::vector<Ref<SceneObject>> _bundleHolders;
};

}  // namespace orbis
