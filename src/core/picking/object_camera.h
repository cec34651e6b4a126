#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace orbis {

/// Keeps a camera's object active for as long as anyone has it open.
class ObjectCamera : public Component {
 public:
  void Open() { SetActiveCount(m_ActiveCount + 1); }
  void Close() { SetActiveCount(std::max(m_ActiveCount - 1, 0)); }

  Ref<Camera> objCamera;

 private:
  void SetActiveCount(int count) {
    m_ActiveCount = count;
    object().SetActive(count > 0);
  }

  int m_ActiveCount = 0;
};

}  // namespace orbis
