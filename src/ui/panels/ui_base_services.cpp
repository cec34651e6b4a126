/*
 * Gives a panel's script what it needs beyond its own table: copies of objects, gray looks, screen
 * points, delayed calls, sounds and the input lock. Work that spans frames is written as
 * coroutines that take their Lua handles by value, so the functions and tables stay held while
 * they wait. The timed calls pass over an empty Lua function.
 */
#include "core/audio/audio_controller.h"
#include "core/clock/game_time.h"
#include "core/content/resource_controller.h"
#include "core/input/input_lock.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/console.h"
#include "engine/canvas/image/image.h"
#include "engine/canvas/text/text.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/services.h"
#include "engine/script/lua_vm.h"
#include "ui/panels/ui_base.h"

namespace orbis {
namespace {

constexpr std::string_view kGrayImage = "UI_Default_Gray";
constexpr std::string_view kGrayText = "UI_Default_Font_Gray";

Ref<Material> LoadGrayMaterial(std::string_view name) {
  Ref<Material> material;
  const bool opened = Guarded([&] { material = ResourceController::Load<Material>("ui/material", name); });
  // Only for a load that went through and found nothing; when Guarded answers false, nothing is
  // logged here. The caller gets an empty material in both cases.
  if (opened && !material) Console::Error(fmt::format("can not find material {} from bundle ui/material", name));
  return material;
}

/// An image that looks gray already keeps its material; a text takes its gray material afresh every time.
void SetGray(Graphic* graphic, bool isGray, std::string_view materialName, bool keepsItsGray) {
  if (!graphic) return;
  if (keepsItsGray && isGray && graphic->material() && graphic->material()->name() == materialName) return;
  graphic->SetMaterial(isGray ? LoadGrayMaterial(materialName) : nullptr);
}

Routine CoCallAfterSeconds(LuaFunctionRef function, float seconds) {
  co_await Seconds(seconds);
  if (function) function.Call();
}

}  // namespace

void UIBase::DescribeServices(TypeBuilder<UIBase>& type) {
  type.Method("AttachChild", &UIBase::AttachChild)
      .Method("SetGrayEffect", &UIBase::SetGrayEffect)
      .Method("TryWorldToScreenPoint", &UIBase::TryWorldToScreenPoint)
      .Method("WaitingSeconds", &UIBase::WaitingSeconds)
      .Method("PlaySound", &UIBase::PlaySound)
      .Method("PlayAudioClip", &UIBase::PlayAudioClip)
      .Method("LockInput", &UIBase::LockInput)
      .Method("UnlockInput", &UIBase::UnlockInput);
}

SceneObject& UIBase::AttachChild(Transform* parent, const SceneObject& original) {
  SceneObject& copy = Instantiate(original);
  copy.transform().SetParent(parent);
  return copy;
}

void UIBase::SetGrayEffect(const Ref<SceneObject>& go, bool isGray, bool isChildren) {
  if (!go) return;
  // Level by level, and gathered first, since whoever listens for a change of material may change the tree.
  std::vector<Ref<Transform>> places{&go->transform()};
  // The list grows while it is walked: an object with children A and B, where A has a child A1,
  // gives the object, A, B, A1. Without isChildren only the object itself is in it.
  for (size_t next = 0; isChildren && next < places.size(); ++next) {
    for (Transform* child : places[next]->children()) places.emplace_back(child);
  }
  for (const Ref<Transform>& place : places) {
    // A listener may have destroyed it since it was gathered.
    if (!place) continue;
    SetGray(place->object().GetComponent<Image>(), isGray, kGrayImage, true);
    SetGray(place->object().GetComponent<Text>(), isGray, kGrayText, false);
  }
}

// Looked up at each call, so the camera of a new scene replaces the kept one. An object found
// without a Camera clears it.
const Ref<Camera>& UIBase::WorldCamera() {
  if (const SceneObject* found = SceneObject::Find("SceneCamera")) m_WorldCamera = found->GetComponent<Camera>();
  return m_WorldCamera;
}

// True says only that there was a camera: the depth is dropped, so a point behind it counts too.
bool UIBase::TryWorldToScreenPoint(float wx, float wy, float wz, float& sx, float& sy) {
  const Ref<Camera> camera = WorldCamera();
  const Vector3 point = camera ? camera->WorldToScreenPoint({wx, wy, wz}) : Vector3();
  sx = point.x;
  sy = point.y;
  return static_cast<bool>(camera);
}

void UIBase::WaitingSeconds(LuaFunctionRef luaFunc, float seconds) {
  StartCoroutine(CoCallAfterSeconds(std::move(luaFunc), seconds));
}

// With the clock at 97, a time of 100 and an interval of 2, luaInterval runs at about 97 and 99
// and luaCall at about 101, so the end can be late by up to about one interval. A time that is
// already reached goes straight to luaCall.
Routine UIBase::CoIntervalAction(Ref<Component>, double time, float interval, LuaFunctionRef luaInterval,
                                 LuaFunctionRef luaCall) {
  while (static_cast<double>(Service<GameTime>().UTCTime()) < time) {
    if (luaInterval) luaInterval.Call();
    co_await Seconds(interval);
  }
  if (luaCall) luaCall.Call();
}

Routine UIBase::CoLuaButtonClick(LuaThreadRef luaThread, LuaTableRef tLogic) {
  while (luaThread.suspended()) {
    const auto resume = luaThread.vm().Find("coroutine.resume").As<LuaFunctionRef>();
    // The first result of coroutine.resume tells whether the thread ran without an error. The
    // thread gets tLogic as its argument on the first resume and as the result of its yield on
    // later ones.
    const std::vector<LuaValue> results = resume.Invoke(std::vector<LuaValue>{luaThread, tLogic});
    // A thread that failed is over like one that finished.
    if (!results[0].As<bool>()) co_return;
    if (luaThread.suspended()) co_await NextFrame();
  }
}

void UIBase::PlaySound(const std::string& name) { AudioController::Required().PlaySound(name, 0); }

void UIBase::PlayAudioClip(const Ref<AudioClip>& clip) { AudioController::Required().PlaySound(clip); }

void UIBase::LockInput() { InputLock::instance().Lock(); }

void UIBase::UnlockInput() { InputLock::instance().Unlock(); }

}  // namespace orbis
