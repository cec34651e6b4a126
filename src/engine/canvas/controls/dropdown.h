#pragma once

#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/text/text.h"

namespace orbis {

class Toggle;

/// Shows one of its options, and on a click a list of them all, over everything else.
class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  static void Describe(TypeBuilder<Dropdown>& type);

  const std::vector<std::string>& options() const { return m_Options; }
  /// Closes the list, and silently brings the value within the new options.
  void SetOptions(std::vector<std::string> options);
  void AddOptions(std::vector<std::string> options);
  void ClearOptions() { SetOptions({}); }
  /// The index of the chosen option, from 0.
  int value() const { return m_Value; }
  void SetValue(int value);
  void SetValueWithoutNotify(int value);

  bool isExpanded() const { return static_cast<bool>(m_List); }
  /// Throws unless `listTemplate` holds a toggle.
  void Show();
  void Hide();

  void OnPointerClick(const PointerEventData& data) override;

  Ref<Text> captionText;
  /// An inactive child that is copied as the list. The toggle in it, with a text below that, is copied for each option;
  /// the toggle's parent may be the content of a scroll view.
  Ref<RectTransform> listTemplate;
  Event<int> onValueChanged;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void FillList(Toggle& item);
  void KeepListOnScreen();

  std::vector<std::string> m_Options;
  int m_Value = 0;

  Ref<RectTransform> m_List;
  Ref<RectTransform> m_Blocker;
};

/// An unseen sheet behind an open list, which keeps pointers from the rest of the interface and closes it at a click.
class DropdownBlocker : public Graphic,
                        public IPointerDownHandler,
                        public IPointerClickHandler,
                        public IDragHandler,
                        public IScrollHandler {
 private:
  void OnPopulateMesh(MeshBuilder&) override {}
  void OnPointerDown(const PointerEventData&) override {}
  void OnPointerClick(const PointerEventData&) override;
  void OnDrag(const PointerEventData&) override {}
  void OnScroll(const PointerEventData&) override {}
};

}  // namespace orbis
