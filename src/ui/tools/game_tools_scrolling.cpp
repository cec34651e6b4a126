/*
 * Moves the content of scroll views for scripts and finds the pointer inside a rectangle. The
 * moves to an item share one measure, the world difference between a point of the viewport and a
 * point of the item, and add it to the content's place, as a world position or an anchored one.
 * The normalized position comes from the item's place and the content's size instead. Nothing is
 * kept between calls: the scroll view is read anew each time.
 */
#include "ui/tools/game_tools.h"

#include "core/objects/root_objects.h"
#include "engine/base/console.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/controls/scroll_rect.h"
#include "engine/canvas/rect_transform_utility.h"
#include "engine/input/input.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/tween/transform_tweens.h"

namespace orbis {
namespace {

/// The world's way from a point of `item` to a point of the viewport, along the axes that scroll.
Vector3 WayIntoView(const ScrollRect& scroll, Vector3 viewPoint, const Transform& item, Vector3 itemPoint) {
  const Vector3 way = scroll.viewRect().TransformPoint(viewPoint) - item.TransformPoint(itemPoint);
  // The flags count as 0 or 1, so in a view that scrolls only vertically a way of (-30, 60, 0)
  // becomes (0, 60, 0).
  return way * Vector3(scroll.horizontal, scroll.vertical, 1);
}

Vector2 NormalizedPositionOf(const ScrollRect& scroll, const Transform& item) {
  const Vector3 point = GameTools::GetTransformLocalPoint(item, {}, scroll.transform());
  const Vector2 size = scroll.content->sizeDelta();
  // An axis that does not scroll, or whose size is 0, gives 0 without a division. With vertical
  // scrolling, y 200 in a size of 800 gives 0.25.
  return {scroll.horizontal && size.x != 0 ? point.x / size.x : 0,
          scroll.vertical && size.y != 0 ? point.y / size.y : 0};
}

std::string Spell(Vector3 point) { return fmt::format("({:g}, {:g}, {:g})", point.x, point.y, point.z); }

}  // namespace

void GameTools::DescribeScrolling(TypeBuilder<GameTools>& type) {
  using Item = const Transform&;
  // The lambdas pick the overloads of `MoveScrollToItem`, whose bare address would be ambiguous;
  // scripts tell them apart by the number of arguments.
  type.Static("GetInputRectPosition", &GetInputRectPosition)
      .Static("MoveToScrollNormalizedPosition", &MoveToScrollNormalizedPosition)
      .Static("MoveScrollToItem",
              [](ScrollRect& scroll, Item item, Vector3 view) { MoveScrollToItem(scroll, item, view); })
      .Static("MoveScrollToItem", [](ScrollRect& scroll, Item item, Vector3 view,
                                     float duration) { MoveScrollToItem(scroll, item, view, duration); })
      .Static("MoveScrollToItem", [](ScrollRect& scroll, Item item, Vector3 view, Vector3 point,
                                     float duration) { MoveScrollToItem(scroll, item, view, point, duration); })
      .Static("MoveScrollToContent", &MoveScrollToContent);
}

std::pair<bool, Vector2> GameTools::GetInputRectPosition(Ref<Transform> transform) {
  if (!transform) throw Error("the Transfrom can not conver to RectTransform");
  const RectTransform* rect = RectTransform::Of(transform.get());
  if (!rect) throw Error("\"{}\" has no RectTransform", transform->name());
  const auto point = RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, Input::current().mousePosition(),
                                                                              RootObjects::instance().uiCamera.get());
  // Look at the flag before the point: a failed projection also gives (0, 0), which can be a real
  // position.
  return {point.has_value(), point.value_or(Vector2())};
}

void GameTools::MoveToScrollNormalizedPosition(ScrollRect& scroll, const Transform& tItem, std::optional<float> time) {
  const Vector2 position = NormalizedPositionOf(scroll, tItem);
  // Tests whether a time was given, not its value, so a time of 0 still goes through the tween.
  if (time) {
    scroll.DONormalizedPos(position, *time);
    return;
  }
  const Bounds bounds = RectTransformUtility::CalculateRelativeBounds(scroll.transform(), *scroll.content);
  Console::Info(fmt::format("Center: {}, Extents: {}", Spell(bounds.center), Spell(bounds.extents)));
  Console::Info(Spell(bounds.min()));
  Console::Info(Spell(bounds.max()));
  scroll.SetNormalizedPosition(position);
}

void GameTools::MoveScrollToItem(ScrollRect& scroll, const Transform& tItem, Vector3 v3view) {
  MoveScrollToItem(scroll, tItem, v3view, Vector3(), 0);
}

void GameTools::MoveScrollToItem(ScrollRect& scroll, const Transform& tItem, Vector3 v3view, float duration) {
  RectTransform& content = *scroll.content;
  Vector3 target =
      content.anchoredPosition3D() + content.InverseTransformVector(WayIntoView(scroll, v3view, tItem, {}));
  // Only a scrolling axis is held at 0 or above: a target y of -20 becomes 0.
  if (scroll.horizontal) target.x = std::max(target.x, 0.0f);
  if (scroll.vertical) target.y = std::max(target.y, 0.0f);
  DOAnchorPos3D(content, target, duration);
}

void GameTools::MoveScrollToItem(ScrollRect& scroll, const Transform& item, Vector3 viewPoint, Vector3 itemPoint,
                                 float duration) {
  RectTransform& content = *scroll.content;
  // The item lies below the content, so moving the content by the item's way brings the item
  // along. No limit is applied here.
  const Vector3 target = content.position() + WayIntoView(scroll, viewPoint, item, itemPoint);
  if (duration == 0) {
    content.SetPosition(target);
  } else {
    DOMove(content, target, duration);
  }
}

void GameTools::MoveScrollToContent(ScrollRect& scroll, Vector3 viewPoint, Vector3 contentPoint, float duration) {
  MoveScrollToItem(scroll, *scroll.content, viewPoint, contentPoint, duration);
}

}  // namespace orbis
