#pragma once

#include "battle/timeline/records/hero_action_info.h"

namespace orbis {

class Transform;

/// A field of a clip that names a node of the scene, as seen from the action that is playing. Content may write it as
/// `["Target", "head"]`.
struct NodeSelector {
  enum class NodeType { None, Caster, Target, AllTarget, Team, Global };

  static void Describe(TypeBuilder<NodeSelector>& type);
  static bool IsValid(const NodeSelector* selector) { return selector && selector->nodeType != NodeType::None; }

  NodeSelector() = default;
  NodeSelector(NodeType type, std::string name) : nodeType(type), nodeName(std::move(name)) {}

  NodeType nodeType = NodeType::None;
  std::string nodeName;
  /// For `Team`: `Enemy` means the caster's opponents, and `Player` its own side.
  HeroTeam targetTeam = HeroTeam::Enemy;
  /// Sees it from the action that started this one.
  bool from_parent = false;
  /// For `Target`: which entry of the action, and which of that entry's hits.
  int skill_index = 0;
  int target_index = 0;

  /// Null, which is logged, when there is no such node.
  Ref<Transform> GetNode(const HeroActionInfo& info) const { return GetNode(info, skill_index, target_index); }
  Ref<Transform> GetNode(const HeroActionInfo& info, int skillIndex, int powerIndex) const;
};

enum class PowerTargetType { Single, Team, All };
enum class BattleEvent { None, Hit, BuffAttach, BuffDettach };

/// A field of the hit clip that picks hits of one entry of the action.
struct PowerInfoSelector {
  static void Describe(TypeBuilder<PowerInfoSelector>& type);

  /// `Team` and `All` both mean every hit of the entry.
  PowerTargetType target_type = PowerTargetType::Single;
  int skill_index = 0;
  int target_index = 0;
  /// Into how many pieces each hit is split.
  int power_times = 1;
  BattleEvent callname = BattleEvent::Hit;
};

}  // namespace orbis
