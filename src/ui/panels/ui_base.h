#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/script/lua_value.h"
#include "ui/events/sender_interfaces.h"

namespace orbis {

class AudioClip;
class Button;
class Camera;
class ControlBinderSet;
class Dropdown;
class Gesture;
class InputField;
class RectTransform;
class Slider;
class Toggle;

/// The component on the root object of a panel. It binds the panel's controls into the panel's Lua table and turns
/// their events into calls of that table's handlers; all of the panel's logic and state is on the Lua side.
class UIBase : public Component,
               public IPointerClickSender,
               public IPointerDownSender,
               public IPointerUpSender,
               public IDragEventSender {
 public:
  struct BindKeyword;

  static void Describe(TypeBuilder<UIBase>& type);
  /// The naming rules for every panel and every list row (binding/default_binders.cpp).
  static const ControlBinderSet& gBinderDefault();

  /// The name that its object had when this was first asked for, which is the name it was loaded under.
  const std::string& uiName();
  std::string logicPath() { return "UIController.UIList." + uiName(); }
  std::string GetPath(std::string_view path) { return logicPath().append(".").append(path); }
  /// Logs an error and answers an empty handle when there is none.
  LuaTableRef GetTable(std::string_view path);
  int hashCode() const { return id(); }
  RectTransform* rectTransform() const;
  /// The nearest active panel on this object or above it; throws when there is none.
  UIBase& root();
  /// Free storage for scripts.
  const LuaTableRef& itemData();

  bool objActive() const;
  void SetObjActive(bool active);
  /// Active, and not faded out by its canvas group.
  bool visible() const;
  /// That of its canvas group; without one it stays 1.
  float alpha() const;
  void SetAlpha(float alpha);

  virtual void Show();
  virtual void Hide();
  void Deactive() { SetObjActive(false); }
  /// Has the main controller unload it.
  void Release();

  // Hooks for derived panels.
  virtual void OnShow() {}
  virtual void OnHide() { Deactive(); }
  virtual void OnRelease() {}
  virtual void OnLoad();
  virtual void OnUnload() {}

  /// Takes the panel's table and its "controls" as they are now, and binds. Throws when either is missing.
  void InitLuaEnv();
  void BindControls();
  void DestroyLuaEnv();

  // Services for the panel's script (ui_base_services.cpp).
  SceneObject& AttachChild(Transform* parent, const SceneObject& original);
  void SetGrayEffect(const Ref<SceneObject>& go, bool isGray, bool isChildren);
  /// That of the object "SceneCamera", or the one last found there.
  const Ref<Camera>& WorldCamera();
  bool TryWorldToScreenPoint(float wx, float wy, float wz, float& sx, float& sy);
  /// The call is dropped if the panel is deactivated first.
  void WaitingSeconds(LuaFunctionRef luaFunc, float seconds);
  /// Calls `luaInterval` every `interval` seconds until the server's clock reaches `time`, and then `luaCall`.
  Routine CoIntervalAction(Ref<Component> behavior, double time, float interval, LuaFunctionRef luaInterval,
                           LuaFunctionRef luaCall);
  /// Resumes the coroutine with `tLogic` once a frame until it ends.
  Routine CoLuaButtonClick(LuaThreadRef luaThread, LuaTableRef tLogic);
  void PlaySound(const std::string& name);
  void PlayAudioClip(const Ref<AudioClip>& clip);
  void LockInput();
  void UnlockInput();

  // Events, for templates to wire (ui_base_events.cpp). docs/panels.md names the handlers. These throw without theirs:
  void OnButtonClick(Button& button);
  void OnNameButtonClick(Button& button);
  void OnItemButtonClick(const std::string& name);
  void OnPointerClick(SceneObject& clicked);
  void OnPassEventClick(SceneObject& passer);
  void SendPointerClick(Component& sender, const PointerEventData& data) override;
  void SendPointerDown(Component& sender, const PointerEventData& data) override;
  void SendPointerUp(Component& sender, const PointerEventData& data) override;
  void SendBeginDragEvent(Component& sender, const PointerEventData& data) override;
  void SendDragEvent(Component& sender, const PointerEventData& data) override;
  void SendEndDragEvent(Component& sender, const PointerEventData& data) override;
  /// A toggle that is turned on counts as an item's button first.
  void OnToggleChange(Toggle& toggle);
  // For these the handler is optional:
  void OnDropdownChange(Dropdown& dropdown);
  void OnSliderChange(Slider& slider);
  void OnInputValueChange(InputField& input);
  void OnInputValueEnd(InputField& input);
  void OnGesture(Gesture& gesture);

  /// Orders it among its sibling panels when it is loaded: higher is in front.
  int index = 0;
  /// Whether its destruction calls the table's "OnDestroy".
  bool DestroyCallBack = true;
  std::function<void()> onShow;
  std::function<void()> onHide;
  std::function<void()> onRelease;

 protected:
  void OnDestroy() override;

 private:
  static void DescribeServices(TypeBuilder<UIBase>& type);
  static void DescribeEvents(TypeBuilder<UIBase>& type);

  LuaFunctionRef FindHandler(const std::string& name) const;
  /// False when the table has no such handler.
  bool CoCallHandler(const std::string& name, const LuaValue& argument);
  void CoCallRequiredHandler(std::string_view kind, const std::string& name, const LuaValue& argument);
  void CoCallSenderHandler(std::string_view prefix, const Component& sender, const PointerEventData& data);
  /// False when the toggle is on and its group's record names it already.
  bool RecordInGroup(const Toggle& toggle);

  std::string m_UIName;
  Ref<UIBase> m_RootNode;
  Ref<Camera> m_WorldCamera;
  LuaTableRef m_Data;
  LuaTableRef m_LuaTable;
  LuaTableRef m_LuaControlsTable;
};

}  // namespace orbis
