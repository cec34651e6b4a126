#pragma once

#include "battle/sandtable/unit.h"
#include "battle/timeline/control/playable_none.h"
#include "ui/binding/node_getter.h"

// For timelines about units. The skirmish itself plays none.
namespace orbis {

class UnitTargetGetter : public NodeGetter {
 public:
  using NodeGetter::GetNode;
  Transform* GetNode(Object* object) override {
    auto* unit = dynamic_cast<Unit*>(object);
    return unit ? &unit->transform() : nullptr;
  }
};

class UnitAttackTimelineAsset : public UnimplementedPlayableAsset {};
class UnitAttackTimelineTrack {};
class UnitAttackTimelineBehavior {};

}  // namespace orbis
