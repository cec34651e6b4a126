-- The player's mails, kept in the mail store of this device. The first visit finds a few letters of welcome; a mail
-- that is read or deleted stays so.
local Hud = require("Features.Hud")
local UIController = require("UIController")

local Mail = {
  --- In the order shown, newest first: { id, title, from, body, read }.
  mails = {},
}

local FILE = "inbox.lua"
local SENDERS = { "Quartermaster", "Scout Ilsa", "The Alliance", "Harbour Master", "Old Bram" }
local SUBJECTS = {
  "Supplies reached the fort", "Riders seen near the ford", "A call to the council", "Ships are in",
  "The orchard is ripe", "A march is ready", "Walls need mending", "Tribute from the villages",
}

local entry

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
  store:WriteEncryptTable({ mails = Mail.mails }, FILE)
  if entry then Hud.SetBadge(entry, Unread()) end
end

function Mail.Unread() return Unread() end

function Mail.MarkRead(mail)
  if mail.read then return end
  mail.read = true
  Mail.Save()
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
  local saved = GameController.instance.mailFileSystem:ReadEncryptTable(FILE)
  Mail.mails = saved and saved.mails or Seed()
  entry = Hud.AddEntry("mail_title", "Mail", function() UIController.Open("Mail") end)
  Mail.Save()
end

return Mail
