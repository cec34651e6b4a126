#pragma once

#include "engine/scene/component.h"

namespace orbis {

/// Starts the log writer, and offers a line of each level for buttons to try it with.
class TestLog : public Component {
 public:
  static void Describe(TypeBuilder<TestLog>& type);

  void LogFunc();
  void WarnFunc();
  void ErrorFunc();
  void PanicFunc();
  void DebugFunc();

 private:
  void Start() override;
};

}  // namespace orbis
