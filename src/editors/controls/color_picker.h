#pragma once

#include <functional>
#include <string>

#include "engine/canvas/controls/input_field.h"

namespace orbis {

/// "#" and six upper-case digits.
std::string ColorCode(Color color);

/// A rectangle of blended colours on which the pointer picks a place. Places run from (0, 0) at the lower left to
/// (1, 1).
class ColorPad : public Graphic, public IPointerDownHandler, public IDragHandler {
 public:
  static void Describe(TypeBuilder<ColorPad>& type);

  /// Colours it with `paint`, and puts the marker at a place.
  void Show(std::function<Color(Vector2)> paint, Vector2 marked);

  Event<Vector2> onPicked;

 private:
  void OnPopulateMesh(MeshBuilder& mesh) override;
  void OnPointerDown(const PointerEventData& data) override { OnDrag(data); }
  void OnDrag(const PointerEventData& data) override;

  Ref<RectTransform> m_Marker;
  std::function<Color(Vector2)> m_Paint;
};

/// Picks an opaque colour by its hue and shade, or by its typed code.
class ColorPicker : public Component {
 public:
  static void Describe(TypeBuilder<ColorPicker>& type);

  Color color() const;
  void SetColorWithoutNotify(Color color);

  Event<Color> onValueChanged;

 private:
  void Awake() override;
  void OnEnable() override { Show(); }
  void Show();
  void Report();

  Ref<ColorPad> m_Shades;
  Ref<ColorPad> m_Hues;
  Ref<Graphic> m_Swatch;
  Ref<InputField> m_Code;

  float m_Hue = 0;
  /// The saturation and the brightness.
  Vector2 m_Shade{0, 1};
};

}  // namespace orbis
