#pragma once

#include <unordered_set>

#include "engine/scene/component.h"

namespace orbis {

class Text;

/// Looks through the active panels once a second, and puts a red mark before each text that is cut off. A text is
/// looked at once in its life.
class TextSizeChecker : public Component {
 private:
  void Start() override { StartCoroutine(CoCheck()); }
  Routine CoCheck();
  void Examine(Text& text);

  std::unordered_set<int> m_CheckedDict;
};

}  // namespace orbis
