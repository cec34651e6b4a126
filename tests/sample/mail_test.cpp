#include "support/project_paths.h"
#include "support/sample_copy.h"
#include "ui/lists/list_test.h"

namespace orbis {
namespace {

/// The sample's road to the HUD, and its mail.
constexpr std::string_view kMailFeatures = R"(
  CoController = require("CoController")
  LogicMain = require("LogicMain")
  LogicMain.AddFeatures({ "Features.Splash", "Features.ContentUpdate", "Features.Profile", "Features.Title",
                          "Features.Login", "Features.Hud", "Features.Mail" })
  notes = {}
)";

class SampleMailTest : public ListTest {
 protected:
  SampleMailTest() {
    CopySampleGame(folder.path(), "");
    WriteAsset("LuaScripts/GameEngineInit.lua", kMailFeatures);
    RestartEngine();
    Boot();
    StepUntil([&] { return !root().isStarting() && root().GetUI("Hud") && !root().GetUI("Loading"); });
    Step(2);
  }

  void TearDown() override { StopEngine(); }

  void TapAt(const std::string& expression) {
    player.Tap(ScreenPoint(expression));
    StepFor(0.3);
  }
};

TEST_F(SampleMailTest, TheInboxReadsAndDeletesMailsInTheStoreAndTheNewsTurnsPageByPage) {
  Lua(R"(
    for _, item in pairs(UIController.UIList.Hud.controls.MenuList.items) do
      if item.entry.title == "mail_title" then mailEntry = item end
    end)");
  TapAt("mailEntry.EntryBtn.transform");
  Lua(R"(
    mail = UIController.Get("Mail")
    inbox = mail.controls.MailLoopScroll
    function Stored() return GameController.instance.mailFileSystem:ReadEncryptTable("inbox.lua").mails end)");
  ASSERT_EQ(Lua<int>("return #Stored()"), 40);
  EXPECT_EQ(Lua<std::string>("return mail.controls.CountTxt.text"), "40 mails, 6 unread");

  TapAt("inbox.component:GetItemByIndex(0).OpenBtn.transform");
  EXPECT_TRUE(Lua<bool>("return Stored()[1].read"));
  TapAt("inbox.component:GetItemByIndex(1).DeleteBtn.transform");
  EXPECT_EQ(Lua<int>("return #Stored()"), 39);
  EXPECT_EQ(Lua<std::string>("return mail.controls.CountTxt.text"), "39 mails, 4 unread");

  // Once all is read, the button to read all greys and answers no more.
  TapAt("mail.controls.ReadAllBtn.transform");
  EXPECT_EQ(Lua<std::string>("return mail.controls.CountTxt.text"), "39 mails, 0 unread");
  EXPECT_TRUE(
      Lua<bool>("return Stored()[5].read and not inbox.component:GetItemByIndex(4).UnreadImg.object.activeSelf"));
  EXPECT_TRUE(Lua<bool>(R"(local button = mail.controls.ReadAllBtn
    return not button.interactable and button.targetGraphic.material.name == "UI_Default_Gray" and
           mail.readAllLabel.text == "All read")"));

  DragBy("inbox.component.transform", {0, 900}, 6, false);
  StepFor(2);
  EXPECT_GT(Lua<int>("return inbox.component:GetItemByIndex(0).itemIdx"), 5);

  TapAt("mail.controls.TabsNode:Find('NewsTab')");
  EXPECT_FALSE(Lua<bool>("return mail.controls.MailLoopScroll.component.object.activeInHierarchy"));
  DragBy("mail.controls.BannerPageview.component.transform", {-500, 0});
  StepFor(1);
  EXPECT_EQ(Lua<int>("return mail.controls.BannerPageview.pageviews.contentIndex"), 1);
  EXPECT_EQ(Lua<std::string>("return mail.controls.NewsTxt.text"), "News 2 of 3: swipe for more");

  // A page's own button goes back to the inbox.
  TapAt("mail.controls.BannerPageview.component:GeTransform(1):Find('GoBtn')");
  EXPECT_TRUE(Lua<bool>("return mail.controls.MailLoopScroll.component.object.activeInHierarchy"));
}

}  // namespace
}  // namespace orbis
