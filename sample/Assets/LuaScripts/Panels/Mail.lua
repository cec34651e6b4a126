-- The inbox in a recycling list, and the news on banners that settle page by page, behind two tabs. A mail opens over
-- the inbox, with what it holds.
local Language = require("UI.Language")
local Look = require("UI.Look")
local Mail = require("Features.Mail")

local MailPanel = require("UI.Panel").Extend()

local NEWS = {
  { picture = "ui/mail/Festival", title = "mail_news_festival", body = "mail_news_festival_body" },
  { picture = "ui/mail/Castle", title = "mail_news_walls", body = "mail_news_walls_body" },
  { picture = "ui/mail/Gifts", title = "mail_news_gifts", body = "mail_news_gifts_body" },
}
local REWARD_SPRITES = { gold = "Gold", food = "Food", wood = "Wood" }
--- Where the letter's words begin below its top, the room between them and the reward, and the buttons' height above
--- its bottom, which the reward never goes over.
local WORDS_TOP, REWARD_GAP, BUTTONS_TOP = 186, 40, 200

-- The tabs, and the news pages' button back to the inbox, are the template's own.
function MailPanel:OnOpen()
  self:OpenInbox()
  self:OpenNews()
end

function MailPanel:OpenInbox()
  local list = self.controls.MailLoopScroll
  list.OnOpenBtnClick = function(item) self:Read(item.mail) end
  list.OnDeleteBtnClick = function(item) self:Delete(item) end
  list.component:InitItem(#Mail.mails, function(item) self:FillMail(item) end)
  -- The buttons' labels are not bound: they belong to the button's template.
  local function Label(button) return Game.GameTools.FindChildByName(button.transform, "Label"):GetComponent(Engine.Text) end
  self.readAllLabel, self.takeLabel = Label(self.controls.ReadAllBtn), Label(self.controls.TakeBtn)
  self:Listen(Language.onChanged, self.ShowCount)
  self:Listen(Language.onChanged, self.ShowLetter)
  self:ShowCount()
end

function MailPanel:FillMail(item)
  local mail = Mail.mails[item.itemIdx]
  item.mail = mail
  item.TitleTxt.text = mail.title
  item.FromTxt.text = Language.Text("mail_from", mail.from)
  item.UnreadImg.object:SetActive(not mail.read)
  item.GiftImg.object:SetActive(not mail.taken)
  item.IconImg.color = mail.read and Look.MUTED or Engine.Color.Parse("#ffffff")
end

--- The shown row of a mail, if it is shown.
function MailPanel:RowOf(mail)
  local list = self.controls.MailLoopScroll.component
  for shown = 0, list:GetItemCount() - 1 do
    local item = list:GetItemByIndex(shown)
    if item and item.mail == mail then return item end
  end
end

function MailPanel:Refill(mail)
  local item = self:RowOf(mail)
  if item then self:FillMail(item) end
  self:ShowCount()
end

--- Opens the mail over the inbox.
function MailPanel:Read(mail)
  Mail.MarkRead(mail)
  self.letter = mail
  self.controls.LetterObj:SetActive(true)
  self:ShowLetter()
  self:Refill(mail)
end

function MailPanel:ShowLetter()
  local mail, controls = self.letter, self.controls
  if not mail then return end
  controls.SubjectTxt.text = mail.title
  controls.SenderTxt.text = Language.Text("mail_from", mail.from)
  controls.LetterTxt.text = Language.Text(Mail.Letter(mail))
  local resource, amount = Mail.Reward(mail)
  controls.RewardImg.sprite = Look.Sprite(REWARD_SPRITES[resource])
  controls.RewardTxt.text = Language.Text("item_" .. resource) .. " +" .. Look.Amount(amount)
  controls.RewardObj:GetComponent(Engine.CanvasGroup).alpha = mail.taken and 0.5 or 1
  local reward = controls.RewardObj:GetComponent(Engine.RectTransform)
  local lowest = controls.LetterObj:GetComponent(Engine.RectTransform).rect.height - BUTTONS_TOP - reward.rect.height
  local below = WORDS_TOP + controls.LetterTxt.preferredHeight + REWARD_GAP
  reward.anchoredPosition = Engine.Vector2(0, -math.min(below, lowest))
  local button = controls.TakeBtn
  button.interactable = not mail.taken
  self.view:SetGrayEffect(button.object, mail.taken == true, true)
  self.takeLabel.text = Language.Text(mail.taken and "mail_taken" or "mail_take")
end

function MailPanel:OnTakeBtnClick()
  if not Mail.Take(self.letter) then return end
  self:ShowLetter()
  self:Refill(self.letter)
end

function MailPanel:OnBackBtnClick()
  self.letter = nil
  self.controls.LetterObj:SetActive(false)
end

--- The list keeps its place: the rows below the deleted one move up, and those above stay.
function MailPanel:Delete(item)
  local list = self.controls.MailLoopScroll.component
  local view = self.controls.MailLoopScroll.scrollrect
  -- Where the first row shown stands, which a removal, refilling from the top, forgets.
  local first, past = view.itemTypeStart, view.content.anchoredPosition
  Mail.Delete(item.mail)
  list:RemoveItem(item.component)
  if first > 0 then view:ScrollToCell(math.min(first, #Mail.mails - 1)) end
  view.content.anchoredPosition = past
  self:ShowCount()
end

--- With nothing left to read, the button to read all turns grey and stops answering.
function MailPanel:ShowCount()
  local unread = Mail.Unread()
  self.controls.CountTxt.text = Language.Text("mail_count", #Mail.mails, unread)
  local button = self.controls.ReadAllBtn
  button.interactable = unread > 0
  self.view:SetGrayEffect(button.object, unread == 0, true)
  self.readAllLabel.text = Language.Text(unread > 0 and "mail_read_all" or "mail_all_read")
end

function MailPanel:OnReadAllBtnClick()
  for _, mail in ipairs(Mail.mails) do Mail.MarkRead(mail) end
  local list = self.controls.MailLoopScroll.component
  for shown = 0, list:GetItemCount() - 1 do self:FillMail(list:GetItemByIndex(shown)) end
  self:ShowCount()
end

function MailPanel:OpenNews()
  local banner = self.controls.BannerPageview
  for _, news in ipairs(NEWS) do
    local page = banner.component:NewPage(banner.BannerPageItem.component)
    page.component:GetComponent(Engine.Image).sprite = Game.ResourceController.LoadSprite(news.picture)
    page.TitleTxt.text, page.BodyTxt.text, page.news = Language.Text(news.title), Language.Text(news.body), news
  end
  banner.pageviews.OnValueChanged:AddListener(function(index) self:ShowPage(index) end, self.view)
  self:Listen(Language.onChanged, function() self:ShowPage(self.page) end)
  self:ShowPage(0)
end

--- The dots say which page shows, and the hint says whether there are more beyond it.
function MailPanel:ShowPage(index)
  self.page = index
  for dot = 0, #NEWS - 1 do
    self.controls["Dot" .. dot .. "Img"].color = dot == index and Look.GOOD or Look.MUTED
  end
  local hint = index + 1 < #NEWS and "mail_news_hint" or "mail_news_hint_last"
  self.controls.NewsTxt.text = Language.Text(hint, index + 1, #NEWS)
end

-- A tap on a dot turns to its page.
for dot = 0, #NEWS - 1 do
  MailPanel["OnDot" .. dot .. "BtnClick"] = function(self) self.controls.BannerPageview.pageviews:TurnTo(dot) end
end

return MailPanel
