#pragma once

#include "engine/canvas/controls/slider.h"
#include "engine/canvas/text/text.h"

namespace orbis {

class Material;

/// A bar of a current and a greatest value, with an optional text "current/max".
class UIObjectBar : public Component {
 public:
  static void Describe(TypeBuilder<UIObjectBar>& type);

  int value_current() const { return m_CurrentValue; }
  void SetValueCurrent(int value);
  int value_max() const { return m_MaxValue; }
  void SetValueMax(int value);
  void Set(int current, int max);

  Ref<Slider> sliderComponent;
  Ref<Text> textComponent;
  int m_CurrentValue = 0;
  int m_MaxValue = 0;

 private:
  void Start() override { Redraw(); }
  /// An empty greatest value shows an empty bar.
  void Redraw();
};

/// Greys the graphic on its object between two lines across it, from the upper left to the lower right, at shares of
/// its diagonal.
class UIDiagonalGray : public Component {
 public:
  static void Describe(TypeBuilder<UIDiagonalGray>& type);

  float topPercent() const { return m_TopPercent; }
  void SetTopPercent(float percent);
  float bottomPercent() const { return m_BottomPercent; }
  void SetBottomPercent(float percent);

  std::string shaderName;
  float m_TopPercent = 0;
  float m_BottomPercent = 1;

 private:
  void OnEnable() override { Push(); }
  /// Made on first use, and put on the graphic.
  Material* material();
  void Push();

  Ref<Material> m_Material;
};

}  // namespace orbis
