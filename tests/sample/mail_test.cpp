/*
 * Checks the sample's mailbox: reading, deleting, taking rewards, the news pages and how the list
 * scrolls. The fixture boots the game to its HUD, and each test opens the Mail window and keeps it
 * in Lua globals that later expressions use. What the window shows is compared with the stored
 * inbox, the wallet or the server's figures, so a change has to reach the data and not just the
 * screen. Those globals belong to one run of the game, so a test that restarts has to set them
 * again. The inbox rows are looked up from zero, while the stored Lua tables count from one.
 */
#include "server/sample_server.h"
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
    // Follows the copy, so that this start script is the one that the restarted engine reads.
    WriteAsset("LuaScripts/GameEngineInit.lua", kMailFeatures);
    RestartEngine();
    Boot();
    StepUntil([&] { return !root().isStarting() && root().GetUI("Hud") && !root().GetUI("Loading"); });
    Step(2);
  }

  void TearDown() override { StopEngine(); }

  // Evaluates the expression at the moment of the tap, so the same text can hit another mail once
  // the list has moved. The 0.3 seconds let windows and lists react before the next check.
  void TapAt(const std::string& expression) {
    player.Tap(ScreenPoint(expression));
    StepFor(0.3);
  }
};

TEST_F(SampleMailTest, TheInboxReadsAndDeletesMailsInTheStoreAndTheNewsTurnsPageByPage) {
  // Looks for the HUD's entry by its title key and keeps it in a global, because the order in
  // which pairs visits the items is not fixed.
  Lua(R"(
    for _, item in pairs(UIController.UIList.Hud.controls.MenuList.items) do
      if item.entry.title == "mail_title" then mailEntry = item end
    end)");
  TapAt("mailEntry.EntryBtn.transform");
  // Stored reads the inbox file again at each call, so it shows what has been saved and not what
  // the window holds in memory.
  Lua(R"(
    mail = UIController.Get("Mail")
    inbox = mail.controls.MailLoopScroll
    function Stored() return GameController.instance.mailFileSystem:ReadEncryptTable("inbox.lua").mails end)");
  ASSERT_EQ(Lua<int>("return #Stored()"), 40);
  EXPECT_EQ(Lua<std::string>("return mail.controls.CountTxt.text"), "40 mails, 6 unread");

  TapAt("inbox.component:GetItemByIndex(0).OpenBtn.transform");
  EXPECT_TRUE(Lua<bool>("return Stored()[1].read"));
  TapAt("mail.controls.BackBtn.transform");
  TapAt("inbox.component:GetItemByIndex(1).DeleteBtn.transform");
  EXPECT_EQ(Lua<int>("return #Stored()"), 39);
  // Of the six unread mails, opening the first leaves five, and deleting the second, itself
  // unread, leaves four.
  EXPECT_EQ(Lua<std::string>("return mail.controls.CountTxt.text"), "39 mails, 4 unread");

  // Once all is read, the button to read all greys and answers no more.
  TapAt("mail.controls.ReadAllBtn.transform");
  EXPECT_EQ(Lua<std::string>("return mail.controls.CountTxt.text"), "39 mails, 0 unread");
  // Stored()[5] and row 4 are the same mail, counted from one and from zero.
  EXPECT_TRUE(
      Lua<bool>("return Stored()[5].read and not inbox.component:GetItemByIndex(4).UnreadImg.object.activeSelf"));
  EXPECT_TRUE(Lua<bool>(R"(local button = mail.controls.ReadAllBtn
    return not button.interactable and button.targetGraphic.material.name == "UI_Default_Gray" and
           mail.readAllLabel.text == "All read")"));

  DragBy("inbox.component.transform", {0, 900}, 6, false);
  StepFor(2);
  // Lookup 0 gives the first row that the list holds at present, not the first mail, so its
  // itemIdx tells how far the list has moved.
  EXPECT_GT(Lua<int>("return inbox.component:GetItemByIndex(0).itemIdx"), 5);

  TapAt("mail.controls.TabsNode:Find('NewsTab')");
  EXPECT_FALSE(Lua<bool>("return mail.controls.MailLoopScroll.component.object.activeInHierarchy"));
  DragBy("mail.controls.BannerPageview.component.transform", {-500, 0});
  StepFor(1);
  // Pages count from zero and the caption from one, so index 1 is "News 2 of 3".
  EXPECT_EQ(Lua<int>("return mail.controls.BannerPageview.pageviews.contentIndex"), 1);
  EXPECT_EQ(Lua<std::string>("return mail.controls.NewsTxt.text"), "News 2 of 3: swipe for more");

  // The last page promises no more, and a dot turns to its own page.
  TapAt("mail.controls.DotsNode:Find('Dot2Btn')");
  StepFor(1);
  EXPECT_EQ(Lua<int>("return mail.controls.BannerPageview.pageviews.contentIndex"), 2);
  EXPECT_EQ(Lua<std::string>("return mail.controls.NewsTxt.text"), "News 3 of 3");
  // Pages are 840 units wide, so the third one is in view when the content has moved by 1680 to
  // the left.
  EXPECT_NEAR(Lua<float>("return mail.controls.BannerPageview.pageviews.Content.anchoredPosition.x"), -2 * 840, 1)
      << "the page has come into the view";
  TapAt("mail.controls.DotsNode:Find('Dot1Btn')");
  StepFor(1);
  EXPECT_EQ(Lua<std::string>("return mail.controls.NewsTxt.text"), "News 2 of 3: swipe for more");

  // A page's own button goes back to the inbox.
  TapAt("mail.controls.BannerPageview.component:GeTransform(1):Find('GoBtn')");
  EXPECT_TRUE(Lua<bool>("return mail.controls.MailLoopScroll.component.object.activeInHierarchy"));
}

TEST_F(SampleMailTest, AMailOpensToWhatItHoldsWhoseRewardIsTakenOnce) {
  Lua(R"(
    mail = require("UIController").Open("Mail")
    inbox = mail.controls.MailLoopScroll
    Wallet = require("Wallet")
    function Stored() return GameController.instance.mailFileSystem:ReadEncryptTable("inbox.lua").mails end)");
  StepFor(0.5);
  // Row 1 is the second mail, which is Stored()[2] further down.
  TapAt("inbox.component:GetItemByIndex(1).OpenBtn.transform");
  ASSERT_TRUE(Lua<bool>("return mail.controls.LetterObj.activeInHierarchy"));
  EXPECT_EQ(Lua<std::string>("return mail.controls.SubjectTxt.text"), "Riders seen near the ford (2)");
  EXPECT_THAT(Lua<std::string>("return mail.controls.LetterTxt.text"), testing::HasSubstr("Riders were seen"));
  EXPECT_EQ(Lua<std::string>("return mail.controls.RewardTxt.text"), "Food +1,600");
  // The reward lies just beneath the words, and above the buttons.
  const auto rect = [&](std::string_view control) -> const RectTransform& {
    return *RectTransform::Of(
        &Lua<Ref<Component>>(fmt::format("return mail.controls.{}.transform", control))->transform());
  };
  // Takes a height in a control's own space into that of the letter, so that edges of different
  // controls can be compared.
  const auto height = [&](std::string_view control, float y) {
    const RectTransform& of = rect(control);
    const RectTransform& letter = rect("LetterObj");
    return letter.InverseTransformPoint(of.TransformPoint({0, y, 0})).y;
  };
  // The words hang from the top of their rectangle, so they end one text height below it, wherever
  // the rectangle itself ends.
  const float words = height(
      "LetterTxt", rect("LetterTxt").rect().max().y - Lua<float>("return mail.controls.LetterTxt.preferredHeight"));
  const float reward = height("RewardObj", rect("RewardObj").rect().max().y);
  EXPECT_GT(words - reward, 10);
  EXPECT_LT(words - reward, 80) << "no gap between the words and what the mail holds";
  // The reward's lower edge has to be above the upper edge of the button, or the two would
  // overlap.
  EXPECT_GT(height("RewardObj", rect("RewardObj").rect().min().y), height("TakeBtn", rect("TakeBtn").rect().max().y));

  const int food = Lua<int>("return Wallet.amounts.food");
  // The second tap must find the reward gone; the food is compared only after both.
  TapAt("mail.controls.TakeBtn.transform");
  TapAt("mail.controls.TakeBtn.transform");
  EXPECT_EQ(Lua<int>("return Wallet.amounts.food"), food + 1600) << "taken once, however often it is tapped";
  EXPECT_TRUE(Lua<bool>("return Stored()[2].taken and not mail.controls.TakeBtn.interactable"));
  EXPECT_EQ(Lua<std::string>("return mail.takeLabel.text"), "Taken");

  TapAt("mail.controls.BackBtn.transform");
  EXPECT_FALSE(Lua<bool>("return mail.controls.LetterObj.activeInHierarchy"));
  EXPECT_FALSE(Lua<bool>("return inbox.component:GetItemByIndex(1).GiftImg.object.activeSelf"));
  // Opening the mail again must not bring the reward back, so the state has to come from the mail
  // and not from the button's last look.
  TapAt("inbox.component:GetItemByIndex(1).OpenBtn.transform");
  TapAt("mail.controls.TakeBtn.transform");
  EXPECT_EQ(Lua<int>("return Wallet.amounts.food"), food + 1600) << "an emptied mail stays empty";
}

TEST_F(SampleMailTest, ARewardTakenOfflineIsStillOwnedAfterTheNextLogInsOnline) {
  Lua("mail = require('UIController').Open('Mail'); inbox = mail.controls.MailLoopScroll; Wallet = require('Wallet')");
  StepFor(0.5);
  // Read before the reward is taken, so the check does not depend on what an offline wallet starts
  // with.
  const int offline = Lua<int>("return Wallet.amounts.gold");
  TapAt("inbox.component:GetItemByIndex(0).OpenBtn.transform");
  ASSERT_EQ(Lua<std::string>("return mail.controls.RewardTxt.text"), "Gold +100");
  TapAt("mail.controls.TakeBtn.transform");
  EXPECT_EQ(Lua<int>("return Wallet.amounts.gold"), offline + 100);

  // The server comes up, and the guest logs in, and again after the connection is lost.
  SampleServer server(SampleFolder());
  // Copies the game again to give it the server's address, which also calls for writing the start
  // script again. The reward has to outlast both this and the restart.
  CopySampleGame(folder.path(), server.http.Url());
  WriteAsset("LuaScripts/GameEngineInit.lua", kMailFeatures);
  RestartEngine();
  Boot();
  StepUntil([&] { return !root().isStarting() && root().GetUI("Hud") && console.Count("Logged in as ") == 1; });
  // The restarted engine has a new Lua state, so the earlier global is gone.
  Lua("Wallet = require('Wallet')");
  EXPECT_EQ(Lua<int>("return Wallet.amounts.gold"), 3200 + 100) << "the server's figures and the reward";
  // Closing the sessions from the server's side plays a lost connection; the client then has to
  // log in again by itself, which the second log line shows.
  server.game.ForEachSession([](GameSession& session) { session.Close(); });
  StepUntil([&] { return console.Count("Logged in as ") == 2; });
  // The lost connection logs this message as an error, and declaring it expected keeps it from
  // counting against the test.
  console.ExpectError("检测到断线");
  Step(2);
  // A second log-in sets the server's figure anew, and the reward must be added to it just once:
  // 3,300, not 3,400.
  EXPECT_EQ(Lua<int>("return Wallet.amounts.gold"), 3200 + 100);
  EXPECT_EQ(Lua<std::string>("return UIController.UIList.Hud.controls.GoldTxt.text"), "3,300");

  // The guest's mail is the one that was emptied, and stays so.
  Lua("mail = require('UIController').Open('Mail'); inbox = mail.controls.MailLoopScroll");
  StepFor(0.5);
  TapAt("inbox.component:GetItemByIndex(0).OpenBtn.transform");
  TapAt("mail.controls.TakeBtn.transform");
  EXPECT_EQ(Lua<int>("return Wallet.amounts.gold"), 3200 + 100);
  // The server is a local of this test, so the engine stops before it goes; TearDown would come
  // too late.
  StopEngine();
}

TEST_F(SampleMailTest, EachAccountHasAMailboxOfItsOwn) {
  // Saves the account into the profile and restarts the game so that the log-in picks it up, then
  // opens the mail and returns its count line. The globals mail and inbox belong to the account
  // that logged in last.
  const auto logInAs = [&](std::string_view account) {
    Lua(fmt::format("local Profile = require('Features.Profile'); Profile.data.account = '{}'; Profile.Save()",
                    account));
    RestartGame();
    StepUntil([&] { return root().GetUI("Hud") && !root().GetUI("Loading"); });
    Lua("mail = require('UIController').Open('Mail'); inbox = mail.controls.MailLoopScroll");
    StepFor(0.5);
    return Lua<std::string>("return mail.controls.CountTxt.text");
  };
  EXPECT_EQ(logInAs("anna"), "40 mails, 6 unread");
  TapAt("inbox.component:GetItemByIndex(0).DeleteBtn.transform");
  // With the first mail deleted, row 0 is the next one. Deleting and opening an unread mail each
  // take one off the six, which leaves four.
  TapAt("inbox.component:GetItemByIndex(0).OpenBtn.transform");
  EXPECT_EQ(Lua<std::string>("return mail.controls.CountTxt.text"), "39 mails, 4 unread");

  EXPECT_EQ(logInAs("bram"), "40 mails, 6 unread") << "another account sees none of that";
  // Going back to the first account shows that its changes were kept, and not just hidden from the
  // other.
  EXPECT_EQ(logInAs("anna"), "39 mails, 4 unread");
}

TEST_F(SampleMailTest, DeletingAMailKeepsTheListsPlaceAndAPullPastItsEndSettlesQuickly) {
  Lua("mail = require('UIController').Open('Mail'); inbox = mail.controls.MailLoopScroll");
  StepFor(0.5);
  DragBy("inbox.component.transform", {0, 700});
  StepFor(2);
  // Returns which mail heads the list and where it stands, since an unchanged index alone would
  // not show a small shift.
  Lua(R"(function FirstShown()
    local item = inbox.component:GetItemByIndex(0)
    return item.itemIdx, item.component.transform.position.y
  end)");
  const auto [index, height] = Lua<std::tuple<int, float>>("return FirstShown()");
  // The list has to be well away from its top, or a jump back to it could not be told from staying
  // in place.
  ASSERT_GT(index, 3);
  TapAt("inbox.component:GetItemByIndex(2).DeleteBtn.transform");
  EXPECT_EQ(Lua<int>("return #require('Features.Mail').mails"), 39);
  const auto [after, afterHeight] = Lua<std::tuple<int, float>>("return FirstShown()");
  EXPECT_EQ(after, index) << "the list has not jumped to its top";
  EXPECT_NEAR(afterHeight, height, 1);
  // If the first row shown is 5, rows 0 to 2 hold mails 5, 6 and 7. With 7 deleted, row 2 holds 8,
  // which is 5 + 3.
  EXPECT_EQ(Lua<int>(fmt::format("return inbox.component:GetItemByIndex(2).mail.id")), index + 3)
      << "the next mail has moved up into the deleted one's place";

  // Pulled down past the list's start and let go, the list springs back within a few tenths of a second, on a slow
  // device too.
  const auto y = [&] { return Lua<float>("return inbox.scrollrect.content.anchoredPosition.y"); };
  // At a tenth of a second a frame, the limit of 0.5 leaves at most four frames for settling, so
  // the spring has to cope with coarse steps.
  for (const double frame : {kFrame, 1.0 / 10}) {
    // Puts the list back at its start, so that the pull below stretches it and does not merely
    // scroll.
    Lua("inbox.scrollrect:ScrollToCell(0)");
    Step(2);
    DragBy("inbox.component.transform", {0, -400});
    ASSERT_LT(y(), -50) << "the pull has stretched the list past its start";
    double settled = 0;
    // The five-second cap ends the loop for a list that never comes to rest, and the check after
    // it then fails.
    while (std::abs(y()) > 1 && settled < 5) {
      Step(1, frame);
      settled += frame;
    }
    EXPECT_LT(settled, 0.5) << frame << " s a frame";
  }
}

}  // namespace
}  // namespace orbis
