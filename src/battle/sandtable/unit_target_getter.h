#pragma once

#include "battle/sandtable/unit.h"
#include "ui/binding/node_getter.h"

namespace orbis {

/// Lets a timeline take a unit for the node that it names.
class UnitTargetGetter : public NodeGetter {
 public:
  using NodeGetter::GetNode;
  Transform* GetNode(Object* object) override {
    auto* unit = dynamic_cast<Unit*>(object);
    return unit ? &unit->transform() : nullptr;
  }
};

}  // namespace orbis
