#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/maths.h"
#include "engine/ecs/component_system.h"

namespace orbis {

/// Derived by `EndFrameTransformSystem`.
struct LocalToWorld {
  Matrix4 value;
};

struct Position {
  using Companion = LocalToWorld;
  Vector3 value;
};

struct Rotation {
  using Companion = LocalToWorld;
  Quaternion value;
};

struct NonUniformScale {
  using Companion = LocalToWorld;
  Vector3 value{1};
};

/// The point of the frame at which entities and components are added and removed for those who asked during a walk.
class EndFrameBarrier : public ComponentSystem {
 public:
  using Command = std::function<void(EntityManager&)>;

  void Defer(Command command) { m_Commands.push_back(std::move(command)); }

 private:
  void OnUpdate() override;

  std::vector<Command> m_Commands;
};

/// Keeps `LocalToWorld` in step with position, rotation and scale. It spends nothing on entities that have not changed.
class EndFrameTransformSystem : public ComponentSystem {
 private:
  void OnCreate() override;
  void OnUpdate() override;

  uint64_t m_SeenVersion = 0;
};

}  // namespace orbis
