#pragma once

#include "engine/scene/component.h"
#include "engine/script/lua_value.h"

namespace orbis {

class Button;
class InputField;
class RowHost;
class Slider;
class Toggle;

/// The kind of list that a row belongs in.
enum class RowKind { Plain, Scroll, Page, Recycling, VirtualList, VirtualGrid };

/// What the rows of all lists share: an item table in Lua that holds their controls, and events that go to their list.
class ListRow : public Component {
 public:
  static void Describe(TypeBuilder<ListRow>& type);

  RowKind kind() const { return m_Kind; }
  /// Its key in the list's "items".
  int hashCode() const { return id(); }
  /// The list's component; null before `Init` and once the list is gone.
  const Ref<Component>& controller() const { return m_Controller; }
  RowHost* host() const;
  /// Its place in a list that keeps its rows in order, from 0; otherwise -1.
  int index() const;
  const LuaTableRef& luaItemTable() const { return m_LuaItemTable; }

  /// Joins the list, and fills the table, if there is one, with "component", "hashcode" and the row's controls.
  void Init(RowHost& parent, const LuaTableRef& luaItemTable);
  /// Only keeps the table and sets its "component".
  void SetData(const LuaTableRef& table);
  void BindControls(const LuaTableRef& table) const;

  // For `UIControl` and for templates to wire. A row that is in no list drops them.
  void OnButtonClick(Button& button);
  void OnSliderValueChange(Slider& slider);
  void OnInputValueChange(InputField& input);
  void OnInputValueEnd(InputField& input);
  void OnToggleChange(Toggle& toggle);

 protected:
  explicit ListRow(RowKind kind) : m_Kind(kind) {}

 private:
  void Forward(const Component& control, std::string_view ending, const LuaValue& value);

  RowKind m_Kind;
  Ref<Component> m_Controller;
  LuaTableRef m_LuaItemTable;
};

}  // namespace orbis
