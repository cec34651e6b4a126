-- The inbox in a recycling list, and the news on banners that settle page by page, behind two tabs.
local Language = require("UI.Language")
local Look = require("UI.Look")
local Mail = require("Features.Mail")

local MailPanel = require("UI.Panel").Extend()

local NEWS = {
  { picture = "ui/mail/Festival", title = "mail_news_festival", body = "mail_news_festival_body" },
  { picture = "ui/mail/Castle", title = "mail_news_walls", body = "mail_news_walls_body" },
  { picture = "ui/mail/Gifts", title = "mail_news_gifts", body = "mail_news_gifts_body" },
}

-- The tabs, and the news pages' button back to the inbox, are the template's own.
function MailPanel:OnOpen()
  self:OpenInbox()
  self:OpenNews()
end

function MailPanel:OpenInbox()
  local list = self.controls.MailLoopScroll
  list.OnOpenBtnClick = function(item) self:Read(item) end
  list.OnDeleteBtnClick = function(item) self:Delete(item) end
  list.component:InitItem(#Mail.mails, function(item) self:FillMail(item) end)
  -- The button's label is not bound: it belongs to the button's template.
  self.readAllLabel = Game.GameTools.FindChildByName(self.controls.ReadAllBtn.transform, "Label"):GetComponent(Engine.Text)
  self:Listen(Language.onChanged, self.ShowCount)
  self:ShowCount()
end

function MailPanel:FillMail(item)
  local mail = Mail.mails[item.itemIdx]
  item.mail = mail
  item.TitleTxt.text = mail.title
  item.FromTxt.text = Language.Text("mail_from", mail.from)
  item.UnreadImg.object:SetActive(not mail.read)
  item.IconImg.color = mail.read and Look.MUTED or Engine.Color.Parse("#ffffff")
end

function MailPanel:Read(item)
  Mail.MarkRead(item.mail)
  self:FillMail(item)
  self:ShowCount()
end

function MailPanel:Delete(item)
  Mail.Delete(item.mail)
  -- The list shows its start again with one entry fewer.
  self.controls.MailLoopScroll.component:RemoveItem(item.component)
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
  self:ShowPage(0)
end

function MailPanel:ShowPage(index)
  for dot = 0, #NEWS - 1 do
    self.controls["Dot" .. dot .. "Img"].color = dot == index and Look.GOOD or Look.MUTED
  end
  self.controls.NewsTxt.text = Language.Text("mail_news_hint", index + 1, #NEWS)
end

return MailPanel
