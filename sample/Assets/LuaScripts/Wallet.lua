-- What the player owns. The server's figures replace these at each log-in.
local Login = require("Features.Login")

local Wallet = {
  amounts = { food = 20000, wood = 15000, gold = 500 },
  --- Functions to call with a resource and its new amount.
  onChanged = {},
}

function Wallet.Set(resource, amount)
  Wallet.amounts[resource] = amount
  for _, listener in ipairs(Wallet.onChanged) do listener(resource, amount) end
end

function Wallet.Add(resource, amount) Wallet.Set(resource, (Wallet.amounts[resource] or 0) + amount) end

local function TakeStocks(player)
  for _, stock in ipairs(player.stocks) do Wallet.Set(stock.resource, stock.amount) end
end

table.insert(Login.onLoggedIn, TakeStocks)
if Login.player then TakeStocks(Login.player) end

return Wallet
