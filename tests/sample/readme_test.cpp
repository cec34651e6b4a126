#include <regex>

#include "support/project_paths.h"
#include "support/sample_copy.h"
#include "ui/lists/list_test.h"

namespace orbis {
namespace {

/// The sample's road to the HUD, on which the README's panel opens.
constexpr std::string_view kFeatures = R"(
  CoController = require("CoController")
  LogicMain = require("LogicMain")
  LogicMain.AddFeatures({ "Features.Splash", "Features.ContentUpdate", "Features.Profile", "Features.Title",
                          "Features.Login", "Features.Hud" })
)";

/// The README's first panel, played from the README itself, so that a newcomer's first lines keep working.
class ReadmeTest : public ListTest {
 protected:
  void TearDown() override { StopEngine(); }

  void TapAt(const std::string& expression) {
    player.Tap(ScreenPoint(expression));
    StepFor(0.3);
  }
};

TEST_F(ReadmeTest, TheFirstPanelOpensGreetsAndCloses) {
  const std::string readme = ReadFile(SampleFolder().parent_path() / "README.md");
  CopySampleGame(folder.path(), "");

  // Each file is named on the line above its block.
  const std::regex file(R"(`sample/Assets/([^`]+)`:\n\n```[a-z]+\n([\s\S]*?)```)");
  int files = 0;
  for (auto match = std::sregex_iterator(readme.begin(), readme.end(), file); match != std::sregex_iterator();
       ++match) {
    WriteAsset((*match)[1].str(), (*match)[2].str());
    ++files;
  }
  ASSERT_EQ(files, 2) << "the README names a template and a script";
  std::smatch open;
  ASSERT_TRUE(std::regex_search(readme, open, std::regex(R"(```lua\n(UIController\.Open[^\n]*)\n```)")));

  WriteAsset("LuaScripts/GameEngineInit.lua", kFeatures);
  RestartEngine();
  Boot();
  StepUntil([&] { return !root().isStarting() && root().GetUI("Hud") && !root().GetUI("Loading"); });
  Lua(open[1].str());
  StepFor(0.5);
  Lua("hello = UIController.Get('Hello')");
  EXPECT_EQ(Lua<std::string>("return hello.controls.GreetTxt.text"), "Hello, commander");

  TapAt("hello.controls.GreetBtn.transform");
  TapAt("hello.controls.GreetBtn.transform");
  EXPECT_EQ(Lua<std::string>("return hello.controls.GreetTxt.text"), "Greeted 2 times");

  TapAt("hello.controls.CloseBtn.transform");
  EXPECT_TRUE(Lua<bool>("return UIController.Get('Hello') == nil and not hello.isOpen"));
}

}  // namespace
}  // namespace orbis
