#pragma once

#include "engine/canvas/ui_behaviour.h"

namespace orbis {

/// Says how much room its object asks of a layout, in place of what the other components say. A negative value leaves
/// it to them.
class LayoutElement : public UIBehaviour {
 public:
  static void Describe(TypeBuilder<LayoutElement>& type);

  /// While set, the group above passes over the object.
  bool ignoreLayout() const { return m_IgnoreLayout; }
  void SetIgnoreLayout(bool ignores) { ChangeLayout(m_IgnoreLayout, ignores); }
  float minWidth() const { return m_MinWidth; }
  void SetMinWidth(float width) { ChangeLayout(m_MinWidth, width); }
  float minHeight() const { return m_MinHeight; }
  void SetMinHeight(float height) { ChangeLayout(m_MinHeight, height); }
  float preferredWidth() const { return m_PreferredWidth; }
  void SetPreferredWidth(float width) { ChangeLayout(m_PreferredWidth, width); }
  float preferredHeight() const { return m_PreferredHeight; }
  void SetPreferredHeight(float height) { ChangeLayout(m_PreferredHeight, height); }
  float flexibleWidth() const { return m_FlexibleWidth; }
  void SetFlexibleWidth(float share) { ChangeLayout(m_FlexibleWidth, share); }
  float flexibleHeight() const { return m_FlexibleHeight; }
  void SetFlexibleHeight(float share) { ChangeLayout(m_FlexibleHeight, share); }

  LayoutSize MeasureLayout(Axis axis) override;
  int layoutPriority() const override { return 1; }

 private:
  bool m_IgnoreLayout = false;
  float m_MinWidth = -1;
  float m_MinHeight = -1;
  float m_PreferredWidth = -1;
  float m_PreferredHeight = -1;
  float m_FlexibleWidth = -1;
  float m_FlexibleHeight = -1;
};

/// Gives its object the size that the object's components ask for.
class ContentSizeFitter : public UIBehaviour {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  static void Describe(TypeBuilder<ContentSizeFitter>& type);

  FitMode horizontalFit() const { return m_HorizontalFit; }
  void SetHorizontalFit(FitMode mode) { ChangeLayout(m_HorizontalFit, mode); }
  FitMode verticalFit() const { return m_VerticalFit; }
  void SetVerticalFit(FitMode mode) { ChangeLayout(m_VerticalFit, mode); }

  LayoutRole layoutRole() const override { return LayoutRole::Self; }
  void ApplyLayout(Axis axis) override;

 private:
  FitMode m_HorizontalFit = FitMode::Unconstrained;
  FitMode m_VerticalFit = FitMode::Unconstrained;
};

}  // namespace orbis
