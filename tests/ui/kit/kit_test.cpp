/*
 * Exercises helpers that record a request now and act on it later, along with two components that
 * change an image's tint or frame. Updaters and refreshes are marked first and run when their
 * controller, a frame or an explicit Refresh() comes round, so the tests append to a list of runs
 * and compare its contents and order. Several tests check what a repeated request or registration
 * does, since the classes differ in that. Others destroy controllers and updaters in either order.
 */
#include "support/canvas_test.h"
#include "ui/kit/color_group.h"
#include "ui/kit/deferred_calls.h"
#include "ui/kit/sprite_container.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using KitTest = CanvasTest;

TEST_F(KitTest, AColourGroupTintsEachGroupBelowOnceAndPutsTheColoursBack) {
  const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
  std::vector<Image*> images;
  const Component* parent = nullptr;
  for (const Color color : {red, green, blue}) {
    // Each image becomes the child of the one before, so the red one is at the top and the blue
    // one is the deepest.
    Image& image = AddBox({0, 0, 10, 10}, kWhite, parent);
    image.SetTint(color);
    images.push_back(&image);
    parent = &image;
  }
  // A group sees the groups below it that exist when it wakes.
  std::vector<ColorGroup*> groups;
  // Going from the deepest image upwards makes the lower groups exist before a higher one wakes.
  // Inserting at the front keeps the groups in the order of the images, so groups[0] is the top
  // one.
  for (auto image = images.rbegin(); image != images.rend(); ++image) {
    groups.insert(groups.begin(), &(*image)->object().AddComponent<ColorGroup>());
    groups.front()->m_TargetColor = Color{0.5f, 0.5f, 0.5f, 1};
  }
  // The deepest group can be reached from the top one directly and through the middle one. Tinting
  // it twice would record the grey as the colour to go back to.
  groups[0]->DoTransition(false);
  for (const Image* image : images) EXPECT_EQ(image->tint(), (Color{0.5f, 0.5f, 0.5f, 1}));
  groups[0]->DoTransition(true);
  EXPECT_EQ(images[0]->tint(), red);
  EXPECT_EQ(images[1]->tint(), green);
  EXPECT_EQ(images[2]->tint(), blue) << "the deepest group was tinted once, so it kept its own colour";
}

TEST_F(KitTest, ASpriteContainerShowsFramesByPlaceAndByName) {
  const Ref<Texture> texture = Texture::Create(Picture::Filled(4, 4, {}));
  std::vector<Ref<Sprite>> sprites;
  for (int index = 0; index < 3; ++index) sprites.push_back(Sprite::Create(texture, {0, 0, 4, 4}));
  Image& image = AddBox({0, 0, 10, 10});
  // The image stays inactive until the frames are filled in, so the component wakes with its list
  // complete.
  image.object().SetActive(false);
  auto& frames = image.object().AddComponent<SpriteContainer>();
  frames.m_Frames = {{sprites[0], "idle"}, {sprites[1], "hit"}, {sprites[2], "hit"}};
  image.object().SetActive(true);

  EXPECT_EQ(frames.FrameIndex(), -1);
  frames.Goto("hit");
  // Two frames are called "hit", and the first of them is taken.
  EXPECT_EQ(frames.FrameIndex(), 1);
  EXPECT_EQ(image.sprite(), sprites[1]);
  image.SetSprite(sprites[0]);
  frames.Goto("hit");
  EXPECT_EQ(image.sprite(), sprites[0]) << "the frame shown is not put on again";
  // A name that is not found changes nothing, whereas a place outside the list, as in the last
  // check, is an error.
  frames.Goto("none");
  EXPECT_EQ(frames.FrameIndex(), 1);
  frames.SetFrameIndex(2);
  EXPECT_EQ(image.sprite(), sprites[2]);
  EXPECT_THAT(ErrorOf([&] { frames.Goto(3); }), HasSubstr("no frame 3"));
}

