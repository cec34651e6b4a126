-- What the player owns: the figures that the server gives at each log-in (or, before the first, those of a new player),
-- and on top of them all that the game itself has paid since, such as a mail's reward or a report's gold. The
-- sample's server keeps no wallet, so what the game paid is kept on the device for each account: were the server's
-- figures taken as they come, a reward taken offline or before a reconnection would be gone at the next log-in.
local Login = require("Features.Login")
local Profile = require("Features.Profile")

local base = { food = 20000, wood = 15000, gold = 500 }

local Wallet = {
  --- What was paid is in them once the profile has loaded and they have been read through Amounts, or added to.
  amounts = { food = base.food, wood = base.wood, gold = base.gold },
  --- Functions to call with a resource and its new amount.
  onChanged = {},
}

local counted = false

-- A game without the profile keeps what was paid for the run only.
local paidThisRun = {}

--- What the game has paid this account, in the profile.
local function Paid()
  local data = Profile.data
  if not data then return paidThisRun end
  data.paid = data.paid or {}
  local owner = Profile.Owner()
  data.paid[owner] = data.paid[owner] or {}
  return data.paid[owner]
end

function Wallet.Set(resource, amount)
  Wallet.amounts[resource] = amount
  for _, listener in ipairs(Wallet.onChanged) do listener(resource, amount) end
end

local function Count()
  counted = true
  local paid = Paid()
  for resource, amount in pairs(base) do Wallet.Set(resource, amount + (paid[resource] or 0)) end
end

--- Every resource and its amount.
function Wallet.Amounts()
  if not counted then Count() end
  return Wallet.amounts
end

function Wallet.Add(resource, amount)
  if not counted then Count() end
  local paid = Paid()
  paid[resource] = (paid[resource] or 0) + amount
  if Profile.data then Profile.Save() end
  Wallet.Set(resource, (Wallet.amounts[resource] or 0) + amount)
end

local function TakeStocks(player)
  for _, stock in ipairs(player.stocks) do base[stock.resource] = stock.amount end
  Count()
end

table.insert(Login.onLoggedIn, TakeStocks)
if Login.player then TakeStocks(Login.player) end

return Wallet
