#pragma once

#include "engine/scene/scene_object.h"

namespace orbis {

/// Finds a node by a rule of its own, for whoever cannot name the node in advance.
class NodeGetter : public Component {
 public:
  virtual Transform* GetNode() { return nullptr; }
  virtual Transform* GetNode(Object*) { return nullptr; }
};

}  // namespace orbis
