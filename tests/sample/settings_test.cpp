/*
 * Opens the settings and log-in panels in the running sample, works their controls by touch, and
 * reads the outcome back through Lua. The fixture's constructor already brings the game to the
 * HUD, so a test begins there, and a further Start plays the next launch over the same folder.
 */
#include "support/panel_test.h"
#include "support/sample_copy.h"

namespace orbis {
namespace {

/// The sample's settings and log-in, played from the HUD without a server or a world.
class SampleSettingsTest : public PanelTest {
 protected:
  SampleSettingsTest() {
    CopySampleWith(R"("Features.Settings")");
    Start();
  }

  // Leaves the folder as it is, so what the game saved before is there for the new start to read.
  // The copy of the sample is made once, in the constructor.
  void Start() {
    RestartEngine();
    Boot();
    StepUntil([&] { return !root().isStarting() && root().GetUI("Hud") && !root().GetUI("Loading"); });
    Step(2);
  }

  void TearDown() override { StopEngine(); }

  // Runs the action of the HUD's entry directly instead of tapping it, then gives the panel half a
  // second to open.
  void OpenSettings() {
    Lua("for _, entry in ipairs(require('Features.Hud').entries) do "
        "if entry.title == 'settings_title' then entry.action() end end");
    StepFor(0.5);
  }

  /// The share of the screen's height below the panels, and theirs; how many strips clear the rest, and their share.
  std::tuple<float, float, int, float> Strips() {
    // A strip that is missing or inactive is not counted, and its height adds 0. One that shows
    // must draw no objects, be nearly black and lie behind the panels' camera, or the Lua assert
    // fails.
    return Lua<std::tuple<float, float, int, float>>(R"(
      local game = GameController.instance
      local area, shown = game.UICamera.rect, {}
      for index = 1, 2 do
        local strip = game.UIRoot.parent:Find("NotchStrip" .. index)
        local camera = strip and strip.object.activeInHierarchy and strip:GetComponent(Engine.Camera)
        if camera then
          local colour = camera.backgroundColor
          assert(camera.cullingMask == 0 and colour.r + colour.g + colour.b < 0.2 and camera.depth < game.UICamera.depth)
          shown[#shown + 1] = camera.rect.height
        end
      end
      return area.y, area.height, #shown, (shown[1] or 0) + (shown[2] or 0))");
  }

  std::string Shown(std::string_view control) {
    return Lua<std::string>(fmt::format("return UIController.UIList.Settings.controls.{}.text", control));
  }
};

TEST_F(SampleSettingsTest, KeepingClearOfANotchLastsToTheNextStartWithDarkStripsBesideThePanels) {
  OpenSettings();
  Tap("NotchToggle");
  const auto fitted = Strips();
  EXPECT_GT(std::get<0>(fitted), 0) << "the panels stand clear of the foot of the screen";
  EXPECT_EQ(std::get<2>(fitted), 2);
  EXPECT_NEAR(std::get<3>(fitted) + std::get<1>(fitted), 1, 1e-4) << "the strips fill what the panels leave";
  Tap("CloseBtn");

  // The second launch must restore the notch from what was saved, so the toggle is already on when
  // the panel opens and the next tap turns it off.
  Start();
  EXPECT_EQ(Lua<int>("return ScreenFitter.NotchType.value"), Lua<int>("return ENotchType.IPX.value"));
  EXPECT_EQ(std::get<2>(Strips()), 2);
  OpenSettings();
  EXPECT_TRUE(Lua<bool>("return UIController.UIList.Settings.controls.NotchToggle.isOn"));
  Tap("NotchToggle");
  const auto whole = Strips();
  EXPECT_EQ(std::get<1>(whole), 1);
  EXPECT_EQ(std::get<2>(whole), 0) << "no strips without a notch to keep clear of";
}

TEST_F(SampleSettingsTest, ALiveSwitchOfLanguageRetellsEveryTextOfThePanel) {
  OpenSettings();
  // Puts a notice on the panel before the switch, so that a text set by an earlier tap has to be
  // retold too.
  Tap("BuyBtn");
  EXPECT_EQ(Shown("NoticeTxt"), "The shop opens on a phone");
  EXPECT_EQ(Shown("IdTxt"), "Playing offline");
  // The texts are noted before the dropdown changes, keyed by their component, in globals that the
  // later Lua calls can still read.
  Lua(R"(
    panel = UIController.UIList.Settings
    before = {}
    for _, text in ipairs(panel.view.object:GetComponentsInChildren(Engine.Text, false)) do before[text] = text.text end
    panel.controls.LanguageDropdown.value = 1)");
  Step(2);
  EXPECT_EQ(Shown("NoticeTxt"), "商店只在手机上开放");
  EXPECT_EQ(Shown("IdTxt"), "离线游戏中");
  // Lists the texts that kept their words, leaving out empty ones and those that begin with a
  // digit, which may rightly stay the same. They are sorted because pairs has no fixed order.
  EXPECT_EQ(Lua<std::string>(R"(local stale = {}
    for text, words in pairs(before) do
      if words ~= "" and text.text == words and not words:find("^%d") then stale[#stale + 1] = words end
    end
    table.sort(stale)
    return table.concat(stale, " | "))"),
            "")
      << "what still shows in English";
}

// Ids come through the sample's own messages as numbers below 2^53 and as text from there on; the panel shows and
// copies every digit of either, where Lua's own tostring keeps only fourteen.
TEST_F(SampleSettingsTest, ThePlayersIdIsShownAndCopiedWithEveryDigit) {
  OpenSettings();
  // The first of each pair is Lua source: 2^53 - 1 is computed there as the largest number below
  // the limit, while 9007199254740993, which is 2^53 + 1, stands in quotes because a double cannot
  // hold it.
  const std::pair<const char*, const char*> kIds[] = {{"10001", "10001"},
                                                      {"1234567890123456", "1234567890123456"},
                                                      {"2^53 - 1", "9007199254740991"},
                                                      {"'9007199254740993'", "9007199254740993"}};
  for (const auto& [sent, shown] : kIds) {
    // Encoding and decoding the reply gives the id the form it has when it comes from a server.
    // The doubled braces come out of fmt as the single ones of a Lua table.
    Lua(fmt::format(R"(
      local Protobuf, Messages = require("Network.Protobuf"), require("Network.Messages")
      require("Features.Login").player = Protobuf.Decode(Messages.LoginReply, Protobuf.Encode(Messages.LoginReply, {{ playerId = {} }}))
      UIController.UIList.Settings:ShowPlayer())",
                    sent));
    EXPECT_EQ(Shown("IdTxt"), fmt::format("Player id {}", shown)) << sent;
    EXPECT_EQ(Lua<std::string>("return UIController.UIList.Settings.playerId"), shown) << sent;
  }
}

TEST_F(SampleSettingsTest, TheLogInSaysThatTheNameTypedPicksATestAccount) {
  Lua("login = require('UIController').Open('Login')");
  StepFor(0.5);
  EXPECT_EQ(
      Lua<std::string>("return login.controls.AccountInputField.component.placeholder:GetComponent(Engine.Text).text"),
      "A name, or empty for a guest");
  EXPECT_EQ(Lua<std::string>("return login.view.transform:Find('Form/AccountLabel'):GetComponent(Engine.Text).text"),
            "Test account");
  Tap("AccountInputField");
  player.Type("anna");
  Tap("EnterBtn");
  EXPECT_EQ(Lua<std::string>("return require('Features.Profile').data.account"), "anna");
}

}  // namespace
}  // namespace orbis
