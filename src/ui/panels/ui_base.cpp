/*
 * Carries a panel through its life, from binding its Lua table to its destruction. OnLoad looks
 * the table up by the panel's name and binds the child controls into its "controls"; the event
 * handlers are found through the handle kept here until OnDestroy drops it. Show and Hide run the
 * virtual hook first and the replaceable listener after it. Release goes through the main
 * controller, which destroys the object.
 */
#include "ui/panels/ui_base.h"

#include "core/lua/lua_host.h"
#include "core/lua/lua_table_expand.h"
#include "engine/base/console.h"
#include "engine/canvas/canvas_group.h"
#include "engine/reflect/type_builder.h"
#include "ui/binding/control_binder_set.h"
#include "ui/panels/game_panels.h"
#include "ui/panels/ui_controller.h"

namespace orbis {
namespace {

constexpr float kLeastVisibleAlpha = 0.0001f;

/// By value, since a listener may replace itself.
void Notify(std::function<void()> listener) {
  if (listener) listener();
}

}  // namespace

// Assigning visible only switches the object on or off, so it can still read false afterwards
// while alpha is 0.
void UIBase::Describe(TypeBuilder<UIBase>& type) {
  type.Stored("m_index", &UIBase::index)
      .Property("index", &UIBase::index)
      .Property("uiName", &UIBase::uiName)
      .Property("hashCode", &UIBase::hashCode)
      .Property("objActive", &UIBase::objActive, &UIBase::SetObjActive)
      .Property("visible", &UIBase::visible, &UIBase::SetObjActive)
      .Property("alpha", &UIBase::alpha, &UIBase::SetAlpha)
      .Property("rectTransform", &UIBase::rectTransform)
      .Property("itemData", &UIBase::itemData)
      .Property("root", &UIBase::root)
      .Property("onShow", &UIBase::onShow)
      .Property("onHide", &UIBase::onHide)
      .Property("onRelease", &UIBase::onRelease)
      .Method("Show", &UIBase::Show)
      .Method("Hide", &UIBase::Hide)
      .Method("Deactive", &UIBase::Deactive)
      .Method("Release", &UIBase::Release)
      .Method("InitLuaEnv", &UIBase::InitLuaEnv)
      .Method("BindControls", &UIBase::BindControls);
  DescribeServices(type);
  DescribeEvents(type);
}

// An empty name is not kept and is asked for again. The controller names the object before OnLoad,
// so the Lua path follows the name that the panel was loaded by.
const std::string& UIBase::uiName() {
  if (m_UIName.empty()) m_UIName = name();
  return m_UIName;
}

// For a panel "Shop" the path "rows" becomes "UIController.UIList.Shop.rows".
LuaTableRef UIBase::GetTable(std::string_view path) {
  LuaTableRef table = LuaHost::Require().GetTable(GetPath(path));
  if (!table) Console::Error(fmt::format("can not find {} controls table !", uiName()));
  return table;
}

RectTransform* UIBase::rectTransform() const { return RectTransform::Of(&transform()); }

UIBase& UIBase::root() {
  if (!m_RootNode) m_RootNode = object().GetComponentInParent<UIBase>();
  if (!m_RootNode) throw Error("can not find UI root interface !");
  return *m_RootNode;
}

const LuaTableRef& UIBase::itemData() {
  if (!m_Data) m_Data = LuaHost::Require().NewTable();
  return m_Data;
}

bool UIBase::objActive() const { return object().activeSelf(); }

void UIBase::SetObjActive(bool active) { object().SetActive(active); }

bool UIBase::visible() const { return objActive() && alpha() >= kLeastVisibleAlpha; }

float UIBase::alpha() const {
  const CanvasGroup* group = object().GetComponent<CanvasGroup>();
  return group ? group->alpha() : 1;
}

void UIBase::SetAlpha(float alpha) {
  if (CanvasGroup* group = object().GetComponent<CanvasGroup>()) group->SetAlpha(alpha);
}

void UIBase::Show() {
  SetObjActive(true);
  OnShow();
  Notify(onShow);
}

void UIBase::Hide() {
  OnHide();
  Notify(onHide);
}

// The object lives on until the end of the frame, so onRelease can still be read after the unload.
void UIBase::Release() {
  GamePanels::instance().main->Unload(name());
  Notify(onRelease);
}

void UIBase::OnLoad() {
  DestroyCallBack = true;
  InitLuaEnv();
}

// The table is stored before "controls" is checked: if only that is missing, this throws, but
// handlers can already be found.
void UIBase::InitLuaEnv() {
  m_LuaTable = LuaHost::Require().GetTable(logicPath());
  if (!m_LuaTable) throw Error("can not find ui logic table {}", uiName());
  m_LuaControlsTable = LuaTableExpand::GetTable(m_LuaTable, "controls");
  BindControls();
}

void UIBase::BindControls() {
  if (!m_LuaControlsTable) throw Error("can not find ui controls table {}", uiName());
  gBinderDefault().BindCheckChildren(m_LuaControlsTable, transform());
}

void UIBase::DestroyLuaEnv() {
  m_LuaTable.Reset();
  m_LuaControlsTable.Reset();
}

void UIBase::OnDestroy() {
  // The handles of a state that has been closed are empty, so a restart calls nothing here.
  if (const LuaFunctionRef handler = DestroyCallBack ? FindHandler("OnDestroy") : nullptr) handler.Call(m_LuaTable);
  // Only after the call, since the handler gets the table as its first argument.
  DestroyLuaEnv();
}

}  // namespace orbis
