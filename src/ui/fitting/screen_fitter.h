#pragma once

#include <string_view>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace orbis {

/// The kinds of screen whose notch or rounded corners take room from the top and the bottom.
enum class ENotchType { NONE, IPX, MI8, OPPO, HUAWEI, VIVO };

/// Shrinks the viewport of the camera on its object by the notch margins of the phone. The notch type and the list of
/// fitters are shared by every fitter of the running game; the device model is looked at once.
class ScreenFitter : public Component {
 public:
  static void Describe(TypeBuilder<ScreenFitter>& type);

  static ENotchType NotchType();
  static void SetNotchType(ENotchType type);
  /// Chooses a notch type and fits every camera to it anew.
  static void SetNotchTypeByIndex(int index);
  /// Every camera gets the whole screen.
  static void ResetScreenRect();
  /// Every camera that is not fitted gets the margins, unless there is no notch.
  static void SetScreenToNotch();
  static bool IsAllCameraReset();
  static bool IsIphoneX() { return false; }

  /// Pixels at the top, bottom, left and right.
  static Vector4 getScreenMargins(ENotchType type);
  /// NONE for a model in none of the lists.
  static ENotchType getAndroidNotchByWhiteList(std::string_view model);
  /// The camera's share of a screen of that size, in pixels, with those margins.
  static Rect CameraRectFor(Vector4 margins, Vector2 screen);

  Camera* getCamera() const { return object().GetComponent<Camera>(); }
  /// Does nothing without a camera.
  void SetScreenRect();

  bool fitNotch = false;

 private:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace orbis
