local Chat = require("Features.Chat")
local Language = require("UI.Language")
local Login = require("Features.Login")
local Look = require("UI.Look")

local ChatPanel = require("UI.Panel").Extend()

function ChatPanel:OnOpen()
  local lines = self.controls.ChatListView
  self.list = lines.component
  lines.UpdateCellByIndex = function(item, index) self:Fill(item, Chat.messages[index]) end
  self:Listen(Chat.onMessage, self.ShowNewest)
  self.list:InitList(#Chat.messages)
  self.list:JumpToIndex(#Chat.messages - 1)
end

--- A line with a link shows in the hypertext, which makes the link clickable; any other in the emoji text.
function ChatPanel:Fill(item, message)
  item.SpeakerTxt.text = message.speaker
  item.FaceImg:GetComponent(SpriteSet).index = message.face
  local link = message.words:find("<hyperlink=", 1, true) ~= nil
  item.BodyHypertext.object:SetActive(not link)
  item.LinkTxt.object:SetActive(link)
  if not link then
    item.BodyHypertext.text = message.words
    return
  end
  local hypertext = item.LinkTxt:GetComponent(RegexHypertext)
  hypertext:RemoveClickable()
  hypertext:SetClickableByRegex(HypertextBase.RegexHyperLinkTag, Engine.Color.Parse("#6cb8f5"), function()
    self:Warn(Language.Text("chat_marching", message.words:match("<hyperlink=(.-)/>")), Look.GOOD)
  end, false, true)
  hypertext.text = message.words
  hypertext:SetVerticesDirty()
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
  local player = Login.player
  local sent, problem = Chat.Send(player and player.name or Language.Text("hud_commander"), field.text)
  if not sent then return self:Warn(Language.Text(problem)) end
  field.text = ""
  self:Warn("")
end

return ChatPanel
