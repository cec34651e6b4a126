/*
 * Checks elements that keep to a place on screen: billboards over a scene object, the controller
 * that lists them, trackers for an object, a rectangle and the pointer, and a drag that turns a
 * model. Each test starts from a booted game with one main camera and a bare hero, places the hero
 * by viewport coordinates and lets frames run before it reads positions. The expected pixels
 * belong to a screen of 1080 by 1920.
 */
#include "support/panel_test.h"
#include "support/pixels.h"
#include "ui/billboards/billboard_controller.h"
#include "ui/billboards/pinned_object.h"
#include "ui/billboards/trackers.h"

namespace orbis {
namespace {

class BillboardTest : public PanelTest {
 protected:
  BillboardTest() {
    Boot();
    camera = AddCamera({0, 5, -10});
    camera->isMain = true;
    hero = SceneObject::Create("Hero").transform();
  }

  template <class T>
  T& AddElement(Transform* parent = nullptr) {
    return RectTransform::Create("Element", parent).object().AddComponent<T>();
  }
  // Visible x runs from 0 to 1, so 1.01 is just off the right edge and 0.99 just inside. Depth 10
  // from a camera at z -10 puts the hero on the plane z = 0.
  void MoveHeroToViewport(float x) { hero->SetPosition(camera->ViewportToWorldPoint({x, 0.5f, 10})); }
  BillboardController& billboards() { return *root().billboardController(); }

  Ref<Camera> camera;
  Ref<Transform> hero;
};

TEST_F(BillboardTest, FollowsFacesAndFadesEveryFrameWhileItIsActive) {
  Billboard& label = AddElement<Billboard>();
  MoveHeroToViewport(1.01f);
  label.SetTarget(hero);
  EXPECT_THAT(label.transform().position(), IsWithin(1e-4f, hero->position()));
  EXPECT_EQ(label.canvasGroup().alpha(), 1);

  lua().globals().Set("label", Ref(&label));
  Lua("BillboardController(); BillboardController.instance:Add(label); assert(label.parent == "
      "root.billboardController)");
  EXPECT_THAT(label.transform().forward(), IsWithin(1e-4f, camera->transform().forward()));
  Step();
  EXPECT_EQ(label.canvasGroup().alpha(), 0);

  MoveHeroToViewport(0.99f);
  Step();
  EXPECT_EQ(label.canvasGroup().alpha(), 1);
  const Vector3 last = hero->position();
  // An inactive label is left out of the frame update, so it keeps its last place while the hero
  // moves on.
  label.object().SetActive(false);
  hero->SetPosition({});
  Step();
  EXPECT_THAT(label.transform().position(), IsWithin(1e-4f, last));

  // With null as second argument the result is the middle of the screen, though neither the hero
  // nor the label's last place projects there.
  label.Adjust(*camera, nullptr);
  EXPECT_EQ(label.rectTransform()->anchoredPosition(), Vector2(540, 960));
}

TEST_F(BillboardTest, TheControllerListsEachOnceAndLosesThoseThatGo) {
  Billboard& aimless = AddElement<Billboard>();
  Billboard& first = AddElement<Billboard>();
  Billboard& second = AddElement<Billboard>();
  Billboard& asleep = *Spawn(R"({"active": false, "components": [{"type": "Billboard"}]})").GetComponent<Billboard>();
  // Five calls list four billboards, because the second Add of first changes nothing. Neither a
  // missing target nor an inactive object keeps one out.
  for (Billboard* each : {&aimless, &first, &second, &first, &asleep}) billboards().Add(*each);
  for (Billboard* each : {&first, &second}) each->SetTarget(hero);
  EXPECT_EQ(billboards().count(), 4u);

  // Both share the hero as target, yet one call drops just the earlier of them. The later
  // SetCamera then reaches second but no longer first.
  billboards().RemoveByTarget(&hero->object());
  EXPECT_TRUE(!first.parent && second.parent);
  Camera& other = AddCamera({10, 0, 0});
  billboards().SetCamera(other);
  EXPECT_TRUE(first.camera() == camera && second.camera() == &other);

  // Three are still listed here, and the two destroyed ones leave aimless alone.
  for (Billboard* each : {&second, &asleep}) Destroy(each->object());
  Step(2);
  EXPECT_EQ(billboards().count(), 1u);
}

TEST_F(BillboardTest, TrackersKeepElementsOverAnObjectARectangleAndThePointer) {
  auto& overHero = AddElement<ObjectTracker3>(root().UIRoot().get());
  auto& underFinger = AddElement<TouchTracker>(root().UIRoot().get());
  auto& glued = AddElement<RectTracker>();
  overHero.SetTargetTransform(hero);
  overHero.SetSceneCamera(camera);
  overHero.reposition = false;
  glued.SetRectTracking(RectTransform::Of(&overHero.transform()));
  // Starts out of place, so the equality below shows that the tracker keeps no offset.
  glued.transform().SetLocalPosition({9, 9, 0});
  Step();

  MoveHeroToViewport(0.25f);
  // No Step follows, so the click has to run the frames in which the trackers catch up. Viewport
  // 0.25 then gives x = 0.25 * 1080 = 270.
  player.Click({100, 200});
  EXPECT_THAT(overHero.transform().position(), IsWithin(0.1f, Vector3(270, 960, 0)));
  EXPECT_EQ(glued.transform().position(), overHero.transform().position());
  EXPECT_THAT(underFinger.transform().position(), IsWithin(0.1f, Vector3(100, 200, 0)));
}

TEST_F(BillboardTest, APinnedGestureTurnsTheModelOnShow) {
  auto& turntable = SceneObject::Create().AddComponent<RotateObjectCamera>();
  // The turntable is what rotates; the hero turns as its child.
  hero->SetParent(&turntable.transform());
  Spawn(R"({"components": [{"type": "Image"}, {"type": "RectTransform", "sizeDelta": [900, 900]},
                           {"type": "PinnedTransformGesture"}, {"type": "PinnedObject"}]})",
        root().UIRoot().get());
  Step();
  // A quarter turn anticlockwise about the middle of the screen.
  player.Drag({840, 960}, {540, 1260});
  // The drag goes from 300 right of the middle to 300 above it, and forward swings from (0, 0, 1)
  // to (-1, 0, 0).
  EXPECT_THAT(hero->forward(), IsWithin(0.01f, Vector3(-1, 0, 0)));
}

}  // namespace
}  // namespace orbis
