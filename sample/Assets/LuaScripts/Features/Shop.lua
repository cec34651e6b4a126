-- Gold for money, through the phone's store. The sample's server keeps no purchases, so a purchase is granted here; one
-- that is not granted, the store offers again at the next start.
local Platform = require("Features.Platform")
local Wallet = require("Wallet")

local Shop = {
  GOODS = { ["sample.gold_1000"] = { resource = "gold", amount = 1000 } },
  --- Functions to call with each good that has been granted.
  onGranted = {},
}

--- The store's purchase data is JSON that names the product.
local function Grant(purchase)
  local data = require("cjson.safe").decode(purchase.data or "")
  local good = type(data) == "table" and Shop.GOODS[data.productId]
  if not good then
    print("The store sold a product that the game does not have.")
    return false
  end
  Wallet.Add(good.resource, good.amount)
  for _, listener in ipairs(Shop.onGranted) do listener(good) end
  return true
end

--- Nil and the id of the reason when the store takes no purchases here. The good comes later, through onGranted.
function Shop.Buy(productId)
  if not Platform.shopOpen then return nil, "shop_closed" end
  Platform.Buy(productId)
  return true
end

function Shop.Start() Platform.onPurchase = Grant end

return Shop
