/*
 * Checks how presses, keys and window events become the input state of a frame. Events are fed in
 * between frames, directly or as SDL events for a window of 200 by 400, and Step makes them
 * visible to C++ and Lua alike. The tests therefore feed first, step, and then read.
 */
#include <SDL_events.h>

#include "engine/input/window_input.h"
#include "support/engine_test.h"

namespace orbis {
namespace {

class InputTest : public EngineTest {
 protected:
  void Feed(const SDL_Event& event) { FeedInput(input, event, {200, 400}); }

  Input& input = Input::current();
};

TEST_F(InputTest, APressAndReleaseBetweenTwoFramesAreBothSeen) {
  input.PressPointer(3, {10, 10});
  input.ReleasePointer(3, {14, 10});
  // Nothing shows before the frame begins, so code within one frame sees a steady state.
  EXPECT_TRUE(input.pointers().empty());
  Step();
  EXPECT_TRUE(Lua<bool>(R"(
    local input, finger = Engine.Input, Engine.Input.pointers[1]
    return input.GetMouseButtonDown(0) and input.GetMouseButtonUp(0) and not input.GetMouseButton(0)
       and finger.pressPosition.x == 10 and finger.delta.x == 4 and input.mousePosition.x == 14)"));
  // The released pointer stays for the one frame that reports its release.
  Step();
  EXPECT_TRUE(input.pointers().empty());
  EXPECT_THAT(LuaError("Engine.Input.PressPointer(-9, Engine.Vector2())"), testing::HasSubstr("neither"));
}

TEST_F(InputTest, ARepeatingKeyTypesAgainButGoesDownOnce) {
  Feed({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_LCTRL}}});
  Feed({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_d}}});
  Step();
  EXPECT_TRUE(Lua<bool>("return Engine.Input.GetKeyDown(Engine.KeyCode.D) and Engine.Input.GetKey('LeftControl')"));
  // The key is still held, so this counts as a repeat: no new GetKeyDown, but one more keystroke,
  // which carries the control key held since the first frame.
  input.PressKey(KeyCode::D);
  Step();
  EXPECT_FALSE(input.GetKeyDown(KeyCode::D));
  ASSERT_EQ(input.keystrokes().size(), 1u);
  EXPECT_TRUE(input.keystrokes()[0].control);
  EXPECT_EQ(EnumName(KeyCode::RightAlt), "RightAlt");
}

TEST_F(InputTest, WindowEventsCountFromTheBottomAndLostFocusLetsGo) {
  Feed({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.25f, .y = 0.25f}});
  // SDL also reports a touch as a mouse press. That copy has to be dropped, or there would be
  // three pointers below.
  Feed({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
  Feed({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_MIDDLE, .x = 5, .y = 0}});
  Feed({.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 30}});
  input.PressKey(KeyCode::Tab);
  Step();
  ASSERT_EQ(input.pointers().size(), 2u);
  // Finger positions are fractions from the top left: 0.25 * 200 = 50, and 400 - 0.25 * 400 = 300
  // from the bottom.
  EXPECT_EQ(input.pointers()[0].position, Vector2(50, 300));
  EXPECT_EQ(input.pointers()[1].button(), PointerButton::Middle);
  // The mouse went 30 pixels down the window, which is negative when counted from the bottom.
  EXPECT_EQ(input.pointers()[1].delta, Vector2(0, -30));

  Feed({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  Step();
  EXPECT_TRUE(input.pointers()[0].cancelled);
  EXPECT_TRUE(input.GetMouseButtonUp(PointerButton::Middle));
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Tab));
}

}  // namespace
}  // namespace orbis
