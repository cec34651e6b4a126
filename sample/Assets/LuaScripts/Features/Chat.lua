-- The realm's chat. Lines may hold emoji as [E1] to [E4] or end in a link to a place, <hyperlink=Fort 12/>; what a player
-- sends is checked against the forbidden words first.
local Hud = require("Features.Hud")
local UIController = require("UIController")

local Chat = {
  messages = {},
  --- Functions to call with a line that has come.
  onMessage = {},
}

local SEED = {
  { "Arric 3", "Good morning, commanders [E1]" },
  { "Belwyn 12", "Before nightfall, rally at <hyperlink=Fort 12/>" },
  { "Corath 40", "We lost the gate [E2][E3]" },
  { "Dramir 7", "Reinforcements sent to <hyperlink=Citadel 3/>" },
  { "Eldan 55", "Thanks for the help [E4]" },
}

--- Nil and the id of the reason when the line may not be sent.
function Chat.Send(speaker, words)
  if words:match("^%s*$") then return nil, "chat_empty" end
  if GameController.instance:HasDirtyWord(words) then return nil, "chat_forbidden" end
  local message = { speaker = speaker, words = words, face = #Chat.messages % 6 }
  table.insert(Chat.messages, message)
  for _, listener in ipairs(Chat.onMessage) do listener(message) end
  return message
end

function Chat.Start()
  for index = 1, 60 do
    local line = SEED[(index - 1) % #SEED + 1]
    table.insert(Chat.messages, { speaker = line[1], words = line[2], face = index % 6 })
  end
  Hud.AddEntry("chat_title", "Chat", function() UIController.Open("Chat") end)
end

return Chat
