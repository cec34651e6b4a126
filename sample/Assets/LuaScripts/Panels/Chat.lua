local Chat = require("Features.Chat")
local CoController = require("CoController")
local Language = require("UI.Language")
local Login = require("Features.Login")
local Look = require("UI.Look")
local Platform = require("Features.Platform")

local ChatPanel = require("UI.Panel").Extend()

function ChatPanel:OnOpen()
  local lines = self.controls.ChatListView
  self.list = lines.component
  lines.UpdateCellByIndex = function(item, index) self:Fill(item, Chat.messages[index]) end
  lines.OnTranslateBtnClick = function(item) CoController.Spawn(self.Translate, self, item.message) end
  self:Listen(Chat.onMessage, self.ShowNewest)
  self.list:InitList(#Chat.messages)
  self.list:JumpToIndex(#Chat.messages - 1)
end

--- A line with a link shows in the hypertext, which makes the link clickable; any other in the emoji text.
function ChatPanel:Fill(item, message)
  item.message = message
  item.SpeakerTxt.text = message.speaker
  item.FaceImg:GetComponent(SpriteSet).index = message.face
  item.TranslateBtn.object:SetActive(message.speaker ~= self:Speaker())
  item.TranslateTxt.text = Language.Text(message.translating and "chat_translating"
    or message.translation and "chat_original" or "chat_translate")
  local words = message.translation or message.words
  local link = words:find("<hyperlink=", 1, true) ~= nil
  item.BodyHypertext.object:SetActive(not link)
  item.LinkTxt.object:SetActive(link)
  if not link then
    item.BodyHypertext.text = words
    return
  end
  local hypertext = item.LinkTxt:GetComponent(RegexHypertext)
  hypertext:RemoveClickable()
  hypertext:SetClickableByRegex(HypertextBase.RegexHyperLinkTag, Engine.Color.Parse("#6cb8f5"), function()
    self:Warn(Language.Text("chat_marching", message.words:match("<hyperlink=(.-)/>")), Look.GOOD)
  end, false, true)
  hypertext.text = words
  hypertext:SetVerticesDirty()
end

function ChatPanel:Speaker()
  local player = Login.player
  return player and player.name or Language.Text("hud_commander")
end

--- Shows a line of another player in the player's language, or again as it was written.
function ChatPanel:Translate(message)
  if message.translating then return end
  if message.translation then
    message.translation = nil
  else
    message.translating = true
    self.list:UpdateAllShownItem()
    message.translation, message.translating = Platform.Translate(message.words, Language.Current()), nil
  end
  if self.isOpen then self.list:UpdateAllShownItem() end
end

function ChatPanel:ShowNewest()
  self.list:SetListItemCount(#Chat.messages)
  self.list:JumpToIndex(#Chat.messages - 1)
end

function ChatPanel:Warn(words, color)
  self.controls.WarnTxt.text = words
  self.controls.WarnTxt.color = color or Look.BAD
end

function ChatPanel:OnSendBtnClick()
  local field = self.controls.MessageInputField.component
  local sent, problem = Chat.Send(self:Speaker(), field.text)
  if not sent then return self:Warn(Language.Text(problem)) end
  field.text = ""
  self:Warn("")
end

return ChatPanel