TEST_F(KitTest, AnUpdaterRunsOncePerFlushHoweverOftenItIsAskedFor) {
  std::vector<std::string> runs;
  // Being declared before the updaters, the controller is destroyed after them. The next test
  // covers the opposite order.
  SnakeUpdateController controller;
  SnakeUpdater<> asked, clean;
  const auto work = MakeKitAction<>([&] { runs.push_back("work"); });
  asked.Register(work);
  // The same action registered twice still runs once.
  asked.Register(work);
  clean.Register(MakeKitAction<>([&] { runs.push_back("clean"); }));
  asked.SetController(&controller);
  clean.SetController(&controller);
  for (int times = 0; times < 3; ++times) asked.Dirty();
  controller.Update();
  // The first update has used up the request, so the second finds nothing to do.
  controller.Update();
  EXPECT_THAT(runs, ElementsAre("work"));
  EXPECT_FALSE(asked.is_dirty());

  // An action that registers another while the updater is running is refused, since that would
  // change the list being run.
  asked.Register(MakeKitAction<>([&] { asked.Register(work); }));
  asked.Dirty();
  EXPECT_THAT(ErrorOf([&] { controller.Update(); }), HasSubstr("may not change"));
  EXPECT_TRUE(asked.is_dirty()) << "a failed run leaves the request";

  SnakeUpdater<int> typed;
  typed.Register(MakeKitAction<const int&>([&](int value) { runs.push_back(std::to_string(value)); }));
  // Invoke() runs the actions straight away, with no controller and no request.
  typed.Invoke(7);
  EXPECT_EQ(runs.back(), "7");
  asked.ReleaseControl();
  asked.Dirty();
  // The failed run may have left entries behind, so the list is emptied before the check that a
  // released updater no longer runs.
  runs.clear();
  controller.Update();
  EXPECT_THAT(runs, testing::IsEmpty());
}

TEST_F(KitTest, AnUpdaterMayOutliveTheControllersThatItLeftOrJoined) {
  int runs = 0;
  // Held by pointers so that the test can choose when each one is destroyed.
  auto released = std::make_unique<SnakeUpdater<>>(), joined = std::make_unique<SnakeUpdater<>>();
  auto first = std::make_unique<SnakeUpdateController>();
  released->SetController(first.get());
  joined->SetController(first.get());
  released->ReleaseControl();
  EXPECT_EQ(released->controller(), first.get()) << "a released updater remembers its controller";
  first.reset();
  // Leaving does not clear the link, so the controller has to clear it when it is destroyed, for
  // the updater that left as well as for the one that stayed. Otherwise both would point at freed
  // memory.
  EXPECT_EQ(released->controller(), nullptr);
  EXPECT_EQ(joined->controller(), nullptr);

  SnakeUpdateController second;
  released->Register(MakeKitAction<>([&] { ++runs; }));
  released->SetController(&second);
  released->Dirty();
  second.Update();
  EXPECT_EQ(runs, 1);
  joined.reset();
  released.reset();
  // Were a destroyed updater still listed, this update would reach into freed memory.
  second.Update();
  EXPECT_EQ(runs, 1) << "a destroyed updater left its controller";
}

TEST_F(KitTest, RefreshesByIdRunOnceAFrameAndByNameWhenAskedFor) {
  std::vector<std::string> runs;
  auto& refresh = SceneObject::Create().AddComponent<RefreshController<int>>();
  EXPECT_EQ(RefreshController<int>::instance(), &refresh);
  refresh.Register(1, MakeKitAction<>([&] { runs.push_back("first"); }));
  refresh.Register(1, MakeKitAction<>([&] { runs.push_back("second"); }));
  refresh.Register(2, MakeKitAction<>([&] { runs.push_back("other"); }));
  Step(2);
  // Id 1 keeps the handler that came first and drops the second. Two frames give one run of each
  // id, so a registration is used up when it runs.
  EXPECT_THAT(runs, ElementsAre("first", "other"));
  auto& newer = SceneObject::Create().AddComponent<RefreshController<int>>();
  console.ExpectError("RefreshController");
  // The newest controller takes over as the instance, and having two is reported as an error.
  EXPECT_EQ(RefreshController<int>::instance(), &newer);

  runs.clear();
  RefreshRegister<std::string> names;
  const auto bag = MakeKitAction<>([&] { runs.push_back("bag"); });
  names.RegisterHandler("bag", bag);
  // Here a repeated handler counts twice, unlike in an updater: one removal below still leaves
  // "bag" with a handler that runs.
  names.RegisterHandler("bag", bag);
  names.RegisterHandler("mail", MakeKitAction<>([&] { runs.push_back("mail"); }));
  // Handlers alone don't run; a name has to be asked for first.
  names.Refresh();
  EXPECT_THAT(runs, testing::IsEmpty());
  names.RegisterRefresh("bag");
  names.RegisterRefresh("mail");
  names.RemoveHandler("bag", bag);
  // Refreshing one name leaves the other request waiting, so "bag" runs at the next call and comes
  // second.
  names.Refresh("mail");
  EXPECT_TRUE(names.dirty());
  names.Refresh();
  EXPECT_THAT(runs, ElementsAre("mail", "bag"));
  EXPECT_FALSE(names.dirty());
  names.RegisterRefresh("bag");
  // Clearing the mark drops the request without running it.
  names.SetDirty(false);
  EXPECT_FALSE(names.dirty());
  EXPECT_TRUE(Math::isZero(-0.0001f)) << "a float of 0.0001 is a little less";
  EXPECT_FALSE(Math::isZero(0.00011f));
}

}  // namespace
}  // namespace orbis
