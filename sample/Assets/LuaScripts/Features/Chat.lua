-- The realm's chat. Lines may hold emoji as [E1] to [E4] or end in a link to a place, <hyperlink=Fort 12/>; what a player
-- sends is checked against the forbidden words first.
local Hud = require("Features.Hud")
local UIController = require("UIController")

local Chat = {
  messages = {},
  --- Functions to call with a line that has come.
  onMessage = {},
  --- Each emoji of the lines, by its tag, as the font draws it where a text shows no pictures, such as in the field
  --- that the player writes in.
  GLYPHS = { ["[E1]"] = "😊", ["[E2]"] = "😞", ["[E3]"] = "😠", ["[E4]"] = "❤" },
}

local FACES = 6

local SEED = {
  { "Arric 3", "Good morning, commanders [E1]" },
  { "Belwyn 12", "Before nightfall, rally at <hyperlink=Fort 12/>" },
  { "Corath 40", "We lost the gate [E2][E3]" },
  { "Dramir 7", "Reinforcements sent to <hyperlink=Citadel 3/>" },
  { "Eldan 55", "Thanks for the help [E4]" },
}

--- A speaker has one face, whichever line it is and whoever shows it.
function Chat.FaceOf(speaker)
  local sum = 0
  for index = 1, #speaker do sum = sum + speaker:byte(index) * index end
  return sum % FACES
end

--- The characters of a text, which the limit of the field counts.
function Chat.Length(text) return select(2, text:gsub("[^\128-\191]", "")) end

--- The words with their emoji as tags, which the lines show as pictures; `ToGlyphs` is the other way.
function Chat.ToTags(words)
  for tag, glyph in pairs(Chat.GLYPHS) do words = words:gsub(glyph, tag) end
  return words
end

function Chat.ToGlyphs(words) return (words:gsub("%[E%d+%]", Chat.GLYPHS)) end

--- Nil and the id of the reason when the line may not be sent. Emoji may come as tags or as the font's glyphs.
function Chat.Send(speaker, words)
  if words:match("^%s*$") then return nil, "chat_empty" end
  if GameController.instance:HasDirtyWord(words) then return nil, "chat_forbidden" end
  local message = { speaker = speaker, words = Chat.ToTags(words), face = Chat.FaceOf(speaker) }
  table.insert(Chat.messages, message)
  for _, listener in ipairs(Chat.onMessage) do listener(message) end
  return message
end

function Chat.Start()
  for index = 1, 60 do
    local line = SEED[(index - 1) % #SEED + 1]
    table.insert(Chat.messages, { speaker = line[1], words = line[2], face = Chat.FaceOf(line[1]) })
  end
  Hud.AddEntry("chat_title", "Chat", function() UIController.Open("Chat") end)
end

return Chat
