-- The shared look, for what scripts choose at run time. sample/tools/make_look.py names the sprites.
local Look = {
  GOOD = Engine.Color.Parse("#7fdc5a"),
  BAD = Engine.Color.Parse("#ff7a66"),
  MUTED = Engine.Color.Parse("#aab9d6"),
}

--- A sprite of the shared atlas, such as "Gold", "Mail" or "RowBright". It lasts while any panel is open.
function Look.Sprite(name)
  local holder = Game.ResourceController.LoadPrefab("ui/common/Sprites").transform:Find(name)
  if not holder then error("the shared look has no sprite " .. name, 2) end
  return holder:GetComponent(Engine.Image).sprite
end

--- 3200 as "3,200", and 128400 as "128.4K".
function Look.Amount(amount)
  if amount >= 1e6 then return ("%.1fM"):format(math.floor(amount / 1e5) / 10) end
  if amount >= 1e5 then return ("%.1fK"):format(math.floor(amount / 100) / 10) end
  return (("%d"):format(amount):gsub("(%d)(%d%d%d)$", "%1,%2"))
end

return Look
