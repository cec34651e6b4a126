local Chat = require("Features.Chat")
local CoController = require("CoController")
local Language = require("UI.Language")
local Login = require("Features.Login")
local Look = require("UI.Look")
local Platform = require("Features.Platform")

local ChatPanel = require("UI.Panel").Extend()

--- Ready phrases, each with the name of an emoji to end it, or none.
local PHRASES = {
  { "chat_phrase_hello", "smile" }, { "chat_phrase_thanks", "heart" }, { "chat_phrase_rally" }, { "chat_phrase_coming" },
  { "chat_phrase_well", "smile" }, { "chat_phrase_hold" }, { "chat_phrase_late", "sad" }, { "chat_phrase_enough", "angry" },
}
local WARNING_SECONDS = 3
local SCROLL_SECONDS = 0.2
--- A line's height beside its words: the speaker's name above them and a margin below; and the least, for its face.
local LINE_FRAME, LINE_LEAST = 72, 150

--- The phrase taken last, which the strip shows first when the chat opens again.
local lastPhrase = 1

function ChatPanel:OnOpen()
  local lines = self.controls.ChatListView
  self.list = lines.component
  lines.GetCellName = function(index) return self:IsMine(Chat.messages[index]) and "MineLoopListItem" or "LoopListItem" end
  lines.UpdateCellByIndex = function(item, index) self:Fill(item, Chat.messages[index]) end
  lines.OnTranslateBtnClick = function(item) CoController.Spawn(self.Translate, self, item.message) end
  self:Listen(Chat.onMessage, self.ShowNewest)
  self:ShowLength("")
  self.list:InitList(#Chat.messages)
  self.list:JumpToIndex(#Chat.messages - 1)
  -- The emoji's names are known once the first line with emoji has been drawn.
  local emoji = self.controls.PhraseScroll.PhraseScrollItem.PhraseHypertext
  CoController.WaitUntil(function() return not self.isOpen or emoji:GetKeyByName(PHRASES[1][2]) end, 1)
  if self.isOpen then self:OpenPhrases() end
end

function ChatPanel:Speaker()
  local player = Login.player
  return player and player.name or Language.Text("hud_commander")
end

function ChatPanel:IsMine(message) return message.speaker == self:Speaker() end

--- A line with a link shows in the hypertext, which makes the link clickable; any other in the emoji text. The words
--- wrap, and the line grows to hold them.
function ChatPanel:Fill(item, message)
  item.message = message
  item.SpeakerTxt.text = message.speaker
  item.FaceImg:GetComponent(SpriteSet).index = message.face
  -- The player's own lines have a row of their own, without the button.
  if item.TranslateBtn then
    item.TranslateTxt.text = Language.Text(message.translating and "chat_translating"
      or message.translation and "chat_original" or "chat_translate")
  end
  local words = message.translation or message.words
  local link = words:find("<hyperlink=", 1, true) ~= nil
  item.BodyHypertext.object:SetActive(not link)
  item.LinkTxt.object:SetActive(link)
  local body = link and item.LinkTxt or item.BodyHypertext
  if link then
    local hypertext = item.LinkTxt:GetComponent(RegexHypertext)
    hypertext:RemoveClickable()
    hypertext:SetClickableByRegex(HypertextBase.RegexHyperLinkTag, Engine.Color.Parse("#6cb8f5"), function()
      self:Warn(Language.Text("chat_marching", message.words:match("<hyperlink=(.-)/>")), Look.GOOD)
    end, false, true)
    hypertext.text = words
    hypertext:SetVerticesDirty()
  else
    body.text = words
  end
  local line = item.component.transform
  line.sizeDelta = Engine.Vector2(line.sizeDelta.x, math.max(LINE_LEAST, LINE_FRAME + math.ceil(body.preferredHeight)))
end

function ChatPanel:OpenPhrases()
  local strip = self.controls.PhraseScroll
  local template = strip.PhraseScrollItem
  strip.OnPhraseBtnClick = function(item) self:Take(item) end
  for index, phrase in ipairs(PHRASES) do
    local item = strip.component:NewItem(template.component)
    local emoji = phrase[2] and template.PhraseHypertext:GetKeyByName(phrase[2])
    item.index, item.words = index, Language.Text(phrase[1]) .. (emoji and " " .. emoji or "")
    item.PhraseHypertext.text = item.words
  end
  -- The strip knows its width once it is laid out.
  Engine.Canvas.ForceUpdateCanvases()
  strip.component:MoveToIndex(lastPhrase)
end

--- Adds the phrase to what is written, with its emoji as the field can show them, and moves a phrase that the strip's
--- edge cuts into sight.
function ChatPanel:Take(item)
  local field = self.controls.MessageInputField.component
  local words = Chat.ToGlyphs(item.words)
  local taken = field.text == "" and words or field.text .. " " .. words
  if Chat.Length(taken) > field.characterLimit then return self:ShowLength(field.text, true) end
  field.text = taken
  self:ShowLength(taken)
  lastPhrase = item.index

  local scroll = self.controls.PhraseScroll.scrollrect
  local view, phrase = scroll.viewport, item.component.transform
  local function X(rect, x) return rect:TransformPoint(Engine.Vector3(x, 0, 0)).x end
  for _, edges in ipairs({ { view.rect.max.x, phrase.rect.max.x, 1 }, { view.rect.min.x, phrase.rect.min.x, -1 } }) do
    local viewEdge, phraseEdge, outwards = unpack(edges)
    if (X(phrase, phraseEdge) - X(view, viewEdge)) * outwards > 0 then
      return Game.GameTools.MoveScrollToItem(scroll, phrase, Engine.Vector3(viewEdge, 0, 0),
        Engine.Vector3(phraseEdge, 0, 0), SCROLL_SECONDS)
    end
  end
end

--- The phrase that the edge cuts comes to the front; after the last, the strip starts again.
function ChatPanel:OnMoreBtnClick()
  local strip = self.controls.PhraseScroll.component
  local shown = {}
  strip:GetVisibleItems(shown)
  if #shown == 0 then return end
  local last = strip:GetItemIndex(shown[#shown].component) + 1
  strip:MoveToIndex(last == strip:GetItemCount() and 1 or last)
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

--- A warning goes after a while, unless another has come since.
function ChatPanel:Warn(words, color)
  local warning = self.controls.WarnTxt
  warning.text, warning.color = words, color or Look.BAD
  self.warnings = (self.warnings or 0) + 1
  local shown = self.warnings
  if words == "" then return end
  self.view:WaitingSeconds(function()
    if self.warnings == shown then warning.text = "" end
  end, WARNING_SECONDS)
end

--- The count of what is written turns red, and says so, once the field holds all that it takes.
function ChatPanel:ShowLength(text, refused)
  local used, limit = Chat.Length(text), self.controls.MessageInputField.component.characterLimit
  local full = used >= limit or refused == true
  local shown = self.controls.LengthTxt
  shown.text, shown.color = ("%d/%d"):format(used, limit), full and Look.BAD or Look.MUTED
  if full and not self.full then self:Warn(Language.Text("chat_full")) end
  self.full = full
end

function ChatPanel:OnMessageInputFieldValueChange(text) self:ShowLength(text) end

--- Return sends what is written, and the field stays ready for the next line; leaving the field sends nothing.
function ChatPanel:OnMessageInputFieldValueEnd()
  local input = Engine.Input
  if not (input.GetKey(Engine.KeyCode.Return) or input.GetKeyDown(Engine.KeyCode.Return)) then return end
  if self:OnSendBtnClick() then self.controls.MessageInputField.component:ActivateInputField() end
end

--- Returns whether the line went.
function ChatPanel:OnSendBtnClick()
  local field = self.controls.MessageInputField.component
  local sent, problem = Chat.Send(self:Speaker(), field.text)
  if not sent then
    self:Warn(Language.Text(problem))
    return false
  end
  field.text = ""
  self:ShowLength("")
  self:Warn("")
  return true
end

return ChatPanel
