/*
 * Turns the events of a panel's controls into calls of handlers in its Lua table. A handler's name
 * is either fixed or built from the control's name, and it is looked up anew for each event, so a
 * script may replace it while the panel is open. Apart from gestures, the calls go through
 * CoCallRunner, with the table first and one argument after it. CoCallHandler reports a missing
 * handler by its result, and CoCallRequiredHandler turns that into an error.
 */
#include "core/lua/co_call_runner.h"
#include "core/lua/lua_table_expand.h"
#include "engine/base/text.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/gestures/gesture.h"
#include "engine/reflect/type_builder.h"
#include "engine/reflect/wired_only.h"
#include "ui/events/click_event_passer.h"
#include "ui/panels/ui_base.h"

namespace orbis {
namespace {

constexpr std::string_view kButtonCallback = "UI button callback";

// A control "Volume" with the ending "Change" gives "OnVolumeChange"; blanks around the control's
// name are dropped.
std::string HandlerName(const Object& control, std::string_view ending) {
  return fmt::format("On{}{}", Trim(control.name()), ending);
}

}  // namespace

void UIBase::DescribeEvents(TypeBuilder<UIBase>& type) {
  type.Method(WiredOnly("OnButtonClick"), &UIBase::OnButtonClick)
      .Method(WiredOnly("OnNameButtonClick"), &UIBase::OnNameButtonClick)
      .Method(WiredOnly("OnItemButtonClick"), &UIBase::OnItemButtonClick)
      .Method(WiredOnly("OnPointerClick"), &UIBase::OnPointerClick)
      .Method(WiredOnly("OnPassEventClick"), &UIBase::OnPassEventClick)
      .Method(WiredOnly("OnToggleChange"), &UIBase::OnToggleChange)
      .Method(WiredOnly("OnDropdownChange"), &UIBase::OnDropdownChange)
      .Method(WiredOnly("OnSliderChange"), &UIBase::OnSliderChange)
      .Method(WiredOnly("OnInputValueChange"), &UIBase::OnInputValueChange)
      .Method(WiredOnly("OnInputValueEnd"), &UIBase::OnInputValueEnd)
      .Method(WiredOnly("OnGesture"), &UIBase::OnGesture);
}

void UIBase::OnButtonClick(Button& button) { CoCallRequiredHandler(kButtonCallback, "OnChildButtonClick", button); }

void UIBase::OnNameButtonClick(Button& button) {
  CoCallRequiredHandler(kButtonCallback, "OnButtonClick", Trim(button.name()));
}

void UIBase::OnItemButtonClick(const std::string& name) {
  CoCallRequiredHandler(kButtonCallback, "OnItemChildButtonClick", name);
}

void UIBase::OnPointerClick(SceneObject& clicked) {
  CoCallRequiredHandler("UI OnPointerClick", HandlerName(clicked, "PointerClick"), clicked);
}

// The handler gets the passer's goEvent, or a null value when the object has no ClickEventPasser.
void UIBase::OnPassEventClick(SceneObject& passer) {
  const auto* passing = passer.GetComponent<ClickEventPasser>();
  CoCallRequiredHandler("UI OnPassEvent", "On" + passer.name() + "PassEventClick",
                        passing ? passing->goEvent : nullptr);
}

void UIBase::SendPointerClick(Component& sender, const PointerEventData& data) {
  CoCallSenderHandler("SendPointerClick", sender, data);
}

void UIBase::SendPointerDown(Component& sender, const PointerEventData& data) {
  CoCallSenderHandler("SendPointerDown", sender, data);
}

void UIBase::SendPointerUp(Component& sender, const PointerEventData& data) {
  CoCallSenderHandler("SendPointerUp", sender, data);
}

// The handler's name leaves out the word Event: a sender "Slot" calls "SendBeginDragSlot".
void UIBase::SendBeginDragEvent(Component& sender, const PointerEventData& data) {
  CoCallSenderHandler("SendBeginDrag", sender, data);
}

void UIBase::SendDragEvent(Component& sender, const PointerEventData& data) {
  CoCallSenderHandler("SendDrag", sender, data);
}

void UIBase::SendEndDragEvent(Component& sender, const PointerEventData& data) {
  CoCallSenderHandler("SendEndDrag", sender, data);
}

// When "Tab1" in a group is newly turned on, the calls are "OnItemChildButtonClick",
// "OnTab1Change" and "OnToggleGroupChange", in that order. The first is required, and without it
// this throws before the record is touched; the other two are optional.
void UIBase::OnToggleChange(Toggle& toggle) {
  if (toggle.isOn()) OnItemButtonClick(toggle.name());
  if (!RecordInGroup(toggle)) return;
  CoCallHandler(HandlerName(toggle, "Change"), toggle.isOn());
  if (toggle.group()) CoCallHandler("OnToggleGroupChange", toggle);
}

// The record is the id of the chosen toggle, kept in the controls table under "__" and the group's
// id. In group 7, turning on toggle 42 stores 42 under "__7"; a second such event answers false,
// and OnToggleChange stops after the item's call. Turning it off stores -1, so turning it on again
// counts as new.
bool UIBase::RecordInGroup(const Toggle& toggle) {
  if (!toggle.group() || !m_LuaControlsTable) return true;
  const std::string key = fmt::format("__{}", toggle.group()->id());
  if (toggle.isOn() && LuaTableExpand::GetInt(m_LuaControlsTable, key) == toggle.id()) return false;
  m_LuaControlsTable.Set(key, toggle.isOn() ? toggle.id() : -1);
  return true;
}

void UIBase::OnDropdownChange(Dropdown& dropdown) { CoCallHandler(HandlerName(dropdown, "Change"), dropdown.value()); }

void UIBase::OnSliderChange(Slider& slider) { CoCallHandler(HandlerName(slider, "Change"), slider.value()); }

void UIBase::OnInputValueChange(InputField& input) { CoCallHandler(HandlerName(input, "ValueChange"), input.text()); }

void UIBase::OnInputValueEnd(InputField& input) { CoCallHandler(HandlerName(input, "ValueEnd"), input.text()); }

// The handler is called directly rather than through CoCallRunner, under one name for every
// gesture.
void UIBase::OnGesture(Gesture& gesture) {
  if (const LuaFunctionRef handler = FindHandler("OnGesture")) handler.Call(m_LuaTable, LuaValue(gesture));
}

// Also empty once DestroyLuaEnv has dropped the table, so a late event finds no handler.
LuaFunctionRef UIBase::FindHandler(const std::string& name) const {
  return m_LuaTable ? LuaTableExpand::GetLuaFunction(m_LuaTable, name) : nullptr;
}

// True means that the handler was found and handed to the runner, not that it has finished.
bool UIBase::CoCallHandler(const std::string& name, const LuaValue& argument) {
  const LuaFunctionRef handler = FindHandler(name);
  if (!handler) return false;
  CoCallRunner::instance().LuaCoCall(handler, m_LuaTable, argument);
  return true;
}

void UIBase::CoCallRequiredHandler(std::string_view kind, const std::string& name, const LuaValue& argument) {
  if (!CoCallHandler(name, argument)) throw Error("can not find {} {}", kind, name);
}

void UIBase::CoCallSenderHandler(std::string_view prefix, const Component& sender, const PointerEventData& data) {
  CoCallRequiredHandler("PointerClick callback", std::string(prefix) + sender.name(), data);
}

}  // namespace orbis
