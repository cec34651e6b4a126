/*
 * Builds the ordered rule list that turns the name suffixes of scene objects into Lua bindings.
 * The constructor fills it, mostly through three private helpers that pair a suffix check with a
 * binder for a control, a group or a list. A lookup asks the rules from the top and stops at the
 * first that passes, so the order of the calls decides between rules that overlap.
 */
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/image/image.h"
#include "engine/canvas/image/raw_image.h"
#include "engine/canvas/text/text_mesh.h"
#include "engine/render/camera.h"
#include "platform/support/web_view_controller.h"
#include "ui/binding/binders.h"
#include "ui/lists/loop_scroll_controller.h"
#include "ui/lists/pageview_controller.h"
#include "ui/lists/scroll_rect_controller.h"
#include "ui/rows/list_controller.h"
#include "ui/text/emoji_text.h"
#include "ui/virtual/loop_grid_view_controller.h"
#include "ui/virtual/loop_list_view_controller.h"

namespace orbis {
namespace {

class DefaultBinders : public ControlBinderSet {
 public:
  // The check is `ends_with`, so where one object could satisfy two rules, the longer suffix has
  // to be added before a shorter one that it ends in.
  DefaultBinders() {
    using Word = UIBase::BindKeyword;
    // With no component named, the suffix alone is enough here.
    Add(ObjectBinder(ObjectNameSuffixChecker<>(Word::kObj)));
    AddControl<Transform>(Word::kNode);
    Add(ObjectBinder(ObjectNameSuffixChecker<>(Word::kPanel)));
    AddControl<Text>(Word::kTxt);
    AddControl<EmojiText>(Word::kHypertext);
    // Shares its suffix with `Text` above. An object with only a `TextMesh` fails that rule and
    // arrives here; one with both is bound as `Text`.
    AddControl<TextMesh>(Word::kTxt);
    AddControl<Button>(Word::kBtn);
    AddControl<Image>(Word::kImg);
    AddControl<Toggle>(Word::kToggle);
    AddControl<Dropdown>(Word::kDropdown);
    AddControl<ToggleGroup>(Word::kToggleGroup);
    AddControl<Slider>(Word::kSlider);

    Add(GroupBinder<RectTransform>(this, Word::kLayer));
    Add(GroupBinder<Toggle>(this, Word::kGroup));
    AddGroup<ScrollItem>(Word::kScrollItem);
    AddGroup<PageviewItem>(Word::kPageItem);
    AddGroup<ListItem>(Word::kListItem);
    AddGroup<InputField>(Word::kInputField);
    AddGroup<LoopScrollItem>(Word::kLoopScrollItem);
    AddGroup<LoopListViewItem>(Word::kLoopListItem);
    AddGroup<LoopGridItem>(Word::kLoopGridItem);
    AddList<LoopListViewController>(Word::kListView);
    AddList<LoopGridViewController>(Word::kGridView);

    AddList<LoopScrollController>(Word::kLoopScroll);
    AddList<ScrollRectController>(Word::kScroll);
    AddList<PageviewController>(Word::kPageview);
    AddList<ListController>(Word::kList);

    AddControl<Camera>(Word::kCamera);
    AddControl<RawImage>(Word::kRawimg);
    AddControl<WebViewController>(Word::kWebView);
  }

 private:
  template <class T>
  void AddControl(std::string_view suffix) {
    // `T` goes to the checker too, so an object with the suffix but without the component is left
    // to later rules.
    Add(ControlBinder<T>(ObjectNameSuffixChecker<T>(suffix)));
  }

  template <class T>
  void AddGroup(std::string_view suffix) {
    Add(GroupBinder<T>(this, ObjectNameSuffixChecker<T>(suffix)));
  }

  template <class Controller>
  void AddList(std::string_view suffix) {
    Add(RowHostBinder<Controller>(this, ObjectNameSuffixChecker<Controller>(suffix)));
  }
};

}  // namespace

// Built at the first call and shared afterwards. Being static, the set keeps the address that its
// group and list binders were given as `this`.
const ControlBinderSet& UIBase::gBinderDefault() {
  static const DefaultBinders binders;
  return binders;
}

}  // namespace orbis
