/*
 * Lets the user pick a colour on two painted pads or by typing its code. The picker keeps hue,
 * saturation and brightness as its state, and works out red, green and blue from them when needed.
 * A press or drag on a pad is turned into a place from (0, 0) to (1, 1), which the picker takes
 * over as its new shade or hue. User changes then repaint the pads, swatch and code before
 * listeners hear of them, while a colour set from outside is shown without telling anyone.
 */
#include "editors/controls/color_picker.h"

#include "engine/canvas/rect_transform_utility.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"

namespace orbis {
namespace {

/// A multiple of the six stretches of the hue circle, within each of which blending is exact.
constexpr int kPadCells = 12;

// Takes saturation from shade.x and brightness from shade.y. Each channel runs the same curve from
// another offset on the hue circle. With hue 0 and shade (1, 1), the sectors are 5, 3 and 1, which
// gives 1, 0 and 0: pure red.
Color FromHue(float hue, Vector2 shade) {
  const auto channel = [&](float offset) {
    const float sector = std::fmod(offset + 6 * hue, 6.0f);
    return shade.y * (1 - shade.x * Clamp01(std::min(sector, 4 - sector)));
  };
  return {channel(5), channel(3), channel(1)};
}

// The caller must pass a spread above 0, as it divides. Yellow (1, 1, 0) takes the green branch
// and gives (2 - 1) / 6 = 1/6. In the last branch the added 6 keeps reds that lean to blue from
// going negative: -0.5 becomes 5.5 / 6.
float HueOf(Color color, float highest, float spread) {
  if (highest == color.g) return (2 + (color.b - color.r) / spread) / 6;
  if (highest == color.b) return (4 + (color.r - color.g) / spread) / 6;
  return std::fmod(6 + (color.g - color.b) / spread, 6.0f) / 6;
}

}  // namespace

std::string ColorCode(Color color) {
  const Color32 bytes = Color32::From(color);
  return fmt::format("#{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

void ColorPad::Describe(TypeBuilder<ColorPad>& type) { type.Stored("marker", &ColorPad::m_Marker); }

void ColorPad::Show(std::function<Color(Vector2)> paint, Vector2 marked) {
  m_Paint = std::move(paint);
  m_Marker->SetAnchors(marked, marked);
  SetVerticesDirty();
}

void ColorPad::OnPopulateMesh(MeshBuilder& mesh) {
  if (!m_Paint) return;
  const Rect area = rectTransform().rect();
  const auto corner = [&](int column, int row) {
    const Vector2 place = Vector2(column, row) / static_cast<float>(kPadCells);
    return UIVertex{Vector3(area.min() + place * area.size(), 0), Color32::From(m_Paint(place))};
  };
  for (int y = 0; y < kPadCells; ++y) {
    for (int x = 0; x < kPadCells; ++x) {
      mesh.AddQuad(UIQuad{corner(x, y), corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y)});
    }
  }
}

void ColorPad::OnDrag(const PointerEventData& data) {
  const auto point = RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), data.position,
                                                                              data.pressEventCamera().get());
  if (!point || !data.isLeft()) return;
  const Rect area = rectTransform().rect();
  onPicked.Invoke({InverseLerp(area.x, area.max().x, point->x), InverseLerp(area.y, area.max().y, point->y)});
}

void ColorPicker::Describe(TypeBuilder<ColorPicker>& type) {
  type.Stored("shades", &ColorPicker::m_Shades)
      .Stored("hues", &ColorPicker::m_Hues)
      .Stored("swatch", &ColorPicker::m_Swatch)
      .Stored("code", &ColorPicker::m_Code)
      .Stored("onValueChanged", &ColorPicker::onValueChanged);
}

Color ColorPicker::color() const { return FromHue(m_Hue, m_Shade); }

void ColorPicker::SetColorWithoutNotify(Color color) {
  const float highest = std::max({color.r, color.g, color.b});
  const float spread = highest - std::min({color.r, color.g, color.b});
  // A grey has no hue of its own, so the strip stays where it is.
  if (spread > 0) m_Hue = HueOf(color, highest, spread);
  // Black has no brightness to divide by, so its saturation becomes 0.
  m_Shade = {highest > 0 ? spread / highest : 0, highest};
  Show();
}

void ColorPicker::Awake() {
  m_Shades->onPicked.Subscribe(*this, [this](Vector2 place) {
    m_Shade = place;
    Report();
  });
  m_Hues->onPicked.Subscribe(*this, [this](Vector2 place) {
    m_Hue = place.y;
    Report();
  });
  m_Code->onEndEdit.Subscribe(*this, [this](const std::string& code) {
    const std::optional<Color> typed = Color::Parse(code.starts_with('#') ? code : "#" + code);
    // Colours are compared as codes, in whole bytes, so retyping the present code neither disturbs
    // the finer hue and shade nor reports a change. Show also replaces a refused text with the
    // valid code.
    if (!typed || ColorCode(*typed) == ColorCode(color())) return Show();
    SetColorWithoutNotify(*typed);
    Report();
  });
}

void ColorPicker::Show() {
  // The hue is captured by value because the pad keeps this function and calls it later, when its
  // mesh is built.
  m_Shades->Show([hue = m_Hue](Vector2 place) { return FromHue(hue, place); }, m_Shade);
  m_Hues->Show([](Vector2 place) { return FromHue(place.y, {1, 1}); }, {0.5f, m_Hue});
  m_Swatch->SetColor(color());
  m_Code->SetTextWithoutNotify(ColorCode(color()));
}

void ColorPicker::Report() {
  Show();
  onValueChanged.Invoke(color());
}

}  // namespace orbis
