/*
 * Two controls that hold a number and show it along a track: one by stretching or filling up to
 * it, the other by a handle that has a size of its own. Pointer input arrives as a place on the
 * track through `MoveHandle`, which turns it into a value and calls `SetValue`. That limits the
 * value, shows it through `ShowValue` and reports it if it has changed.
 */
#include "engine/canvas/controls/slider.h"

#include "engine/canvas/image/image.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void Slider::Describe(TypeBuilder<Slider>& type) {
  type.Field("fillRect", &Slider::fillRect)
      .Stored("value", &Slider::m_Value)
      .Property("value", &Slider::value, &Slider::SetValue)
      .Stored("minValue", &Slider::m_MinValue)
      .Property("minValue", &Slider::minValue, &Slider::SetMinValue)
      .Stored("maxValue", &Slider::m_MaxValue)
      .Property("maxValue", &Slider::maxValue, &Slider::SetMaxValue)
      .Stored("wholeNumbers", &Slider::m_WholeNumbers)
      .Property("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers)
      .Property("normalizedValue", &Slider::normalizedValue, &Slider::SetNormalizedValue)
      .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

void Slider::SetValue(float value) {
  const float before = m_Value;
  SetValueWithoutNotify(value);
  // Compares what was stored, not what was asked for: with whole numbers, 2.2 and then 2.4 both
  // give 2, and the second reports nothing.
  if (m_Value != before) onValueChanged.Invoke(m_Value);
}

void Slider::SetValueWithoutNotify(float value) {
  // Rounds before limiting, so that limits which are not whole still hold: 2.6 rounds to 3, and a
  // greatest value of 2.5 makes it 2.5. The least value is applied last and wins while the limits
  // are crossed.
  m_Value = std::max(m_MinValue, std::min(m_WholeNumbers ? std::round(value) : value, m_MaxValue));
  ShowValue();
}

void Slider::SetMinValue(float value) {
  m_MinValue = value;
  // Sends the present value through the new limit, which reports it if it had to move.
  SetValue(m_Value);
}

void Slider::SetMaxValue(float value) {
  m_MaxValue = value;
  SetValue(m_Value);
}

void Slider::SetWholeNumbers(bool whole) {
  m_WholeNumbers = whole;
  SetValue(m_Value);
}

void Slider::ShowValue() {
  const float share = normalizedValue();
  Image* const image = fillRect ? fillRect->object().GetComponent<Image>() : nullptr;
  const bool fills = image && image->imageType() == ImageType::Filled;
  if (fills) image->SetFillAmount(share);
  // A filled image spans the whole track, since its fill amount already shows the share. Applying
  // both would show a value of 0.5 as a quarter.
  Span(fillRect, 0, fills ? 1 : share);
  Span(handleRect, share, share);
}

void Scrollbar::Describe(TypeBuilder<Scrollbar>& type) {
  type.Stored("value", &Scrollbar::m_Value)
      .Property("value", &Scrollbar::value, &Scrollbar::SetValue)
      .Stored("size", &Scrollbar::m_Size)
      .Property("size", &Scrollbar::size, &Scrollbar::SetSize)
      .Method("SetValueWithoutNotify", &Scrollbar::SetValueWithoutNotify);
}

void Scrollbar::SetValue(float value) {
  // Compares the limited value, so that dragging on past an end reports nothing more.
  if (Clamp01(value) == m_Value) return;
  SetValueWithoutNotify(value);
  onValueChanged.Invoke(m_Value);
}

void Scrollbar::SetValueWithoutNotify(float value) {
  if (Change(m_Value, Clamp01(value))) ShowValue();
}

void Scrollbar::SetSize(float size) {
  if (Change(m_Size, Clamp01(size))) ShowValue();
}

// The place is the handle's middle. With a size of 0.2, a value of 0 spans 0 to 0.2 and a value of
// 1 spans 0.8 to 1.
void Scrollbar::ShowValue() { Span(handleRect, handlePlace() - m_Size / 2, handlePlace() + m_Size / 2); }

void Scrollbar::MoveHandle(float place) {
  // Undoes `handlePlace`: with a size of 0.2, place 0.7 gives 0.6 / 0.8 = 0.75. A handle as long
  // as the track has nowhere to go, and dividing by its room would divide by zero.
  if (m_Size < 1) SetValue((place - m_Size / 2) / (1 - m_Size));
}

}  // namespace orbis
