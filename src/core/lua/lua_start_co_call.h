#pragma once

#include <string>

#include "engine/scene/component.h"

namespace orbis {

/// Co-calls a script function one frame after it starts.
class LuaStartCoCall : public Component {
 public:
  static void Describe(TypeBuilder<LuaStartCoCall>& type);

  /// A dotted path; empty for no call.
  std::string CallName;

 private:
  void Start() override;
};

}  // namespace orbis
