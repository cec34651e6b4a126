#pragma once

#include "engine/canvas/text/text_style.h"
#include "engine/canvas/ui_behaviour.h"

namespace orbis {

/// Arranges the active children of its object. Places count from the left and from the top.
class LayoutGroup : public UIBehaviour {
 public:
  static void Describe(TypeBuilder<LayoutGroup>& type);

  /// Left, bottom, right, top.
  Vector4 padding() const { return m_Padding; }
  void SetPadding(Vector4 padding) { ChangeLayout(m_Padding, padding); }
  TextAnchor childAlignment() const { return m_ChildAlignment; }
  void SetChildAlignment(TextAnchor alignment) { ChangeLayout(m_ChildAlignment, alignment); }

  LayoutRole layoutRole() const override { return LayoutRole::Children; }

 protected:
  LayoutGroup() = default;

  const std::vector<RectTransform*>& CollectChildren();
  /// As last collected.
  const std::vector<RectTransform*>& children() const { return m_Children; }

  float PaddingAlong(Axis axis) const { return m_Padding[axis] + m_Padding[axis + 2]; }
  float InnerSize(Axis axis) const { return rectTransform().rect().size()[axis] - PaddingAlong(axis); }
  /// The share of any spare room that goes before the children.
  float AlignmentAlong(Axis axis) const;
  /// Where something of that length starts when it is aligned inside the padding.
  float StartOf(Axis axis, float length) const;
  static void Put(RectTransform& child, Axis axis, float start, float size);

 private:
  Vector4 m_Padding;
  TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
  std::vector<RectTransform*> m_Children;
};

}  // namespace orbis
