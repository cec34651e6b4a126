/*
 * Ties a row to its list and to its Lua item table, and passes the events of its controls on to
 * the list. `Init` must come first, as it stores the list that the handlers look up at each event.
 * The list receives the row along with the control, so it can tell whose event it is.
 */
#include "ui/rows/list_row.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/reflect/type_builder.h"
#include "engine/reflect/wired_only.h"
#include "ui/binding/control_binder_set.h"
#include "ui/rows/row_sequence.h"

namespace orbis {

void ListRow::Describe(TypeBuilder<ListRow>& type) {
  type.NotExported()
      .Property("hashCode", &ListRow::hashCode)
      .Property("controller", &ListRow::controller)
      .Property("index", &ListRow::index)
      .Method(WiredOnly("OnButtonClick"), &ListRow::OnButtonClick)
      .Method(WiredOnly("OnSliderValueChange"), &ListRow::OnSliderValueChange)
      .Method(WiredOnly("OnInputValueChange"), &ListRow::OnInputValueChange)
      .Method(WiredOnly("OnInputValueEnd"), &ListRow::OnInputValueEnd)
      .Method(WiredOnly("OnToggleChange"), &ListRow::OnToggleChange);
}

// The list is kept as a plain component, so a cast has to find its host side. A null controller
// gives a null host, which the handlers test for.
RowHost* ListRow::host() const { return dynamic_cast<RowHost*>(m_Controller.get()); }

// Only a list that is also a `RowSequence` can answer; for another kind, or before `Init`, the
// cast gives null.
int ListRow::index() const {
  const auto* sequence = dynamic_cast<RowSequence*>(m_Controller.get());
  return sequence ? sequence->GetItemIndex(this) : -1;
}

void ListRow::Init(RowHost& parent, const LuaTableRef& luaItemTable) {
  // Set before the table is tested, so a row without a table still belongs to its list and its
  // events still arrive.
  m_Controller = parent.component();
  if (!luaItemTable) return;
  SetData(luaItemTable);
  luaItemTable.Set("hashcode", hashCode());
  BindControls(luaItemTable);
}

void ListRow::SetData(const LuaTableRef& table) {
  m_LuaItemTable = table;
  table.Set("component", Ref<Component>(this));
}

void ListRow::BindControls(const LuaTableRef& table) const {
  UIBase::gBinderDefault().BindCheckChildren(table, transform());
}

// Clicks have a call of their own on the host, with no ending and no value, unlike the other
// events.
void ListRow::OnButtonClick(Button& button) {
  if (RowHost* list = host()) list->OnRowClick(*this, button);
}

void ListRow::OnSliderValueChange(Slider& slider) { Forward(slider, "ValueChange", slider.value()); }

void ListRow::OnInputValueChange(InputField& input) { Forward(input, "ValueChange", input.text()); }

void ListRow::OnInputValueEnd(InputField& input) { Forward(input, "ValueEnd", input.text()); }

void ListRow::OnToggleChange(Toggle& toggle) { Forward(toggle, "Change", toggle.isOn()); }

// Gives the host the control, the ending and the value in a list of one. A toggle switched on
// arrives as "Change" with true, while finished text arrives as "ValueEnd" with the text.
void ListRow::Forward(const Component& control, std::string_view ending, const LuaValue& value) {
  if (RowHost* list = host()) list->OnRowEvent(*this, control, ending, {value});
}

}  // namespace orbis
