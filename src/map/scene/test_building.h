#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace orbis {

/// For trying a building out: plays one of the directors below its child "Timelines" at a time.
class TestBuilding : public Component {
 public:
  static void Describe(TypeBuilder<TestBuilding>& type);

  void Stop();
  void Idle() { Play("Idle"); }
  /// Plays a new copy each time, and leaves it there.
  void Construction();
  void Upgrade() { Play("Upgrade"); }
  void UpgradeComplete() { Play("UpgradeComplete"); }
  void Produce() { Play("Produce"); }
  void ProduceComplete() { Play("ProduceComplete"); }

 private:
  void Play(std::string_view name);
  Transform& timelines() const;
};

}  // namespace orbis
