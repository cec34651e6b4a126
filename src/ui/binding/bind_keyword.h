/*
 * Holds the words that binding rules look for in object names, so that rules and binders share one
 * spelling. It completes a struct nested in `UIBase`, which is why the full `UIBase` header is
 * needed here.
 */
#pragma once

#include <string_view>

#include "ui/panels/ui_base.h"

namespace orbis {

/// The words by which objects' names ask to be bound. `kLayer` and `kGroup` begin a name; the others end one.
struct UIBase::BindKeyword {
  static constexpr std::string_view kLayer = "layer";
  // `ControlBinder` turns down names that begin with this, so that a group rule can take them.
  // Case counts: "groupShopBtn" is left to a later rule, "GroupShopBtn" is not.
  static constexpr std::string_view kGroup = "group";

  static constexpr std::string_view kObj = "Obj";
  static constexpr std::string_view kNode = "Node";
  static constexpr std::string_view kPanel = "Panel";
  static constexpr std::string_view kTxt = "Txt";
  static constexpr std::string_view kHypertext = "Hypertext";
  static constexpr std::string_view kBtn = "Btn";
  static constexpr std::string_view kImg = "Img";
  static constexpr std::string_view kToggle = "Toggle";
  static constexpr std::string_view kDropdown = "Dropdown";
  static constexpr std::string_view kToggleGroup = "ToggleGroup";
  static constexpr std::string_view kSlider = "Slider";
  static constexpr std::string_view kInputField = "InputField";
  static constexpr std::string_view kCamera = "Camera";
  // With its small "i" this does not end in "Img", so an exact suffix test keeps the two apart.
  static constexpr std::string_view kRawimg = "Rawimg";
  static constexpr std::string_view kWebView = "WebView";

  static constexpr std::string_view kList = "List";
  // "LoopListItem" also ends in this word, and in the same way "LoopScroll" ends in "Scroll" and
  // "LoopScrollItem" in "ScrollItem". A suffix test for the shorter word matches the longer one
  // too, so mind the order when adding rules.
  static constexpr std::string_view kListItem = "ListItem";
  static constexpr std::string_view kScroll = "Scroll";
  static constexpr std::string_view kScrollItem = "ScrollItem";
  static constexpr std::string_view kPageview = "Pageview";
  static constexpr std::string_view kPageItem = "PageItem";
  static constexpr std::string_view kLoopScroll = "LoopScroll";
  static constexpr std::string_view kLoopScrollItem = "LoopScrollItem";
  static constexpr std::string_view kListView = "ListView";
  static constexpr std::string_view kLoopListItem = "LoopListItem";
  static constexpr std::string_view kGridView = "GridView";
  static constexpr std::string_view kLoopGridItem = "LoopGridItem";
};

}  // namespace orbis
