/*
 * Keeps cameras clear of a phone's notch by narrowing their viewport rectangles. The first fitter
 * to start derives the notch type from the device model, unless a script has chosen one, and the
 * margins go into a state shared by all fitters. Each fitter applies them to its camera in Start
 * and then joins the shared list, through which the static calls reset or refit cameras later. The
 * flag fitNotch marks a fitter as done, and SetScreenToNotch passes over those.
 */
#include "ui/fitting/screen_fitter.h"

#include <array>

#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "platform/platform.h"

namespace orbis {
namespace {

/// What all fitters of one run share; it ends with the engine.
struct NotchState {
  // Set once Start has looked at the device model, so that later fitters do not look again.
  bool screenRecognized = false;
  bool allReset = false;
  ENotchType notchType = ENotchType::NONE;
  std::vector<Ref<ScreenFitter>> fitterCameras;
  // Follows notchType: whoever writes the type must compute this anew, as the cameras are fitted
  // from the margins and not from the type.
  Vector4 screenMargin;
};

NotchState& State() { return Engine::current().services().Get<NotchState>(); }

// Rectangle and flag change together, and neither changes without a camera.
void FitCamera(ScreenFitter& fitter, Rect rect, bool fitted) {
  if (Camera* camera = fitter.getCamera()) {
    camera->rect = rect;
    fitter.fitNotch = fitted;
  }
}

}  // namespace

void ScreenFitter::Describe(TypeBuilder<ScreenFitter>& type) {
  type.StaticProperty("NotchType", &ScreenFitter::NotchType, &ScreenFitter::SetNotchType)
      .Field("fitNotch", &ScreenFitter::fitNotch)
      .Static("SetNotchTypeByIndex", &ScreenFitter::SetNotchTypeByIndex)
      .Static("ResetScreenRect", &ScreenFitter::ResetScreenRect)
      .Static("SetScreenToNotch", &ScreenFitter::SetScreenToNotch)
      .Static("IsAllCameraReset", &ScreenFitter::IsAllCameraReset)
      .Static("IsIphoneX", &ScreenFitter::IsIphoneX)
      .Method("SetScreenRect", &ScreenFitter::SetScreenRect)
      .Method("getCamera", &ScreenFitter::getCamera);
}

ENotchType ScreenFitter::NotchType() { return State().notchType; }

void ScreenFitter::SetNotchType(ENotchType type) {
  // The margins follow, so that fitters that start later fit to the type that a script chose.
  State().notchType = type;
  State().screenMargin = getScreenMargins(type);
}

// Packed as x top, y bottom, z left and w right, the order in which CameraRectFor unpacks them.
Vector4 ScreenFitter::getScreenMargins(ENotchType type) {
  switch (type) {
    case ENotchType::IPX:
      return {88, 68, 0, 0};
    case ENotchType::MI8:
      return {89, 0, 0, 0};
    case ENotchType::OPPO:
      return {80, 0, 0, 0};
    case ENotchType::HUAWEI:
      return {90, 0, 0, 0};
    case ENotchType::VIVO:
      return {96, 0, 0, 0};
    case ENotchType::NONE:
      break;
  }
  return {};
}

ENotchType ScreenFitter::getAndroidNotchByWhiteList(std::string_view model) {
  struct Entry {
    std::string_view text;
    ENotchType type;
  };
  static constexpr std::array kModels{
      Entry{"MI 8", ENotchType::MI8},       Entry{"oppo r15", ENotchType::OPPO},  Entry{"PAAM00", ENotchType::OPPO},
      Entry{"PAAT00", ENotchType::OPPO},    Entry{"PACM00", ENotchType::OPPO},    Entry{"PACT00", ENotchType::OPPO},
      Entry{"CPH1831", ENotchType::OPPO},   Entry{"CPH1833", ENotchType::OPPO},   Entry{"P20", ENotchType::HUAWEI},
      Entry{"nova 3e", ENotchType::HUAWEI}, Entry{"荣耀 10", ENotchType::HUAWEI}, Entry{"vivo x21", ENotchType::VIVO},
  };
  // Matches any part of the model name, with case respected, and the first entry that fits wins:
  // "MI 8 Lite" counts as MI8, "mi 8" does not.
  for (const Entry& entry : kModels) {
    if (model.find(entry.text) != std::string_view::npos) return entry.type;
  }
  return ENotchType::NONE;
}

Rect ScreenFitter::CameraRectFor(Vector4 margins, Vector2 screen) {
  // A screen without a size would mean dividing by zero, so the camera gets the whole of it.
  if (screen.x <= 0 || screen.y <= 0) return {0, 0, 1, 1};
  const float top = margins.x, bottom = margins.y, left = margins.z, right = margins.w;
  // The origin is the lower left, hence the bottom margin in y. Margins of 88 at the top and 68 at
  // the bottom on a screen of 1000 by 2000 give y 0.034 and height 1844 / 2000 = 0.922, at full
  // width.
  return {left / screen.x, bottom / screen.y, (screen.x - right - left) / screen.x,
          (screen.y - top - bottom) / screen.y};
}

void ScreenFitter::SetScreenRect() {
  FitCamera(*this, CameraRectFor(State().screenMargin, Vector2(Engine::current().screen().size)), true);
}

void ScreenFitter::SetNotchTypeByIndex(int index) {
  NotchState& state = State();
  state.notchType = static_cast<ENotchType>(index);
  state.screenMargin = getScreenMargins(state.notchType);
  // The reset has to come first: it clears fitNotch, without which SetScreenToNotch would skip the
  // cameras fitted to the previous type. For NONE the reset is all that happens, and the cameras
  // keep the whole screen.
  ResetScreenRect();
  SetScreenToNotch();
}

void ScreenFitter::ResetScreenRect() {
  NotchState& state = State();
  for (const Ref<ScreenFitter>& fitter : state.fitterCameras) {
    if (fitter) FitCamera(*fitter, {0, 0, 1, 1}, false);
  }
  state.allReset = true;
}

void ScreenFitter::SetScreenToNotch() {
  NotchState& state = State();
  if (state.notchType == ENotchType::NONE) return;
  const Rect rect = CameraRectFor(state.screenMargin, Vector2(Engine::current().screen().size));
  for (const Ref<ScreenFitter>& fitter : state.fitterCameras) {
    if (!fitter || fitter->fitNotch) continue;
    if (Camera* camera = fitter->getCamera()) camera->rect = rect;
    fitter->fitNotch = true;
  }
}

bool ScreenFitter::IsAllCameraReset() { return State().allReset; }

void ScreenFitter::Start() {
  NotchState& state = State();
  // A type that a script set before the first fitter started is kept, and the model is not
  // consulted.
  if (!state.screenRecognized && state.notchType == ENotchType::NONE) {
    const auto& device = Host().device;
    // Without device information the model is empty, which matches no entry and leaves the type at
    // NONE.
    if (const ENotchType found = getAndroidNotchByWhiteList(device ? device->model() : ""); found != ENotchType::NONE) {
      state.notchType = found;
    }
    state.screenMargin = getScreenMargins(state.notchType);
    state.screenRecognized = true;
  }
  // Runs for NONE as well, where zero margins give the whole screen and the fitter still counts as
  // fitted.
  SetScreenRect();
  state.fitterCameras.emplace_back(this);
}

void ScreenFitter::OnDestroy() {
  // Clears out references to fitters that are already gone along with this one.
  std::erase_if(State().fitterCameras, [this](const Ref<ScreenFitter>& fitter) { return !fitter || fitter == this; });
}

}  // namespace orbis
