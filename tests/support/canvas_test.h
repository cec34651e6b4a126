#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image/image.h"
#include "engine/canvas/text/text.h"
#include "support/content_test.h"
#include "support/mesh_measures.h"
#include "support/pixels.h"

namespace orbis {

/// An engine with an overlay canvas whose units are the screen's pixels.
class CanvasTest : public ContentTest {
 protected:
  /// Made on first use.
  Canvas& canvas() {
    if (!m_Canvas) m_Canvas = SceneObject::Create("Canvas").AddComponent<Canvas>();
    return *m_Canvas;
  }

  /// A component on a new object whose rectangle counts from the lower left corner of `parent`, or of the canvas.
  template <class T>
  T& Add(Rect place, const Component* parent = nullptr) {
    RectTransform& rect = RectTransform::Create("Element", &(parent ? parent : &canvas())->transform());
    rect.SetAnchors({}, {});
    rect.SetOffsets(place.min(), place.max());
    return rect.object().template AddComponent<T>();
  }

  Image& AddBox(Rect place, Color color = kWhite, const Component* parent = nullptr) {
    Image& image = Add<Image>(place, parent);
    image.SetColor(color);
    return image;
  }

  template <class T = Text>
  T& AddText(std::string words, Rect place = {0, 0, 400, 100}, const Component* parent = nullptr) {
    T& text = Add<T>(place, parent);
    text.SetFontSize(20);
    text.SetText(std::move(words));
    return text;
  }

  /// What the graphic covers of the screen.
  static Rect ScreenRect(const Component& element) {
    const auto corners = RectTransform::Of(&element.transform())->GetWorldCorners();
    return Rect::FromMinMax(corners[0], corners[2]);
  }

  static CanvasSystem::Statistics& statistics() { return CanvasSystem::Get().statistics; }

 private:
  Ref<Canvas> m_Canvas;
};

}  // namespace orbis
