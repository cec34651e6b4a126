-- The player's mails, kept in the mail store of this device, a mailbox for each account. The first visit finds a few
-- letters of welcome, and each holds a reward; a mail that is read, emptied or deleted stays so.
local Hud = require("Features.Hud")
local Profile = require("Features.Profile")
local UIController = require("UIController")
local Wallet = require("Wallet")

local Mail = {
  --- In the order shown, newest first: { id, title, from, read, taken }.
  mails = {},
}

--- What a letter holds follows from its number, so that a mailbox saved before letters held anything holds it too.
local REWARDS = { { "gold", 100 }, { "food", 800 }, { "wood", 600 } }
local SENDERS = { "Quartermaster", "Scout Ilsa", "The Alliance", "Harbour Master", "Old Bram" }
local SUBJECTS = {
  "Supplies reached the fort", "Riders seen near the ford", "A call to the council", "Ships are in",
  "The orchard is ripe", "A march is ready", "Walls need mending", "Tribute from the villages",
}

local entry

--- The mailbox of the account that logs in; a guest has the device's first mailbox.
local function File()
  local account = Profile.Owner()
  if account == "" then return "inbox.lua" end
  return "inbox_" .. account:gsub(".", function(letter) return ("%02x"):format(letter:byte()) end) .. ".lua"
end

local function Seed()
  local mails = {}
  for index = 1, 40 do
    mails[index] = {
      id = index,
      title = SUBJECTS[(index - 1) % #SUBJECTS + 1] .. " (" .. index .. ")",
      from = SENDERS[(index * 3 - 1) % #SENDERS + 1],
      read = index > 6,
    }
  end
  return mails
end

local function Unread()
  local count = 0
  for _, mail in ipairs(Mail.mails) do
    if not mail.read then count = count + 1 end
  end
  return count
end

function Mail.Save()
  local store = GameController.instance.mailFileSystem
  store:WriteEncryptTable({ mails = Mail.mails }, File())
  if entry then Hud.SetBadge(entry, Unread()) end
end

function Mail.Unread() return Unread() end

function Mail.MarkRead(mail)
  if mail.read then return end
  mail.read = true
  Mail.Save()
end

--- The id of the letter's words in the language's table.
function Mail.Letter(mail) return "mail_letter_" .. ((mail.id - 1) % #SUBJECTS + 1) end

--- The resource and the amount that the mail holds.
function Mail.Reward(mail)
  local reward = REWARDS[(mail.id - 1) % #REWARDS + 1]
  return reward[1], reward[2] * (1 + (mail.id - 1) % 4)
end

--- Puts what the mail holds in the wallet, once. Returns whether it did.
function Mail.Take(mail)
  if mail.taken then return false end
  mail.taken, mail.read = true, true
  Wallet.Add(Mail.Reward(mail))
  Mail.Save()
  return true
end

function Mail.Delete(mail)
  for index, kept in ipairs(Mail.mails) do
    if kept == mail then
      table.remove(Mail.mails, index)
      Mail.Save()
      return index
    end
  end
end

function Mail.Start()
  local saved = GameController.instance.mailFileSystem:ReadEncryptTable(File())
  Mail.mails = saved and saved.mails or Seed()
  entry = Hud.AddEntry("mail_title", "Mail", function() UIController.Open("Mail") end)
  Mail.Save()
end

return Mail
