/*
 * Checks when the debug log adds a line and when it shows its panel. A message of the main thread
 * is taken at once, while one from another thread, or one logged as a line is being added, waits
 * for the next frame. The tests read the result back from the texts below the scroll content.
 */
#include "ui/debug/debug_log.h"

#include <thread>

#include "engine/canvas/controls/scroll_rect.h"
#include "engine/canvas/text/text.h"
#include "support/canvas_test.h"
#include "ui/text/underline.h"

namespace orbis {
namespace {

using testing::ElementsAre;

using DebugLogTest = CanvasTest;

/// A hidden debug log whose lines are copies of `line`, which holds a text.
struct LogPanel {
  // The log gets its scroll rect and line prefab while the panel is inactive, so it is not active
  // before it has them. It ends hidden, so that a test can see what shows it.
  LogPanel() {
    panel.SetActive(false);
    scroll.content = &RectTransform::Create("Content", &panel.transform());
    log.mScrollRect = &scroll;
    log._itemPrefab = &line;
    line.SetActive(false);
    RectTransform::Create("Words", &line.transform()).object().AddComponent<Text>();
    panel.SetActive(true);
    log.Hide();
  }

  std::vector<std::string> lines() const {
    std::vector<std::string> words;
    // The `true` takes in inactive objects, which matters because the tests also read the lines of
    // a hidden panel.
    for (const Text* text : scroll.content->object().GetComponentsInChildren<Text>(true)) words.push_back(text->text());
    return words;
  }

  // Must stay ahead of the two components, since members are initialised in this order and theirs
  // use it.
  SceneObject& panel = SceneObject::Create("Log");
  ScrollRect& scroll = panel.AddComponent<ScrollRect>();
  UIDebugLog& log = panel.AddComponent<UIDebugLog>();
  SceneObject& line = SceneObject::Create("Line");
};

TEST_F(DebugLogTest, TheDebugLogShowsItselfForErrorsAndTakesLinesFromAnyThread) {
  LogPanel debug;
  SceneObject& panel = debug.panel;
  UIDebugLog& log = debug.log;
  const auto lines = [&] { return debug.lines(); };

  Console::Warning("low gold");
  EXPECT_THAT(lines(), ElementsAre("low gold")) << "a line of the main thread is added at once";
  Step();
  EXPECT_FALSE(panel.activeSelf()) << "a warning does not show the panel";
  Console::Error("no gold");
  console.ExpectError("no gold");
  EXPECT_TRUE(panel.activeSelf()) << "an error of the main thread shows the panel at once";
  log.Hide();
  // The join makes sure that the message has been sent. That lines and panel are still unchanged
  // then proves that it waits for the main thread's next frame.
  std::thread([] { Console::Error("lost the server"); }).join();
  console.ExpectError("lost the server");
  EXPECT_THAT(lines(), ElementsAre("low gold", "<color=#ff0000ff>no gold</color>"));
  EXPECT_FALSE(panel.activeSelf());
  Step();
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_THAT(lines(),
              ElementsAre("low gold", "<color=#ff0000ff>no gold</color>", "<color=#ff0000ff>lost the server</color>"));

  log.HandleMessage("inner", "", LogType::Log);
  log.ShowLog("from a script");
  // Between them the two calls leave one entry in the list, and the script's line is already the
  // last one without a step.
  EXPECT_EQ(log.mDataList.size(), 1u);
  EXPECT_EQ(lines().back(), "from a script");
  EXPECT_EQ(UIDebugLog::instance(), &log);
}

TEST_F(DebugLogTest, ALineLoggedWhileTheDebugLogAddsOneComesAfterIt) {
  LogPanel debug;
  // Each copy of this line warns as it wakes, which is while the shown log adds it.
  debug.line.AddComponent<Underline>();
  debug.log.Show();
  debug.log.ShowLog("from a script");
  // The warning that the copy raised is held back until the step below.
  EXPECT_THAT(debug.lines(), ElementsAre("from a script"));

  // A prefab without the `Underline`, as otherwise adding the waiting warning would raise another
  // one.
  debug.log._itemPrefab = &SceneObject::Create("Quiet");
  debug.log._itemPrefab->SetActive(false);
  RectTransform::Create("Words", &debug.log._itemPrefab->transform()).object().AddComponent<Text>();
  Step();
  EXPECT_THAT(debug.lines(), ElementsAre("from a script", "Text.font is null"));
}

}  // namespace
}  // namespace orbis
