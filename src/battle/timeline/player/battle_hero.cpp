#include "battle/timeline/player/battle_hero.h"

#include "battle/timeline/player/hero_battle_controller.h"
#include "engine/animation/animator.h"
#include "engine/base/console.h"
#include "engine/canvas/controls/slider.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"

namespace orbis {
namespace {

/// The value of the animator's parameter "Normal" for a hero that lies dead.
constexpr int kDeadState = 2;

float ShareOf(int value, int maximum) { return maximum == 0 ? 0 : static_cast<float>(value) / maximum; }

}  // namespace

void BattleHero::Describe(TypeBuilder<BattleHero>& type) {
  type.Stored("_HPValue", &BattleHero::m_HPValue)
      .Stored("_HPMaxValue", &BattleHero::HPMax)
      .Stored("_MPValue", &BattleHero::MP)
      .Stored("_MPMaxValue", &BattleHero::MPMax)
      .Stored("_FillPowerTime", &BattleHero::m_FillPowerTime)
      .Stored("_LeftPowerTime", &BattleHero::m_LeftPowerTime)
      .Stored("_goHeroStatueUI", &BattleHero::m_StatueUI)
      .Stored("_HPSlider", &BattleHero::m_HPSlider)
      .Stored("_MPSlider", &BattleHero::m_MPSlider)
      .Stored("_battleController", &BattleHero::battleController)
      .Stored("_heroSlot", &BattleHero::m_HeroSlot)
      .Stored("_nodeNames", &BattleHero::m_NodeNames)
      .Stored("_nodes", &BattleHero::m_Nodes)
      .Stored("_actionNames", &BattleHero::m_ActionNames)
      .Stored("_actionTimelines", &BattleHero::m_ActionTimelines)
      .BeforeWrite([](BattleHero& self) {
        self.RebindNodes();
        self.RebindActions();
      })
      .AfterRead([](BattleHero& self) {
        self.m_NodeDict = TableFromLists(self.m_NodeNames, self.m_Nodes);
        self.m_ActionDict = TableFromLists(self.m_ActionNames, self.m_ActionTimelines);
      })
      .Property("HP", &BattleHero::HP, &BattleHero::SetHP)
      .Property("HPMax", &BattleHero::HPMax)
      .Property("MP", &BattleHero::MP)
      .Property("MPMax", &BattleHero::MPMax)
      .Property("HPRatio", &BattleHero::HPRatio)
      .Property("MPRatio", &BattleHero::MPRatio)
      .Property("isServerDead", &BattleHero::isServerDead)
      .Property("IsDead", &BattleHero::IsDead)
      .Property("InDeadState", &BattleHero::InDeadState)
      .Property("battleController", &BattleHero::battleController)
      .Property("heroSlot", &BattleHero::heroSlot, &BattleHero::SetHeroSlot)
      .Property("heroTeam", &BattleHero::heroTeam)
      .Property("heroPosition", &BattleHero::heroPosition)
      .Property("id", &BattleHero::id, &BattleHero::SetId)
      .Property("luaTable", &BattleHero::luaTable)
      .Property("statueUI", &BattleHero::statueUI, &BattleHero::SetStatueUI)
      .Property("HPSlider", &BattleHero::m_HPSlider)
      .ReadOnly("nodes", &BattleHero::m_NodeDict)
      .ReadOnly("actions", &BattleHero::m_ActionDict)
      .Method("RefreshHPValue", &BattleHero::RefreshHPValue)
      .Method("RefreshMPValue", &BattleHero::RefreshMPValue)
      .Method("UpdatePowerValue", &BattleHero::UpdatePowerValue)
      .Method("GetNode", &BattleHero::GetNode)
      .Method("AddNode", &BattleHero::AddNode)
      .Method("DelNode", &BattleHero::DelNode)
      .Method("GetAction", &BattleHero::GetAction)
      .Method("AddAction", &BattleHero::AddAction)
      .Method("HasAction", &BattleHero::HasAction)
      .Method("ClearNodes", &BattleHero::ClearNodes)
      .Method("ClearActions", &BattleHero::ClearActions)
      .Method("RebindNodes", &BattleHero::RebindNodes)
      .Method("RebindActions", &BattleHero::RebindActions)
      .Method("Init", &BattleHero::Init);
  DescribeActions(type);
}

float BattleHero::HPRatio() const { return ShareOf(m_HPValue, HPMax); }

float BattleHero::MPRatio() const { return ShareOf(MP, MPMax); }

bool BattleHero::InDeadState() const {
  const Animator* animator = object().GetComponentInChildren<Animator>();
  return animator && animator->GetInteger("Normal") == kDeadState;
}

const Ref<HeroSlot>& BattleHero::heroSlot() {
  if (m_HeroSlot) return m_HeroSlot;
  if (const Transform* parent = transform().parent()) m_HeroSlot = parent->object().GetComponent<HeroSlot>();
  Console::Error("_heroSlot is null");
  return m_HeroSlot;
}

int BattleHero::id() {
  if (m_Id < 0 && heroSlot()) m_Id = m_HeroSlot->id();
  return m_Id;
}

void BattleHero::SetStatueUI(Ref<SceneObject> billboard) {
  m_StatueUI = std::move(billboard);
  const Transform* bar = m_StatueUI ? m_StatueUI->transform().Find("HPSlider") : nullptr;
  m_HPSlider = bar ? bar->object().GetComponent<Slider>() : nullptr;
}

void BattleHero::RefreshHPValue() {
  if (m_HPSlider) m_HPSlider->SetValue(HPRatio());
}

void BattleHero::RefreshMPValue() {
  if (m_MPSlider) m_MPSlider->SetValue(MPRatio());
}

void BattleHero::UpdatePowerValue(float elapsed) {
  m_FillPowerTime = std::min(m_FillPowerTime + elapsed, m_LeftPowerTime);
  if (m_MPSlider && m_LeftPowerTime > 0) m_MPSlider->SetValue(m_FillPowerTime / m_LeftPowerTime);
}

void BattleHero::Update() { UpdatePowerValue(Time().deltaTime()); }

Ref<Transform> BattleHero::GetNode(std::string_view name) {
  const Ref<Transform> node = EntryOrNull(m_NodeDict, name);
  if (!node) Console::Info(fmt::format("{} with id({}) can`t find node {}", this->name(), id(), name));
  return node;
}

Ref<PlayableDirector> BattleHero::GetAction(std::string_view name) const {
  const Ref<PlayableDirector> action = EntryOrNull(m_ActionDict, name);
  if (!action) Console::Error(fmt::format("can not find hero action {}", name));
  return action;
}

}  // namespace orbis
