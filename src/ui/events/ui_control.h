#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "ui/rows/list_row.h"

namespace orbis {

class AudioClip;
class UIBase;

/// Routes the events of the control on its object to the list row that it is in, or else to its panel, so that a
/// control's template need not know where it will be used.
class UIControl : public Component {
 public:
  static void Describe(TypeBuilder<UIControl>& type);

  // Each does nothing unless the object has a control of its kind.
  void OnButtonClick();
  void OnToggleChange();
  void OnInputValueEnd();
  /// These two throw in a row of a plain or a scroll list.
  void OnNameButtonClick();
  void OnSliderChange();

  void PlaySound(const std::optional<std::string>& soundName);
  void PlayAudioClip(const Ref<AudioClip>& clip);

 private:
  void Start() override;

  /// The nearest row of the first of these kinds that there is one of.
  ListRow* FindRow(std::initializer_list<RowKind> kinds) const;
  /// A null `inRow` is an event that rows do not have.
  template <class Control>
  void Route(ListRow* row, void (ListRow::*inRow)(Control&), void (UIBase::*inPanel)(Control&));

  Ref<UIBase> m_BaseUI;
  /// From the nearest outwards, as of the first frame.
  std::vector<Ref<ListRow>> m_Rows;
};

}  // namespace orbis
