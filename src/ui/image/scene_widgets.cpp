/*
 * Small components that adjust a scene object when it starts or is switched on or off. One waits
 * in a coroutine for a captured texture, one corrects a model's height for the screen's shape, one
 * recolours the rows of a list, and one carries a reference until it starts. They share no state
 * with one another.
 */
#include "ui/image/scene_widgets.h"

#include "core/lua/lua_table_expand.h"
#include "core/objects/root_objects.h"
#include "engine/base/console.h"
#include "engine/canvas/controls/scroll_rect.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "ui/lists/scroll_rect_controller.h"
#include "ui/rows/list_controller.h"

namespace orbis {

void UICapturedImage::Describe(TypeBuilder<UICapturedImage>& type) {
  type.Field("TextureField", &UICapturedImage::TextureField)
      .Field("UiEffectCapturedImage", &UICapturedImage::UiEffectCapturedImage)
      .Method("InitLua", &UICapturedImage::InitLua);
}

void UICapturedImage::Start() { StartCoroutine(CoWaitForCapture()); }

Routine UICapturedImage::CoWaitForCapture() {
  if (!UiEffectCapturedImage) co_return;
  while (UiEffectCapturedImage && !UiEffectCapturedImage->capturedTexture()) co_await NextFrame();
  // The wait also ends when the source goes away, so it has to be checked again before its texture
  // is read.
  if (!UiEffectCapturedImage) co_return;
  const Ref<Texture> texture = UiEffectCapturedImage->capturedTexture();
  // A renderer without materials does not count, and the graphic gets its turn.
  if (auto* renderer = object().GetComponent<Renderer>(); renderer && !renderer->sharedMaterials().empty()) {
    // The renderer's own copy, for the same reason as the graphic's below.
    renderer->material()->SetTexture(TextureField, texture);
  } else if (auto* graphic = object().GetComponent<Graphic>()) {
    // The graphic's own copy, so that the texture does not reach every graphic that shares the material.
    const Ref<Material> shared =
        graphic->material() ? graphic->material() : Material::Create(Shader::Find("UI/Default"));
    const Ref<Material> own = Instantiate(*shared);
    own->SetTexture(TextureField, texture);
    graphic->SetMaterial(own);
  }
  // Runs even if neither a renderer nor a graphic was found. The table is read only now, so
  // InitLua may come after Start, but must come before the capture is there.
  if (m_LuaTable) {
    if (const LuaFunctionRef callback = LuaTableExpand::GetLuaFunction(m_LuaTable, "callback")) callback.Call();
  }
}

void UI3DFit::Describe(TypeBuilder<UI3DFit>&) {}

// Kept before Start changes the scale, so that the stretch is worked out from the original.
void UI3DFit::Awake() { m_BeginScale = transform().localScale(); }

void UI3DFit::Start() {
  const Vector2 design = RootObjects::instance().designResolution;
  const Vector2 screen(Engine::current().screen().size);
  if (design.y <= 0 || screen.x <= 0 || screen.y <= 0) return;
  // A design of 1920 by 1080 on a screen of 1440 by 1080 gives 1.778 / 1.333, so the model becomes
  // a third taller. A wider screen gives less than 1 and flattens it.
  const float stretch = (design.x / design.y) / (screen.x / screen.y);
  transform().SetLocalScale({m_BeginScale.x, stretch * m_BeginScale.y, m_BeginScale.z});
}

void SetBgImageCtrl::Describe(TypeBuilder<SetBgImageCtrl>& type) {
  type.Field("node", &SetBgImageCtrl::node)
      .Field("_oddSprite", &SetBgImageCtrl::_oddSprite)
      .Field("_evenSprite", &SetBgImageCtrl::_evenSprite);
}

namespace {

/// The rows' parent of the nearest scroll list above, else of the nearest plain list.
Transform* RowsAbove(const Transform& row) {
  // A scroll list wins even over a nearer plain list; without a view or content it is passed over.
  if (auto* scroll = row.object().GetComponentInParent<ScrollRectController>(true)) {
    if (const ScrollRect* view = scroll->scrollRect(); view && view->content) return view->content.get();
  }
  const auto* list = row.object().GetComponentInParent<ListController>(true);
  return list ? list->Content.get() : nullptr;
}

}  // namespace

void SetBgImageCtrl::Recolour() {
  // Looked up once and then kept, so a row moved to another list still recolours the old one.
  if (!node) node = RowsAbove(transform());
  if (!node) throw Error("node is null");
  int number = 0;
  for (const SetBgImageCtrl* row : node->object().GetComponentsInChildren<SetBgImageCtrl>()) {
    if (!row->isActiveAndEnabled()) continue;
    // Only active rows are counted: when the first of three goes, the second becomes number 1 and
    // turns odd.
    const bool odd = ++number % 2 == 1;
    for (const Ref<Image>& image : {row->_oddSprite, row->_evenSprite}) {
      // Both go off before one comes on, so a row that uses one image for both still shows it.
      if (image) image->object().SetActive(false);
    }
    if (const Ref<Image>& shown = odd ? row->_oddSprite : row->_evenSprite) shown->object().SetActive(true);
  }
}

void DynamicPrefabSetter::Describe(TypeBuilder<DynamicPrefabSetter>& type) {
  type.Stored("mObjPrefab", &DynamicPrefabSetter::mObjPrefab).Property("objPrefab", &DynamicPrefabSetter::mObjPrefab);
}

// This destroys the component and not its object; the reference has to be read before then.
void DynamicPrefabSetter::Start() { Destroy(Ref<Object>(this)); }

}  // namespace orbis
