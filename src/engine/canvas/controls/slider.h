#pragma once

#include "engine/canvas/controls/track_control.h"

namespace orbis {

/// Picks a number between two limits. With `interactable` off and no handle it is a progress bar.
class Slider : public TrackControl {
 public:
  static void Describe(TypeBuilder<Slider>& type);

  float value() const { return m_Value; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// From 0 at the least value to 1 at the greatest.
  float normalizedValue() const { return InverseLerp(m_MinValue, m_MaxValue, m_Value); }
  void SetNormalizedValue(float share) { SetValue(Lerp(m_MinValue, m_MaxValue, share)); }

  float minValue() const { return m_MinValue; }
  void SetMinValue(float value);
  float maxValue() const { return m_MaxValue; }
  void SetMaxValue(float value);
  bool wholeNumbers() const { return m_WholeNumbers; }
  void SetWholeNumbers(bool whole);

  /// Stretched up to the value; a filled image on it gets the value as its fill amount instead.
  Ref<RectTransform> fillRect;

 private:
  void ShowValue() override;
  float handlePlace() const override { return normalizedValue(); }
  void MoveHandle(float place) override { SetNormalizedValue(place); }
  Ref<RectTransform> rider() const override { return handleRect ? handleRect : fillRect; }

  float m_Value = 0;
  float m_MinValue = 0;
  float m_MaxValue = 1;
  bool m_WholeNumbers = false;
};

/// Shows and picks which part of something larger is in view.
class Scrollbar : public TrackControl {
 public:
  static void Describe(TypeBuilder<Scrollbar>& type);

  /// From 0 to 1.
  float value() const { return m_Value; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// The share of the track that the handle covers.
  float size() const { return m_Size; }
  void SetSize(float size);

 private:
  void ShowValue() override;
  float handlePlace() const override { return m_Value * (1 - m_Size) + m_Size / 2; }
  void MoveHandle(float place) override;

  float m_Value = 0;
  float m_Size = 0.2f;
};

}  // namespace orbis
