/*
 * Puts heroes into the scene's formation slots and keeps the state they share while they fight.
 * Awake fills the pool, registers the first manager as Instance and adds the component that
 * indexes the slots and nodes below this object. Update then advances the clock and ends the pause
 * that a hero began through ActiveToPauseBattleByHero. Both ends of a pause go through
 * ApplyTimeScale, where the scripts' speed and the slowdown combine. OnDestroy gives back the time
 * scale, the registration and the pooled instances.
 */
#include "battle/report/hero_battle_manager.h"

#include "battle/report/hero.h"
#include "core/audio/audio_controller.h"
#include "core/content/resource_controller.h"
#include "core/log/gated_console.h"
#include "engine/assets/resources.h"
#include "engine/base/console.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/services.h"
#include "engine/tween/transform_tweens.h"
#include "map/camera/camera_copy.h"

namespace orbis {
namespace {

// The slot behind Instance(): a manager that wakes fills it if it is empty, and only the manager
// it holds clears it.
struct Registration {
  Ref<HeroBattleManager> instance;
};

constexpr std::pair<const char*, int> kPrewarmed[] = {{"Icon/BillboardButtons/HitInfo", 10},
                                                      {"Icon/BillboardButtons/CritHitInfo", 5}};
/// Tips are parked out of every camera's sight rather than switched off, which would restart their animators.
constexpr Vector3 kParking(1000000, 1000000, 1000000);

}  // namespace

void HeroBattleEvn::Describe(TypeBuilder<HeroBattleEvn>& type) {
  type.NotExported()
      .Method("GetHeroNode", &HeroBattleEvn::GetHeroNode)
      .Method("GetBattleBindNode", &HeroBattleEvn::GetBattleBindNode);
}

void HeroBattleEvn::Awake() {
  Transform& root = transform();
  const Transform* player = root.Find("PlayerFormation");
  const Transform* enemy = root.Find("EnemyFormation");
  // Slot n gets the id 10 + n for the player and 20 + n for the enemy: n = 3 stores Hero3Node
  // under 13 and Enemy3Node under 23. A missing node is stored as null, so GetHeroNode answers the
  // same for it as for an unknown id.
  for (int n = 1; n <= 5; ++n) {
    _heroPositionDic[10 + n] = player ? player->Find(fmt::format("Hero{}Node", n)) : nullptr;
    _heroPositionDic[20 + n] = enemy ? enemy->Find(fmt::format("Enemy{}Node", n)) : nullptr;
  }
  for (Transform* node : object().GetComponentsInChildren<Transform>(true)) {
    // The first node of a name is the one kept, so a later namesake is reported and cannot be
    // reached by name.
    if (!_globalBindNodeDic.emplace(node->name(), node).second) {
      Console::Warning(fmt::format("_globalBindNodeDic has already exists key {} ", node->name()));
    }
  }
}

Ref<Transform> HeroBattleEvn::GetHeroNode(int battleHeroId) const {
  const auto found = _heroPositionDic.find(battleHeroId);
  return found == _heroPositionDic.end() ? nullptr : found->second;
}

Ref<Transform> HeroBattleEvn::GetBattleBindNode(std::string_view bindNodeName) const {
  const auto found = _globalBindNodeDic.find(bindNodeName);
  return found == _globalBindNodeDic.end() ? nullptr : found->second;
}

void HeroBattleManager::Describe(TypeBuilder<HeroBattleManager>& type) {
  using Self = HeroBattleManager;
  type.StaticProperty("Instance", &Self::Instance)
      .Property("SceneCamera", &Self::SceneCamera)
      .Property("BattleHeroNodeConfig", &Self::BattleHeroNodeConfig, &Self::SetBattleHeroNodeConfig)
      .Property("BattleTimeSpeed", &Self::BattleTimeSpeed, &Self::SetBattleTimeSpeed)
      .Property(
          "BattleTime", [](const Self& self) { return self.BattleTime; },
          [](Self& self, float time) { self.BattleTime = time; })
      .Method("CreateHero", &Self::CreateHero)
      .Method("GetHeroListWithForm", &Self::GetHeroListWithForm)
      .Method("ShakeCamera", &Self::ShakeCamera)
      .Method("FinishShakeCamera", &Self::FinishShakeCamera);
}

Ref<HeroBattleManager> HeroBattleManager::Instance() { return Service<Registration>().instance; }

void HeroBattleManager::Awake() {
  for (const auto& [path, count] : kPrewarmed) Prewarm(path, count);
  if (!Instance()) Service<Registration>().instance = this;
  _battleEnv = object().AddComponent<HeroBattleEvn>();
  if (SceneObject* found = SceneObject::Find("BillboardCamera_HeroBattle")) {
    _billboardCamera = found->GetComponent<Camera>();
    if (_billboardCamera) _billboardCamera->SetEnabled(true);
    CameraCopy& copy = found->GetOrAddComponent<CameraCopy>();
    copy.SyncTransform = true;
    copy.SetCamera(SceneCamera());
  }
  // The resting place that a shake starts from and FinishShakeCamera returns to. It is taken once,
  // so a camera moved later is put back here.
  if (const Ref<Camera> camera = SceneCamera()) initCameraPos = camera->transform().position();
}

void HeroBattleManager::Prewarm(const std::string& path, int count) {
  const Ref<SceneObject> loaded = ResourceController::LoadObject(path);
  if (!loaded) return;
  // Pool keys are lower case, as GetInstanceFromPool expects of its path, while the load above
  // takes the path as written.
  auto& list = _objectPoolDic[ToLower(path)];
  for (int each = 0; each < count; ++each) {
    SceneObject& copy = Instantiate(*loaded);
    copy.SetActive(false);
    list.push_back(copy);
  }
  // The loaded instance stays, switched off, because it is what holds the bundle that its copies draw from.
  loaded->SetActive(false);
  _bundleHolders.push_back(loaded);
}

void HeroBattleManager::Update() {
  // deltaTime is in seconds and the clock in milliseconds, so a frame of 0.02 adds 20. A pause is
  // counted in the same unit: one of 500 ends after 25 such frames, and BattleTime runs on
  // meanwhile.
  const float elapsed = Time().deltaTime() * 1000;
  BattleTime += elapsed;
  if (!IsPauseBattle) return;
  PausedTime += elapsed;
  if (PausedTime >= _totalPauseTime) EndPause();
}

void HeroBattleManager::EndPause() {
  // Cleared before ApplyTimeScale, which would otherwise keep the slowdown.
  IsPauseBattle = false;
  _totalPauseTime = 0;
  for (const Ref<Hero>& hero : std::exchange(_casterPauseHeroList, {})) {
    if (hero) hero->ActiveToResumeBattle();
  }
  ApplyTimeScale();
  if (const Ref<SceneObject> mask = BlackMask()) mask->SetActive(false);
}

void HeroBattleManager::OnDestroy() {
  Guarded([&] {
    // A pause that the scene's end cuts short would otherwise leave the whole game slowed; the scripts' speed stays.
    if (IsPauseBattle) {
      IsPauseBattle = false;
      ApplyTimeScale();
    }
    if (_billboardCamera) _billboardCamera->SetEnabled(false);
    _battleHeroNodeConfig = {};
    if (Instance().get() == this) Service<Registration>().instance = nullptr;
    for (const Ref<SceneObject>& holder : std::exchange(_bundleHolders, {})) {
      if (holder) Destroy(*holder);
    }
    for (auto& entry : std::exchange(_objectPoolDic, {})) {
      for (const Ref<SceneObject>& instance : entry.second) {
        if (instance) Destroy(*instance);
      }
    }
    Resources::UnloadUnusedAssets();
  });
}

Ref<Camera> HeroBattleManager::SceneCamera() {
  if (!_sceneCamera) {
    if (SceneObject* found = SceneObject::Find("SceneCamera_HeroBattle")) _sceneCamera = found->GetComponent<Camera>();
  }
  return _sceneCamera;
}

Ref<SceneObject> HeroBattleManager::BlackMask() {
  // Asking SceneCamera() here also fills _sceneCamera, which the next line relies on.
  if (!_blackMask && SceneCamera()) {
    if (Transform* mask = _sceneCamera->transform().Find("BlackScreen")) _blackMask = mask->object();
  }
  return _blackMask;
}

HeroBattleEvn& HeroBattleManager::BattleEnv() {
  if (!_battleEnv) _battleEnv = object().GetOrAddComponent<HeroBattleEvn>();
  return *_battleEnv;
}

void HeroBattleManager::SetBattleTimeSpeed(float speed) {
  _battleTimeSpeed = speed;
  ApplyTimeScale();
}

// A script speed of 2 becomes 2 * 0.1 = 0.2 during a pause and 2 again after it. A speed set in
// mid-pause is slowed as well and takes full effect at EndPause.
void HeroBattleManager::ApplyTimeScale() {
  const float scale = _battleTimeSpeed * (IsPauseBattle ? UseSkillTimeScale : 1);
  Time().SetTimeScale(scale);
  if (const Ref<AudioController> audio = AudioController::instance()) audio->ScaleBattleMusic(scale);
}

Ref<Hero> HeroBattleManager::CreateHero(const LuaTableRef& heroInfoTable, int battleID,
                                        const std::string& heroModelName) {
  // Entries are not taken out again, so an id stays taken even after its hero object is destroyed.
  for (const auto& entry : _heroDic) {
    if (entry.first == battleID) throw Error("the battle id {} has a hero already", battleID);
  }
  // Read first: a table that fails must leave no model behind in the scene.
  const HeroIdentity identity = HeroIdentity::Read(heroInfoTable);
  const Ref<SceneObject> model = ResourceController::LoadObject(fmt::format("Character/{0}/{0}_battle", heroModelName));
  if (!model) throw Error("there is no hero model \"{}\"", heroModelName);
  Hero& hero = model->GetOrAddComponent<Hero>();
  hero.Resolve(identity);
  hero.ModelName = heroModelName;
  model->SetName(heroModelName);
  Transform& place = model->transform();
  // The slot comes from battleID, not from the ID in the table. The local position, rotation and
  // scale are set after the parent because they are relative to it.
  place.SetParent(BattleEnv().GetHeroNode(battleID).get(), false);
  place.SetLocalPosition({});
  place.SetLocalRotation(Quaternion(1, 0, 0, 0));
  place.SetLocalScale(Vector3(1));
  _heroDic.emplace_back(battleID, hero);
  return hero;
}

std::vector<Ref<Hero>> HeroBattleManager::GetHeroListWithForm(bool isPlayer) const {
  std::vector<Ref<Hero>> heroes;
  for (const auto& [id, hero] : _heroDic) {
    if (!hero) continue;
    // Groups as isPlayer ? (id < 20 && !IsDead) : (id > 20), which gives slots 11 to 15 without
    // the dead, or 21 to 25 with them.
    if (isPlayer ? id < 20 && !hero->IsDead : id > 20) heroes.push_back(hero);
  }
  return heroes;
}

void HeroBattleManager::ShakeCamera(float duration, float strength, int vibrato, bool) {
  GatedConsole::Info(fmt::format("shake camera {}", duration));
  // An equal or stronger shake takes over: after one of 0.5, one of 0.3 is dropped. The strength
  // is held until FinishShakeCamera sets it to 0, even when the tween has run out, so that call
  // has to come before a weaker shake can start.
  if (strength < _lastShakeStrength) return;
  KillTween(_shakeCameraTweener);
  const Ref<Camera> camera = SceneCamera();
  if (!camera) return;
  // The killed tween may have left the camera off its place, and the new one would start from
  // there.
  camera->transform().SetPosition(initCameraPos);
  _shakeCameraTweener = DOShakePosition(camera->transform(), duration, Vector3(strength), vibrato, 90, true);
  _lastShakeStrength = strength;
}

void HeroBattleManager::FinishShakeCamera() {
  _lastShakeStrength = 0;
  KillTween(_shakeCameraTweener);
  if (const Ref<Camera> camera = SceneCamera()) camera->transform().SetPosition(initCameraPos);
}

// Hands out idle instances from the back and keeps the last one as a template to clone: of 10
// prewarmed copies, nine calls take one each and set isFromPool, and the tenth gets a clone. A
// path that is new to the pool stores its loaded object as the template. The result is neither
// switched on nor moved here, so that is left to the caller.
Ref<SceneObject> HeroBattleManager::GetInstanceFromPool(const std::string& path, bool& isFromPool) {
  isFromPool = false;
  const auto found = _objectPoolDic.find(path);
  if (found != _objectPoolDic.end()) {
    auto& list = found->second;
    // What the scene destroyed under the pool's feet is no longer there to hand out.
    std::erase_if(list, [](const Ref<SceneObject>& instance) { return !instance; });
    if (list.empty()) return ResourceController::LoadObject(path);
    if (list.size() == 1) return Instantiate(*list.front());
    isFromPool = true;
    Ref<SceneObject> instance = list.back();
    list.pop_back();
    return instance;
  }
  const Ref<SceneObject> loaded = ResourceController::LoadObject(path);
  if (!loaded) {
    Console::Error(fmt::format("the battle pool can not load {}", path));
    return nullptr;
  }
  loaded->SetActive(false);
  _objectPoolDic[path].push_back(loaded);
  return Instantiate(*loaded);
}

// The path must be the key the instance was taken under. Give an instance back once per use,
// because the list is not checked for duplicates and a second entry would be handed out as well.
void HeroBattleManager::RecycleInstanceToPool(const std::string& path, const Ref<SceneObject>& instance,
                                              bool isEffect) {
  if (!instance) return;
  if (isEffect) {
    instance->SetActive(false);
  } else {
    instance->transform().SetPosition(kParking);
  }
  _objectPoolDic[path].push_back(instance);
}

size_t HeroBattleManager::PoolCount(const std::string& path) const {
  const auto found = _objectPoolDic.find(path);
  if (found == _objectPoolDic.end()) return 0;
  return std::count_if(found->second.begin(), found->second.end(), [](const auto& each) { return bool(each); });
}

void HeroBattleManager::ActiveToPauseBattleByHero(float pauseTime, Hero& actionHero) {
  IsPauseBattle = true;
  _casterPauseHeroList.push_back(actionHero);
  // A new caster restarts the count for everyone: when a pause of 800 has run for 300, a new one
  // of 500 ends 500 from now. Both casters are in the list by then, and EndPause resumes them
  // together.
  PausedTime = 0;
  _totalPauseTime = pauseTime;
  ApplyTimeScale();
  for (const auto& entry : _heroDic) {
    if (entry.second && entry.second.get() != &actionHero) entry.second->BePaused();
  }
  if (const Ref<SceneObject> mask = BlackMask()) mask->SetActive(true);
}

// The fallback works by alias, not by type: a type with its own table that lacks this alias still
// gets the name from defaultNodeConfig. The result is just a name; no node is looked up here.
std::string HeroBattleManager::GetHeroBindNodeTrName(int heroType, const std::string& bindNodeKey) const {
  if (!_battleHeroNodeConfig) throw Error("BattleHeroNodeConfig is not set, so \"{}\" names no node", bindNodeKey);
  if (const auto own = _battleHeroNodeConfig.Get<std::optional<LuaTableRef>>(heroType)) {
    if (const auto name = own->Get<std::optional<std::string>>(bindNodeKey)) return *name;
  }
  if (const auto fallback = _battleHeroNodeConfig.Get<std::optional<LuaTableRef>>("defaultNodeConfig")) {
    if (const auto name = fallback->Get<std::optional<std::string>>(bindNodeKey)) return *name;
  }
  throw Error("neither the hero type {} nor defaultNodeConfig has the bind node \"{}\"", heroType, bindNodeKey);
}

Ref<Transform> HeroBattleManager::GetGlobalBindNodeTr(std::string_view name) {
  return BattleEnv().GetBattleBindNode(name);
}

}  // namespace orbis
