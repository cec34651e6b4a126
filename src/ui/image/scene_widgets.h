#pragma once

#include "engine/canvas/image/image.h"
#include "engine/canvas/image/screen_capture_image.h"
#include "engine/script/lua_value.h"

namespace orbis {

/// Waits for a screen capture, puts its texture on the material of the renderer on its object, and then calls the
/// function "callback" of its Lua table, if it has both.
class UICapturedImage : public Component {
 public:
  static void Describe(TypeBuilder<UICapturedImage>& type);

  void InitLua(const LuaTableRef& table) { m_LuaTable = table; }

  /// The texture property of the material that gets the capture.
  std::string TextureField = "_MainTex";
  Ref<ScreenCaptureImage> UiEffectCapturedImage;

 private:
  void Start() override;
  Routine CoWaitForCapture();

  LuaTableRef m_LuaTable;
};

/// Stretches a model shown in the interface up and down by as much as the screen is narrower than the design.
class UI3DFit : public Component {
 public:
  static void Describe(TypeBuilder<UI3DFit>& type);

 private:
  void Awake() override;
  void Start() override;

  Vector3 m_BeginScale{1};
};

/// Gives the rows of a list alternate backgrounds, numbered from 1 from the top, whenever a row comes or goes.
class SetBgImageCtrl : public Component {
 public:
  static void Describe(TypeBuilder<SetBgImageCtrl>& type);

  /// Throws "node is null" outside any list when no node is set.
  void Recolour();

  /// The parent of the rows; found from the list above when unset.
  Ref<Transform> node;
  Ref<Image> _oddSprite;
  Ref<Image> _evenSprite;

 private:
  void OnEnable() override { Recolour(); }
  void OnDisable() override { Recolour(); }
};

/// Holds a template's reference for whoever reads it, and takes itself off its object once it starts.
class DynamicPrefabSetter : public Component {
 public:
  static void Describe(TypeBuilder<DynamicPrefabSetter>& type);

  Ref<SceneObject> mObjPrefab;

 private:
  void Start() override;
};

/// The range that a tool keeps a 2D setting in.
struct VectorRangeAttribute {
  VectorRangeAttribute(float minX, float maxX, float minY, float maxY, bool clamp)
      : fMinX(minX), fMaxX(maxX), fMinY(minY), fMaxY(maxY), bClamp(clamp) {}

  float fMinX;
  float fMaxX;
  float fMinY;
  float fMaxY;
  bool bClamp;
};

}  // namespace orbis
